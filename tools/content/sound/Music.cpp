#include "sound/Music.h"

#include <array>

namespace ContentTool {

namespace {

constexpr double kBeat = 1;
constexpr size_t kHalfBeatsPerBar = 8;

/// A bass note, then four notes from low to high.
using Chord = std::array<int, 5>;
constexpr Chord kC = {48, 55, 60, 64, 67};
constexpr Chord kDm = {50, 57, 60, 62, 65};
constexpr Chord kEm = {40, 55, 59, 62, 64};
constexpr Chord kF = {41, 53, 57, 60, 65};
constexpr Chord kG = {43, 55, 59, 62, 67};
constexpr Chord kAm = {45, 57, 60, 64, 67};

constexpr int kRest = 0;

struct Bar {
    Chord chord;
    /// A pitch, or a rest, for each half beat.
    std::array<int, kHalfBeatsPerBar> tune;
};

constexpr std::array<Bar, 16> kScore = {{
    {kC, {76, 0, 0, 79, 76, 0, 74, 0}},
    {kAm, {72, 0, 0, 0, 0, 0, 69, 72}},
    {kF, {77, 0, 0, 76, 72, 0, 69, 0}},
    {kG, {74, 0, 0, 0, 0, 0, 0, 0}},
    {kC, {76, 0, 0, 79, 84, 0, 79, 0}},
    {kEm, {83, 0, 0, 79, 76, 0, 0, 0}},
    {kF, {81, 0, 79, 0, 77, 0, 76, 0}},
    {kG, {74, 0, 0, 0, 0, 0, 76, 79}},
    {kAm, {81, 0, 0, 84, 81, 0, 79, 0}},
    {kEm, {79, 0, 0, 0, 76, 0, 0, 0}},
    {kF, {77, 0, 0, 81, 79, 0, 77, 0}},
    {kC, {76, 0, 0, 0, 0, 0, 72, 0}},
    {kDm, {74, 0, 0, 77, 81, 0, 77, 0}},
    {kAm, {76, 0, 0, 0, 72, 0, 0, 0}},
    {kF, {69, 0, 72, 0, 77, 0, 76, 0}},
    {kG, {74, 0, 0, 0, 0, 0, 0, 0}},
}};

/// Which note of the chord the harp plucks on each half beat, and how hard.
constexpr std::array<int, kHalfBeatsPerBar> kArpeggio = {0, 1, 2, 3, 4, 3, 2, 1};
constexpr std::array<double, kHalfBeatsPerBar> kAccents = {0.55, 0.22, 0.28, 0.22, 0.32, 0.22, 0.26, 0.2};

void PlayBar(Track& track, const Bar& bar, double start)
{
    const Instrument musicBox{0.006, {{1, 1, 4}, {2, 0.16, 2}, {3, 0.05, 1}, {4.02, 0.04, 0.5}}};
    const Instrument harp{0.012, {{1, 1, 3.5}, {2, 0.3, 1.8}, {3, 0.1, 0.9}}};
    // Two waves a hair apart beat slowly against each other, like several players on one note.
    const Instrument strings{1.8, {{0.998, 1, 7}, {1.002, 1, 7}, {2, 0.3, 6}}};

    for (const int note : {0, 2, 3})
        track.Play(strings, bar.chord[note], start, 0.3);
    for (size_t half = 0; half < kHalfBeatsPerBar; ++half) {
        const double time = start + static_cast<double>(half) * kBeat / 2;
        track.Play(harp, bar.chord[kArpeggio[half]], time, kAccents[half]);
        if (bar.tune[half] != kRest) track.Play(musicBox, bar.tune[half], time, 0.5);
    }
}

} // namespace

Track Music()
{
    constexpr double kBarLength = kHalfBeatsPerBar * kBeat / 2;
    Track track(kScore.size() * kBarLength);
    for (size_t bar = 0; bar < kScore.size(); ++bar)
        PlayBar(track, kScore[bar], static_cast<double>(bar) * kBarLength);
    track.Reverberate(0.6);
    track.Normalise(0.45);
    return track;
}

} // namespace ContentTool
