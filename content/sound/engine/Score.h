#pragma once

#include "sound/Music.h"

namespace content {

struct Note {
    int key;       // MIDI: 60 is middle C
    double start;  // steps
    double length; // steps
    int velocity = 96;
};

struct Line {
    std::vector<Note> notes;
    double steps = 0;
};

Line parseNotes(const std::string& text);
// As `parseNotes`, for bars divided by | that must each fill `stepsPerBar`.
Line parseBars(const std::string& text, int stepsPerBar);

// Pitch classes (C is 0): the root, the third, the fifth, and the seventh when there is one.
using Chord = std::vector<int>;

// Two chords for every bar, one for each half.
std::vector<Chord> parseChords(const std::string& text);

}
