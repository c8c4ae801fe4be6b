/*
 * Builds longer melodic stings from small tables of MIDI notes or frequencies, one loop pass per
 * note. As with the short effects, each function fills a fixed-length mono track and normalises it
 * last, so gains are relative within a sting. Note starts are computed from the loop index, a
 * running time or a table, and the track length must cover the last note plus its release.
 */
#include "GameOverJingles.h"

#include "Effects.h"
#include "Synth.h"

namespace soundgen {
namespace {

Sound mono(double seconds) { return Sound{Track(kEffectRate, seconds)}; }

Sound finished(Sound sound) {
    normalise(sound, 0.8);
    return sound;
}

} // namespace

Sound makeGameOverTrombone() {
    auto s = mono(2.12);
    const double notes[] = {67, 66, 65, 64};  // G4 F#4 F4 E4
    const double lengths[] = {0.3, 0.3, 0.3, 1.05};
    double t = 0.0;
    // Each note starts 40 ms after the previous one ends: 0, 0.34, 0.68 and 1.02 s. The last ends
    // at 2.07 s of 2.12.
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // The final note holds its level (decay 0), then fades over 0.35 s with vibrato. For the
        // others a vibratoHz of 0 skips the wobble entirely.
        addTone(s[0], {.start = t, .length = lengths[i], .freq = midiToHz(notes[i]), .wave = Wave::Saw,
                       .maxHarmonics = 10, .env = {0.06, last ? 0.0 : 0.5, last ? 0.35 : 0.06}, .gain = 0.5,
                       .vibratoHz = last ? 5.0 : 0.0, .vibratoSemitones = last ? 0.45 : 0.0});
        t += lengths[i] + 0.04;
    }
    return finished(std::move(s));
}

Sound makeGameOverXylophone() {
    auto s = mono(1.22);
    const double run[] = {84, 83, 81, 79, 77, 76, 74, 72};  // C6 down to C5
    // Notes last 0.3 s but start every 0.07 s, so about four ring together.
    for (int i = 0; i < 8; ++i)
        addTone(s[0], {.start = 0.07 * i, .length = 0.3, .freq = midiToHz(run[i]), .wave = Wave::Marimba,
                       .env = {0.001, 0.09, 0.05}, .gain = 0.5});
    // Lands at 0.66 s, while the last bar struck at 0.49 s is still sounding.
    addTone(s[0], {.start = 0.66, .length = 0.5, .freq = 110, .freqEnd = 68, .wave = Wave::Triangle,
                   .maxHarmonics = 5, .env = {0.002, 0.12, 0.1}, .gain = 0.8});
    return finished(std::move(s));
}

Sound makeGameOverWhistle() {
    auto s = mono(1.12);
    addTone(s[0], {.length = 0.9, .freq = 1600, .freqEnd = 330, .env = {0.03, 0.0, 0.08}, .gain = 0.6,
                   .vibratoHz = 6, .vibratoSemitones = 0.3});
    // Waits 40 ms after the slide ends, so the plop is heard separately.
    addTone(s[0], {.start = 0.94, .length = 0.12, .freq = 520, .freqEnd = 140, .env = {0.001, 0.04, 0.03},
                   .gain = 0.7});
    return finished(std::move(s));
}

Sound makeGameOverChiptune() {
    auto s = mono(1.38);
    const double arpeggios[] = {76, 72, 69, 74, 71, 67, 72, 69, 65};  // E-C-A, D-B-G, C-A-F
    // Notes of 80 ms on an 85 ms grid leave 5 ms of silence between them. The run ends at 0.76 s,
    // before the closing note at 0.8 s.
    for (int i = 0; i < 9; ++i)
        addTone(s[0], {.start = 0.085 * i, .length = 0.08, .freq = midiToHz(arpeggios[i]), .wave = Wave::Square,
                       .maxHarmonics = 15, .env = {0.001, 0.0, 0.01}, .gain = 0.35});
    addTone(s[0], {.start = 0.8, .length = 0.55, .freq = midiToHz(60), .freqEnd = midiToHz(59),
                   .wave = Wave::Square, .maxHarmonics = 15, .env = {0.001, 0.3, 0.12}, .gain = 0.4});
    return finished(std::move(s));
}

Sound makeGameOverBoing() {
    auto s = mono(1.5);
    const double starts[] = {0.0, 0.4, 0.8};
    const double freqs[] = {440, 330, 220};
    for (int i = 0; i < 3; ++i) {
        const bool last = i == 2;
        // Each boing sinks to 0.7 of its starting pitch, for example 220 to 154 Hz, while a wide
        // vibrato makes the wobble.
        addTone(s[0], {.start = starts[i], .length = last ? 0.68 : 0.36, .freq = freqs[i],
                       .freqEnd = freqs[i] * 0.7, .wave = Wave::Triangle, .maxHarmonics = 7,
                       .env = {0.003, last ? 0.3 : 0.15, 0.05}, .gain = 0.6, .vibratoHz = 14,
                       .vibratoSemitones = 1.5});
    }
    return finished(std::move(s));
}

} // namespace soundgen
