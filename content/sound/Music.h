#pragma once

#include "sound/Sound.h"

namespace content {

// General MIDI programs, counted from 0.
enum class Instrument {
    Piano = 0,
    ElectricPiano = 4,
    Celesta = 8,
    Glockenspiel = 9,
    MusicBox = 10,
    Vibraphone = 11,
    Marimba = 12,
    Xylophone = 13,
    TubularBells = 14,
    Accordion = 21,
    Guitar = 24,
    UprightBass = 32,
    Violin = 40,
    Pizzicato = 45,
    Harp = 46,
    Trumpet = 56,
    Tuba = 58,
    Bassoon = 70,
    Clarinet = 71,
    Flute = 73,
    Recorder = 74,
    PanFlute = 75,
    Ocarina = 79,
    Banjo = 105,
    Kalimba = 108,
    SteelDrum = 114,
    Woodblock = 115,
    Bird = 123,
    Applause = 126,
    // The note picks the drum: C2 bass, D2 snare, A2 to D3 toms, C#3 crash, F#3 tambourine, A#4 maracas, B5 sleigh
    // bells.
    DrumKit = 128,
};

// Notes are written as "C5 F#5:2 r Bb4+D5:0.5": a name and an octave (C4 is middle C) or r for a rest, + to sound
// several at once, and after a colon the length in steps, which is 1 when left out.
Sound phrase(Instrument, const std::string& notes, double stepSeconds = 0.1);

// How the bass, the chords and the percussion move. A step is half a beat.
enum class Groove {
    March,   // 8 steps to the bar: oom-pah
    Stroll,  // 8 steps: broken chords
    Calypso, // 8 steps: three, three and two
    Waltz,   // 6 steps: oom-pah-pah
    Jig,     // 6 steps: two swaying groups of three
    Lullaby, // 6 steps: broken chords, no percussion
};

struct Tune {
    Groove groove;
    double beatsPerMinute;
    Instrument lead;
    Instrument secondLead;
    Instrument backing;
    Instrument bass = Instrument::UprightBass;
    // Notes as for `phrase`, with | between the bars. A bar of the wrong length is an error.
    std::string melody;
    // One word to the bar, such as "C Am G7 Bb"; "F/G" changes chord in the middle of the bar.
    std::string chords;
};

// A seamless loop: the tune once with its lead, and again with the second lead and light percussion.
Sound tune(const Tune&);

}
