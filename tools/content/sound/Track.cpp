#include "sound/Track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

namespace ContentTool {

namespace {

/// An overtone is followed for this many of its decays, by when it is below the last bit of a sample.
constexpr double kDecaysHeard = 1.6;

/// In samples. They share no factor, so their echoes do not pile up into a pitch.
constexpr std::array<size_t, 6> kEchoDelays = {1657, 1931, 2269, 2647, 3041, 3463};
constexpr double kEchoFeedback = 0.8;
/// How much of its treble an echo loses on each trip.
constexpr double kEchoDamping = 0.45;

size_t SampleCount(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * Track::kSampleRate));
}

double Frequency(double pitch)
{
    return 440 * std::exp2((pitch - 69) / 12);
}

void AddEchoes(const std::vector<double>& dry, size_t delay, double level, std::vector<double>& wet)
{
    std::vector<double> line(delay);
    size_t position = 0;
    double dulled = 0;
    // The first lap only fills the line, so that the second begins with the echoes of the end.
    for (const double lapLevel : {0.0, level}) {
        for (size_t index = 0; index < dry.size(); ++index) {
            const double echo = line[position];
            dulled = echo + (dulled - echo) * kEchoDamping;
            line[position] = dry[index] + dulled * kEchoFeedback;
            if (++position == delay) position = 0;
            wet[index] += echo * lapLevel;
        }
    }
}

template <typename Integer>
void AppendLittleEndian(std::string& bytes, Integer value)
{
    for (size_t byte = 0; byte < sizeof value; ++byte)
        bytes.push_back(static_cast<char>(value >> 8 * byte));
}

} // namespace

Track::Track(double seconds) : m_samples(SampleCount(seconds)) {}

void Track::Play(const Instrument& instrument, double pitch, double time, double level)
{
    const auto attack = static_cast<double>(std::max<size_t>(SampleCount(instrument.attack), 1));
    for (const Overtone& overtone : instrument.overtones) {
        // A fading sine is a complex number that turns and shrinks by the same step at every sample.
        const std::complex<double> step = std::polar(std::pow(0.001, 1 / (overtone.decay * kSampleRate)),
            2 * std::numbers::pi * Frequency(pitch) * overtone.ratio / kSampleRate);
        std::complex<double> wave = level * overtone.level;

        size_t index = SampleCount(time) % m_samples.size();
        const size_t length = SampleCount(overtone.decay * kDecaysHeard);
        for (size_t age = 0; age < length; ++age, wave *= step) {
            const double swell = std::min(static_cast<double>(age) / attack, 1.0);
            m_samples[index] += wave.imag() * swell * swell * (3 - 2 * swell);
            if (++index == m_samples.size()) index = 0;
        }
    }
}

void Track::Reverberate(double amount)
{
    const std::vector<double> dry = m_samples;
    for (const size_t delay : kEchoDelays)
        AddEchoes(dry, delay, amount / kEchoDelays.size(), m_samples);
}

void Track::Normalise(double peak)
{
    const auto [lowest, highest] = std::ranges::minmax(m_samples);
    const double gain = peak / std::max(-lowest, highest);
    for (double& sample : m_samples)
        sample *= gain;
}

std::string Track::EncodeWav() const
{
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kChannels = 1;
    constexpr uint16_t kSampleSize = sizeof(int16_t);
    const auto dataSize = static_cast<uint32_t>(m_samples.size() * kSampleSize);

    std::string bytes = "RIFF";
    AppendLittleEndian<uint32_t>(bytes, 36 + dataSize);
    bytes += "WAVEfmt ";
    AppendLittleEndian<uint32_t>(bytes, 16);
    AppendLittleEndian(bytes, kPcm);
    AppendLittleEndian(bytes, kChannels);
    AppendLittleEndian<uint32_t>(bytes, kSampleRate);
    AppendLittleEndian<uint32_t>(bytes, kSampleRate * kSampleSize);
    AppendLittleEndian(bytes, kSampleSize);
    AppendLittleEndian<uint16_t>(bytes, 8 * kSampleSize);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize);
    for (const double sample : m_samples)
        AppendLittleEndian(bytes, static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX)));
    return bytes;
}

} // namespace ContentTool
