// Synth — additive tones with envelopes and filtered noise, mixed into a track; the finishing touches.
#pragma once

#include "Track.h"

namespace soundgen {

// the timbre of a tone: harmonic series or a few inharmonic partials
enum class Wave { Sine, Triangle, Square, Saw, Bell, Marimba };

// attack ramp, then exponential decay with the given time constant (0 holds), then a release ramp at the end
struct Envelope {
    double attack = 0.004;
    double decay = 0.0;
    double release = 0.01;
};

struct Tone {
    double   start = 0.0;   // seconds
    double   length = 0.1;  // seconds
    double   freq = 440.0;  // Hz at the start
    double   freqEnd = 0.0; // Hz at the end (an exponential glide); 0 keeps freq
    Wave     wave = Wave::Sine;
    int      maxHarmonics = 16;
    Envelope env;
    double   gain = 0.5;
    double   vibratoHz = 0.0;
    double   vibratoSemitones = 0.0;
};

struct Noise {
    double   start = 0.0;
    double   length = 0.1;
    Envelope env;
    double   gain = 0.5;
    double   lowCut = 0.0;     // Hz, high-pass corner; 0 for none
    double   highCut = 0.0;    // Hz, low-pass corner at the start; 0 for none
    double   highCutEnd = 0.0; // Hz, low-pass corner at the end (a sweep); 0 keeps highCut
    unsigned seed = 1;
};

// mixing
void   addTone(Track& track, const Tone& tone);
void   addNoise(Track& track, const Noise& noise);

// finishing: mean removed, then every channel scaled together so the loudest sample reaches peak
void   removeDc(Track& track);
void   normalise(Sound& sound, double peak);

// pitch: MIDI note number to Hz (69 = A4 = 440 Hz)
double midiToHz(double note);

} // namespace soundgen
