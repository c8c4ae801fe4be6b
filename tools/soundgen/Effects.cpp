/*
 * Renders short one-shot sounds by layering pitched tones and filtered noise bursts into a single
 * mono track. Each recipe allocates its track, adds layers at offsets in seconds, then passes the
 * result through the shared finishing step. Layers simply sum, so their gains matter only relative
 * to each other, and the peak given at the end sets the final level. The tracks do not loop, so
 * anything mixed past the stated length is cut off; a new layer must satisfy start plus length
 * within it. Random generators are seeded with constants, so a recipe repeats its result from run
 * to run.
 */
#include "Effects.h"

#include "Synth.h"

#include <random>

namespace soundgen {
namespace {

// The length is fixed here and never grows; 0.24 s at 22050 Hz gives 5292 silent samples.
Sound mono(double seconds) { return Sound{Track(kEffectRate, seconds)}; }

// Must come after the last layer, because the scale depends on the loudest sample of the whole
// mix. It also brings sums that exceed 1.0 back below full scale.
Sound finished(Sound sound, double peak = 0.8) {
    normalise(sound, peak);
    return sound;
}

} // namespace

Sound makeKick() {
    auto s = mono(0.24);
    // The glide is exponential, so halfway through, the pitch is about 82 Hz, the geometric mean
    // of 150 and 45, not their average.
    addTone(s[0], {.length = 0.22, .freq = 150, .freqEnd = 45, .env = {0.002, 0.06, 0.03}, .gain = 1.0});
    addTone(s[0], {.length = 0.08, .freq = 300, .freqEnd = 90, .env = {0.001, 0.02, 0.01}, .gain = 0.3});
    addNoise(s[0], {.length = 0.015, .env = {0.0005, 0.004, 0.002}, .gain = 0.6,
                    .lowCut = 2000, .highCut = 9000, .seed = 11});
    return finished(std::move(s));
}

Sound makeSuccess() {
    auto s = mono(0.78);
    const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    // Starts are 65 ms apart, so the bells overlap; the last one ends at 0.745 s, inside the 0.78
    // s track. addTone drops partials from 9922.5 Hz up, so C6 keeps all four bell partials, E6
    // and G6 three, and C7 two.
    for (int i = 0; i < 4; ++i)
        addTone(s[0], {.start = 0.065 * i, .length = 0.55, .freq = midiToHz(notes[i]), .wave = Wave::Bell,
                       .env = {0.003, 0.18, 0.05}, .gain = 0.5});
    // Enters at 0.26 s, where a fifth note of the run would fall, and ends at 0.76 s.
    addTone(s[0], {.start = 0.26, .length = 0.5, .freq = midiToHz(103), .env = {0.01, 0.12, 0.05},
                   .gain = 0.15, .vibratoHz = 9, .vibratoSemitones = 0.15});
    return finished(std::move(s));
}

Sound makeFail() {
    auto s = mono(0.62);
    // A decay of 0 holds the level until the 0.08 s release, so the fall is heard in pitch alone.
    addTone(s[0], {.length = 0.6, .freq = 330, .freqEnd = 105, .wave = Wave::Saw, .maxHarmonics = 12,
                   .env = {0.01, 0.0, 0.08}, .gain = 0.45, .vibratoHz = 8, .vibratoSemitones = 0.5});
    // Starts exactly an octave below the saw and shares its vibrato rate and depth, so the two
    // layers waver together.
    addTone(s[0], {.length = 0.6, .freq = 165, .freqEnd = 52, .wave = Wave::Square, .maxHarmonics = 9,
                   .env = {0.01, 0.0, 0.08}, .gain = 0.25, .vibratoHz = 8, .vibratoSemitones = 0.5});
    return finished(std::move(s));
}

Sound makeChangeDirect() {
    auto s = mono(0.38);
    // The slow 0.14 s attack makes the swell while the low-pass corner opens from 600 to 4500 Hz.
    addNoise(s[0], {.length = 0.36, .env = {0.14, 0.1, 0.06}, .gain = 1.0,
                    .lowCut = 250, .highCut = 600, .highCutEnd = 4500, .seed = 23});
    // Sweeps the opposite way, closing from 5000 to 1200 Hz, and ends together with the first
    // layer at 0.36 s.
    addNoise(s[0], {.start = 0.1, .length = 0.26, .env = {0.08, 0.08, 0.05}, .gain = 0.5,
                    .lowCut = 800, .highCut = 5000, .highCutEnd = 1200, .seed = 29});
    return finished(std::move(s), 0.7);
}

Sound makeHit() {
    auto s = mono(0.32);
    addTone(s[0], {.length = 0.3, .freq = 95, .freqEnd = 38, .env = {0.001, 0.07, 0.03}, .gain = 1.0});
    // The closing low-pass darkens the burst as it fades, leaving the low thud to carry the tail.
    addNoise(s[0], {.length = 0.22, .env = {0.001, 0.045, 0.03}, .gain = 0.9,
                    .lowCut = 60, .highCut = 1800, .highCutEnd = 400, .seed = 31});
    // With no highCut the low-pass stage is skipped, which keeps the top end of this brief crack.
    addNoise(s[0], {.length = 0.04, .env = {0.0005, 0.012, 0.01}, .gain = 0.5, .lowCut = 2500, .seed = 37});
    return finished(std::move(s), 0.85);
}

Sound makeButton() {
    auto s = mono(0.06);
    addTone(s[0], {.length = 0.055, .freq = 1400, .freqEnd = 900, .env = {0.001, 0.012, 0.01}, .gain = 0.8});
    // Six milliseconds is only 132 samples, so the attack has to be a fraction of a millisecond to
    // leave room for the decay.
    addNoise(s[0], {.length = 0.006, .env = {0.0003, 0.002, 0.002}, .gain = 0.3, .lowCut = 3000, .seed = 41});
    return finished(std::move(s), 0.6);
}

Sound makeButtonTick() {
    auto s = mono(0.09);
    addTone(s[0], {.length = 0.085, .freq = 700, .freqEnd = 520, .wave = Wave::Triangle, .maxHarmonics = 7,
                   .env = {0.001, 0.02, 0.015}, .gain = 0.8});
    // Without freqEnd the pitch stays at 1750 Hz.
    addTone(s[0], {.length = 0.03, .freq = 1750, .env = {0.001, 0.006, 0.01}, .gain = 0.25});
    return finished(std::move(s), 0.55);
}

Sound makePopup() {
    auto s = mono(0.58);
    addTone(s[0], {.length = 0.06, .freq = 380, .freqEnd = 950, .env = {0.002, 0.03, 0.01}, .gain = 0.7});
    // Starts 10 ms before the pop ends, so no gap separates them.
    addTone(s[0], {.start = 0.05, .length = 0.4, .freq = midiToHz(79), .wave = Wave::Bell,
                   .env = {0.003, 0.15, 0.05}, .gain = 0.5});
    // Seven semitones above the first bell. Its top partial would lie near 10490 Hz and is
    // dropped, while the first bell keeps its own near 7000 Hz.
    addTone(s[0], {.start = 0.14, .length = 0.42, .freq = midiToHz(86), .wave = Wave::Bell,
                   .env = {0.003, 0.18, 0.06}, .gain = 0.45});
    return finished(std::move(s), 0.75);
}

Sound makeLock() {
    auto s = mono(0.26);
    addTone(s[0], {.length = 0.2, .freq = 120, .freqEnd = 70, .env = {0.001, 0.05, 0.03}, .gain = 0.9});
    addNoise(s[0], {.length = 0.035, .env = {0.0005, 0.01, 0.01}, .gain = 0.7,
                    .lowCut = 800, .highCut = 3000, .seed = 43});
    // Second knock, 70 ms after the first; the square click below shares this start and must move
    // with it.
    addNoise(s[0], {.start = 0.07, .length = 0.03, .env = {0.0005, 0.008, 0.01}, .gain = 0.45,
                    .lowCut = 1200, .highCut = 4000, .seed = 47});
    addTone(s[0], {.start = 0.07, .length = 0.04, .freq = 1800, .wave = Wave::Square, .maxHarmonics = 5,
                   .env = {0.0005, 0.008, 0.01}, .gain = 0.2});
    return finished(std::move(s));
}

Sound makeCamera() {
    auto s = mono(0.17);
    addNoise(s[0], {.length = 0.028, .env = {0.0003, 0.006, 0.005}, .gain = 0.9,
                    .lowCut = 2500, .highCut = 9000, .seed = 53});
    addTone(s[0], {.length = 0.02, .freq = 3000, .env = {0.0005, 0.004, 0.005}, .gain = 0.3});
    // A faint held noise bridges the two clicks: it runs from 0.02 s to 0.09 s, exactly where the
    // second click begins.
    addNoise(s[0], {.start = 0.02, .length = 0.07, .env = {0.01, 0.0, 0.02}, .gain = 0.08,
                    .lowCut = 1000, .highCut = 2200, .seed = 59});
    addNoise(s[0], {.start = 0.09, .length = 0.03, .env = {0.0003, 0.007, 0.006}, .gain = 0.75,
                    .lowCut = 1800, .highCut = 7000, .seed = 61});
    return finished(std::move(s), 0.75);
}

Sound makePurchase() {
    auto s = mono(0.92);
    // "ka": the drawer's mechanical knock
    addNoise(s[0], {.length = 0.03, .env = {0.0005, 0.008, 0.01}, .gain = 0.7,
                    .lowCut = 1500, .highCut = 6000, .seed = 67});
    // Shares its start with the knock above, giving the noise a pitched body.
    addTone(s[0], {.length = 0.05, .freq = 220, .wave = Wave::Square, .maxHarmonics = 9,
                   .env = {0.001, 0.015, 0.01}, .gain = 0.35});
    // "ching": two bells
    addTone(s[0], {.start = 0.06, .length = 0.7, .freq = midiToHz(96), .wave = Wave::Bell,
                   .env = {0.002, 0.3, 0.08}, .gain = 0.5});
    addTone(s[0], {.start = 0.09, .length = 0.7, .freq = midiToHz(103), .wave = Wave::Bell,
                   .env = {0.002, 0.25, 0.08}, .gain = 0.35});
    // sparkle
    std::mt19937 random(71);
    // The latest start is below 0.7 s, so with a length of 0.12 s each sparkle ends before 0.82 s.
    // Widening the range needs a check against the 0.92 s track.
    std::uniform_real_distribution<double> when(0.15, 0.7), pitch(3000, 6000);
    // Both draws come from one generator, start before pitch; changing their order or number
    // changes the later sparkles too.
    for (int i = 0; i < 9; ++i)
        addTone(s[0], {.start = when(random), .length = 0.12, .freq = pitch(random),
                       .env = {0.001, 0.035, 0.02}, .gain = 0.15});
    return finished(std::move(s));
}

Sound makeCoin() {
    auto s = mono(0.42);
    // The 5 ms release begins at 0.065 s, just as the second note starts, so the notes cross over
    // without a gap.
    addTone(s[0], {.length = 0.07, .freq = midiToHz(83), .wave = Wave::Square, .maxHarmonics = 7,
                   .env = {0.001, 0.0, 0.005}, .gain = 0.4});
    // Five semitones higher. The seventh harmonic, near 9230 Hz, still fits under the limit in
    // addTone.
    addTone(s[0], {.start = 0.065, .length = 0.35, .freq = midiToHz(88), .wave = Wave::Square,
                   .maxHarmonics = 7, .env = {0.001, 0.12, 0.04}, .gain = 0.4});
    return finished(std::move(s), 0.7);
}

Sound makeCoinCascade() {
    auto s = mono(0.95);
    const double scale[] = {88, 90, 92, 95, 97, 100, 102};  // a rising pentatonic run
    std::mt19937 random(73);
    std::uniform_real_distribution<double> jitter(-0.012, 0.012);
    for (int i = 0; i < 14; ++i) {
        // The added 0.012 cancels the most negative jitter, so the first coin cannot start before
        // zero. Jitter can bring neighbours no closer than about 21 ms, so they keep their order.
        const double t = 0.045 * i + jitter(random) + 0.012;
        // Stepping by 3 through 7 notes visits each once before repeating: 88, 95, 102, 92, 100,
        // 90, 97. From the ninth coin on, everything is two semitones higher, so i = 8 gives 95 +
        // 2 = 97.
        const double note = scale[(i * 3) % 7] + (i > 7 ? 2 : 0);
        addTone(s[0], {.start = t, .length = 0.22, .freq = midiToHz(note), .wave = Wave::Bell,
                       .env = {0.001, 0.07, 0.03}, .gain = 0.35});
    }
    return finished(std::move(s), 0.75);
}

} // namespace soundgen
