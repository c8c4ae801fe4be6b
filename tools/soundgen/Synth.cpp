/*
 * Generates tones and noise sample by sample and adds them to a track, leaving what is already
 * there in place. A tone is a sum of sine partials chosen by its waveform, each with its own phase
 * and decay; noise is seeded white noise run through optional high-pass and low-pass filters. Both
 * share one envelope function and convert seconds to samples with the track's rate. The finishing
 * functions work on complete buffers, so they belong after all mixing.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Partial {
    double ratio;      // frequency as a multiple of the tone's
    double amp;
    double decayScale; // higher partials of struck sounds die sooner
};

// Only the triangle, square and saw use maxHarmonics; the bell and marimba have fixed partial
// lists.
std::vector<Partial> partialsOf(Wave wave, int maxHarmonics) {
    std::vector<Partial> out;
    switch (wave) {
    case Wave::Sine: out.push_back({1, 1, 1}); break;
    case Wave::Triangle:
        // Odd harmonics with alternating sign and 1/n² level: 1, -1/9, 1/25. The signs give the
        // triangle its straight slopes.
        for (int n = 1; n <= maxHarmonics; n += 2)
            out.push_back({double(n), ((n / 2) % 2 ? -1.0 : 1.0) / (n * n), 1});
        break;
    case Wave::Square:
        for (int n = 1; n <= maxHarmonics; n += 2) out.push_back({double(n), 1.0 / n, 1});
        break;
    case Wave::Saw:
        for (int n = 1; n <= maxHarmonics; ++n) out.push_back({double(n), 1.0 / n, 1});
        break;
    case Wave::Bell:
        out = {{1, 1, 1}, {2.76, 0.5, 1.6}, {5.40, 0.25, 2.4}, {8.93, 0.12, 3.5}};
        break;
    case Wave::Marimba:
        out = {{1, 1, 1}, {3.93, 0.35, 3.0}, {9.54, 0.08, 6.0}};
        break;
    }
    return out;
}

// The decay counts from the end of the attack, where it equals 1, so the two join without a jump.
// A decayScale of 3.5 turns a 0.18 s decay into about 0.051 s.
double envelopeAt(const Envelope& env, double t, double length, double decayScale) {
    double a = 1.0;
    if (env.attack > 0 && t < env.attack) a = t / env.attack;
    else if (env.decay > 0) a = std::exp(-(t - env.attack) * decayScale / env.decay);
    const double untilEnd = length - t;
    // Multiplies whatever level the decay has reached, bringing the sound to zero at its end
    // without a click.
    if (env.release > 0 && untilEnd < env.release) a *= std::max(0.0, untilEnd / env.release);
    return a;
}

// one-pole low-pass coefficient for a corner frequency
double onePole(double corner, int rate) {
    // For a 1000 Hz corner at 22050 Hz this gives about 0.248: the filter state moves a quarter of
    // the way to its input per sample.
    return 1.0 - std::exp(-kTwoPi * corner / rate);
}

} // namespace

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void addTone(Track& track, const Tone& tone) {
    const int rate = track.rate();
    const long first = std::lround(tone.start * rate);
    const long count = std::lround(tone.length * rate);
    const double endFreq = tone.freqEnd > 0 ? tone.freqEnd : tone.freq;
    // The highest pitch the tone can reach, counting both glide ends and the upward vibrato swing.
    const double topFreq = std::max(tone.freq, endFreq) * std::pow(2.0, tone.vibratoSemitones / 12.0);
    const double nyquist = 0.45 * rate;

    auto partials = partialsOf(tone.wave, std::max(1, tone.maxHarmonics));
    // Partials that would come too near half the sample rate are removed for the whole tone,
    // because they would fold back as false pitches. At 22050 Hz the limit is 9922.5 Hz.
    std::erase_if(partials, [&](const Partial& p) { return p.ratio * topFreq >= nyquist; });
    std::vector<double> phase(partials.size(), 0.0);

    for (long i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double u = tone.length > 0 ? t / tone.length : 0.0;
        // Equal times cover equal musical intervals. The ratio needs freq above zero.
        double f = tone.freq * std::pow(endFreq / tone.freq, u);
        if (tone.vibratoHz > 0)
            f *= std::pow(2.0, tone.vibratoSemitones * std::sin(kTwoPi * tone.vibratoHz * t) / 12.0);
        double v = 0.0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const auto& p = partials[k];
            v += p.amp * envelopeAt(tone.env, t, tone.length, p.decayScale) * std::sin(phase[k]);
            // Phase is accumulated rather than computed from t, so a changing frequency bends the
            // wave without breaks. The filter on partials keeps each step below half a turn, so
            // one subtraction is enough to wrap it.
            phase[k] += kTwoPi * p.ratio * f / rate;
            if (phase[k] > kTwoPi) phase[k] -= kTwoPi;
        }
        track.add(first + i, static_cast<float>(v * tone.gain));
    }
}

void addNoise(Track& track, const Noise& noise) {
    const int rate = track.rate();
    const long first = std::lround(noise.start * rate);
    const long count = std::lround(noise.length * rate);
    // A private generator per call makes the burst depend only on its seed, not on what was mixed
    // before.
    std::mt19937 random(noise.seed);
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    const double lowCoef = noise.lowCut > 0 ? onePole(noise.lowCut, rate) : 0.0;
    const double highEnd = noise.highCutEnd > 0 ? noise.highCutEnd : noise.highCut;
    double lp1 = 0, lp2 = 0, hpState = 0;

    for (long i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        double v = white(random);
        if (noise.lowCut > 0) {  // high-pass: the input minus its low-passed self
            hpState += lowCoef * (v - hpState);
            v -= hpState;
        }
        if (noise.highCut > 0) {  // two one-pole stages for a steeper slope
            const double u = noise.length > 0 ? t / noise.length : 0.0;
            // The corner moves exponentially, so the coefficient is recomputed for each sample.
            const double corner = noise.highCut * std::pow(highEnd / noise.highCut, u);
            const double c = onePole(corner, rate);
            lp1 += c * (v - lp1);
            lp2 += c * (lp1 - lp2);
            v = lp2 * 2.0;  // the stages lose level; keep the gain comparable
        }
        track.add(first + i, static_cast<float>(v * noise.gain * envelopeAt(noise.env, t, noise.length, 1.0)));
    }
}

void removeDc(Track& track) {
    auto& s = track.samples();
    if (s.empty()) return;
    double sum = 0;
    // Summed in double, since a float total would lose precision over hundreds of thousands of
    // samples.
    for (float v : s) sum += v;
    const float mean = static_cast<float>(sum / s.size());
    for (float& v : s) v -= mean;
}

void normalise(Sound& sound, double peak) {
    float loudest = 0.0f;
    // One maximum over all channels gives one scale, which preserves the stereo balance.
    for (const auto& track : sound)
        for (float v : track.samples()) loudest = std::max(loudest, std::fabs(v));
    // Silence is left as it is; scaling it would divide by zero.
    if (loudest <= 0.0f) return;
    const float scale = static_cast<float>(peak / loudest);
    for (auto& track : sound)
        for (float& v : track.samples()) v *= scale;
}

} // namespace soundgen
