/*
 * Renders the stereo background music from a note table and a four-chord progression. Three passes
 * mix chords with bass, melody and drums into the same pair of looping tracks, placing everything
 * by bar and eighth. Because the tracks wrap, tails that pass the end are added to the beginning.
 * The mean is removed and the level set only after all passes have run.
 */
#include "MusicLoop.h"

#include "Synth.h"

#include <cmath>

namespace soundgen {
namespace {

// An eighth lasts 0.25 s and a bar 2 s; all positions derive from these.
constexpr double kEighth = kMusicBeat / 2;
constexpr double kBar = kMusicBeat * 4;

// Times are whole eighths, with bar and eighth counted from 0.
struct Note {
    int bar;
    int eighth;   // start within the bar
    int eighths;  // length
    int midi;
};

// three four-bar phrases over C - Am - F - G; the last one leads back into the first
constexpr Note kMelody[] = {
    {0, 0, 2, 76}, {0, 2, 2, 79}, {0, 4, 3, 84}, {0, 7, 1, 83},
    {1, 0, 2, 81}, {1, 2, 2, 76}, {1, 4, 2, 72}, {1, 6, 2, 76},
    {2, 0, 2, 77}, {2, 2, 2, 81}, {2, 4, 2, 84}, {2, 6, 2, 81},
    {3, 0, 3, 79}, {3, 3, 1, 77}, {3, 4, 2, 76}, {3, 6, 2, 74},
    {4, 0, 1, 84}, {4, 1, 1, 83}, {4, 2, 2, 84}, {4, 4, 2, 79}, {4, 6, 2, 76},
    {5, 0, 3, 81}, {5, 3, 1, 79}, {5, 4, 2, 81}, {5, 6, 2, 84},
    {6, 0, 2, 86}, {6, 2, 2, 84}, {6, 4, 2, 81}, {6, 6, 2, 77},
    {7, 0, 2, 79}, {7, 2, 1, 81}, {7, 3, 1, 83}, {7, 4, 4, 86},
    {8, 0, 2, 76}, {8, 2, 2, 79}, {8, 4, 3, 84}, {8, 7, 1, 83},
    {9, 0, 2, 81}, {9, 2, 2, 76}, {9, 4, 2, 72}, {9, 6, 2, 76},
    {10, 0, 2, 77}, {10, 2, 2, 81}, {10, 4, 2, 84}, {10, 6, 2, 81},
    {11, 0, 2, 79}, {11, 2, 2, 76}, {11, 4, 2, 74}, {11, 6, 2, 71},
};

struct Chord {
    int root;      // bass note (MIDI, octave 2)
    int tones[3];  // pad notes (octave 4)
};

constexpr Chord kProgression[] = {
    {36, {60, 64, 67}},  // C
    {45, {57, 60, 64}},  // Am
    {41, {57, 60, 65}},  // F
    {43, {55, 59, 62}},  // G
};

// Pans by level only: both channels get the same tone with its gain scaled by left and right.
void addToBoth(Sound& s, const Tone& tone, double left, double right) {
    Tone t = tone;
    t.gain = tone.gain * left;
    addTone(s[0], t);
    t.gain = tone.gain * right;
    addTone(s[1], t);
}

// The copies keep the same seed, so both channels carry identical noise and the burst has one
// position instead of sounding like two sources.
void addNoiseToBoth(Sound& s, const Noise& noise, double left, double right) {
    Noise n = noise;
    n.gain = noise.gain * left;
    addNoise(s[0], n);
    n.gain = noise.gain * right;
    addNoise(s[1], n);
}

void addMelody(Sound& s) {
    for (const auto& n : kMelody) {
        // For example {3, 4, 2, 76} starts at 3 * 2 + 4 * 0.25 = 7 s and lasts 0.75 s. The final
        // note, at 23.5 s, runs 0.25 s past the end and wraps to the start.
        const double start = n.bar * kBar + n.eighth * kEighth;
        const double length = n.eighths * kEighth + 0.25;  // rings a little past its slot
        addToBoth(s, {.start = start, .length = length, .freq = midiToHz(n.midi), .wave = Wave::Marimba,
                      .env = {0.004, 0.35, 0.08}, .gain = 0.34}, 0.9, 1.0);
        // A quiet sine an octave up brightens the attack; it leans left while the marimba leans
        // slightly right.
        addToBoth(s, {.start = start, .length = length, .freq = midiToHz(n.midi + 12), .env = {0.004, 0.12, 0.05},
                      .gain = 0.06}, 1.0, 0.8);
    }
}

void addChordsAndBass(Sound& s) {
    for (int bar = 0; bar < kMusicBars; ++bar) {
        // The progression repeats every four bars, so bar 5 uses entry 1, Am.
        const auto& chord = kProgression[bar % 4];
        const double t0 = bar * kBar;
        for (int tone : chord.tones)
            addToBoth(s, {.start = t0, .length = kBar, .freq = midiToHz(tone), .wave = Wave::Triangle,
                          .maxHarmonics = 5, .env = {0.06, 1.6, 0.12}, .gain = 0.07}, 1.0, 0.7);
        // bass: root, root, fifth, root on the eighths of each half bar
        const int pattern[] = {0, 0, 7, 0, 0, 0, 7, 12};
        for (int e = 0; e < 8; ++e) {
            // Skips eighths 1 and 5. Over C the bass therefore plays 36, 43, 36, 36, 43, 48 on
            // eighths 0, 2, 3, 4, 6, 7.
            if (e % 2 == 1 && e != 3 && e != 7) continue;
            addToBoth(s, {.start = t0 + e * kEighth, .length = kEighth * 1.8, .freq = midiToHz(chord.root + pattern[e]),
                          .wave = Wave::Triangle, .maxHarmonics = 7, .env = {0.005, 0.3, 0.05}, .gain = 0.32},
                      0.9, 0.9);
        }
    }
}

void addDrums(Sound& s) {
    // Each noise hit takes the next seed so that repeated hits differ. A bar uses ten, two snares
    // and eight hats; inserting a hit shifts the noise of those after it.
    unsigned seed = 100;
    for (int bar = 0; bar < kMusicBars; ++bar) {
        const double t0 = bar * kBar;
        for (int beat = 0; beat < 4; ++beat) {
            const double t = t0 + beat * kMusicBeat;
            if (beat % 2 == 0) {  // kick
                addToBoth(s, {.start = t, .length = 0.18, .freq = 130, .freqEnd = 45, .env = {0.002, 0.05, 0.03},
                              .gain = 0.5}, 1.0, 1.0);
            } else {              // snare: body and rattle
                addToBoth(s, {.start = t, .length = 0.1, .freq = 190, .freqEnd = 160, .env = {0.001, 0.03, 0.02},
                              .gain = 0.18}, 1.0, 1.0);
                addNoiseToBoth(s, {.start = t, .length = 0.16, .env = {0.001, 0.05, 0.03}, .gain = 0.22,
                                   .lowCut = 1000, .highCut = 7000, .seed = seed++}, 0.9, 1.0);
            }
        }
        for (int e = 0; e < 8; ++e) {  // hi-hat eighths, open on the last
            const bool open = e == 7;
            // Even eighths are louder than odd ones, which gives the pulse.
            addNoiseToBoth(s, {.start = t0 + e * kEighth, .length = open ? 0.2 : 0.05,
                               .env = {0.001, open ? 0.07 : 0.012, 0.02}, .gain = e % 2 ? 0.07 : 0.1,
                               .lowCut = 7000, .seed = seed++}, 0.7, 1.0);
        }
    }
}

} // namespace

Sound makeMusicLoop() {
    const double seconds = kMusicBars * kBar;
    // Both tracks must be looping and exactly twelve bars long, or the wrapped tails would miss
    // the beat.
    Sound s{Track(kMusicRate, seconds, true), Track(kMusicRate, seconds, true)};
    addChordsAndBass(s);
    addMelody(s);
    addDrums(s);
    // Has to precede normalise, since subtracting the mean moves the peaks.
    for (auto& track : s) removeDc(track);
    normalise(s, 0.85);
    return s;
}

} // namespace soundgen
