/*
 * Synthesises the three short effects anew on every call, each played onto a Track, normalised and
 * encoded, but takes the music from the cache under a key that holds its version.
 */
#include "sound/Sounds.h"

#include "bundle/BakeCache.h"
#include "sound/Music.h"

#include <fmt/format.h>

namespace ContentTool {

namespace {

/// Raise this whenever the music would come out differently, so that the cached one is made again.
constexpr int kMusicVersion = 1;

Track Click()
{
    const Instrument woodBlock{0.001, {{1, 1, 0.06}, {0.5, 0.4, 0.05}, {2.3, 0.25, 0.025}}};
    Track track(0.1);
    track.Play(woodBlock, 81, 0, 1);
    track.Normalise(0.35);
    return track;
}

Track Chime(std::initializer_list<double> pitches, double peak)
{
    constexpr double kInterval = 0.07;
    const Instrument coin{0.002, {{1, 1, 0.45}, {2, 0.2, 0.25}, {2.76, 0.18, 0.15}, {5.4, 0.05, 0.08}}};
    // The third of three notes starts at 0.14 s and is followed for 1.6 x 0.45 = 0.72 s, so it
    // ends at 0.86 s and does not wrap round to the start.
    Track track(0.9);
    double time = 0;
    for (const double pitch : pitches) {
        track.Play(coin, pitch, time, 1);
        time += kInterval;
    }
    track.Normalise(peak);
    return track;
}

} // namespace

FileSet Sounds(const BakeCache& cache)
{
    return {{"ButtonClick.wav", Click().EncodeWav()}, {"AddCoin.wav", Chime({84, 88, 91}, 0.5).EncodeWav()},
        {"ReduceCoin.wav", Chime({86, 79}, 0.4).EncodeWav()},
        {"BGM.wav", cache.Remembered(fmt::format("music {}", kMusicVersion), [] { return Music().EncodeWav(); })}};
}

} // namespace ContentTool
