#pragma once

#include <string>
#include <vector>

namespace ContentTool {

/// One sine wave of an instrument's sound.
struct Overtone {
    /// As a multiple of the note's frequency.
    double ratio;
    double level;
    /// The seconds in which it fades to a thousandth.
    double decay;
};

struct Instrument {
    /// The seconds over which a note swells.
    double attack;
    std::vector<Overtone> overtones;
};

/// A mono sound being made. Its time is a circle: whatever rings on past the end is heard at the start, so music made
/// on it loops with no seam, and a single sound only needs a track that outlasts it.
class Track {
public:
    static constexpr int kSampleRate = 44'100;

    explicit Track(double seconds);

    /// `pitch` is in semitones, with middle C at 60.
    void Play(const Instrument& instrument, double pitch, double time, double level);

    /// Puts the sound in a soft room; `amount` is the level of the reverberation.
    void Reverberate(double amount);

    /// Scales the sound so that its loudest sample is `peak`, of a full scale of 1.
    void Normalise(double peak);

    /// As a WAV file of 16-bit samples.
    std::string EncodeWav() const;

private:
    std::vector<double> m_samples;
};

} // namespace ContentTool
