/*
 * Turns short texts of notes and chords into timed notes and pitch classes. Text is cut into bars,
 * words and names, with empty pieces dropped, and the running step count in the Line gives each
 * note its start. Notes and chords share one name parser, which hands back the rest of the word
 * for its caller to read as octave or chord quality.
 */
#include "sound/engine/Score.h"

#include <sstream>
#include <stdexcept>

namespace content {

namespace {

constexpr int octave = 12;

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

struct PitchName {
    int semitones; // above C
    std::string suffix;
};

PitchName parsePitchName(const std::string& word)
{
    // A letter's place in the string is its distance from C in semitones: D is at 2, F at 5, B at
    // 11.
    const size_t letter = std::string_view("C D EF G A B").find(word.front());
    if (letter == std::string_view::npos)
        throw std::runtime_error("not a note: " + word);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    return {static_cast<int>(letter) + accidental, word.substr(accidental == 0 ? 1 : 2)};
}

int parseKey(const std::string& word)
{
    const auto [semitones, digit] = parsePitchName(word);
    if (digit.size() != 1 || !std::isdigit(digit[0]))
        throw std::runtime_error("a note needs its octave: " + word);
    // Key 0 lies in octave -1, hence the + 1: Bb3 gives (3 + 1) * 12 + 10 = 58.
    return (std::stoi(digit) + 1) * octave + semitones;
}

Chord parseChord(const std::string& word)
{
    const auto [root, quality] = parsePitchName(word);
    if (!quality.empty() && quality != "m" && quality != "7")
        throw std::runtime_error("not a chord: " + word);
    Chord chord{0, quality == "m" ? 3 : 4, 7};
    if (quality == "7")
        chord.push_back(10);
    // The added octave keeps the sum from going negative for Cb, whose root is -1: (0 - 1 + 12) %
    // 12 = 11.
    for (int& pitchClass : chord)
        pitchClass = (pitchClass + root + octave) % octave;
    return chord;
}

void appendNotes(Line& line, const std::string& text)
{
    for (const auto& word : split(text, ' ')) {
        const size_t colon = word.find(':');
        const double length = colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
        // Names joined by + share start and length. From step 0, "C4+E4:2 r G4" puts C4 and E4 at
        // 0 and G4 at 3, since a rest moves the count on without adding a note.
        for (const auto& name : split(word.substr(0, colon), '+')) {
            if (name != "r")
                line.notes.push_back({.key = parseKey(name), .start = line.steps, .length = length});
        }
        line.steps += length;
    }
}

}

Line parseNotes(const std::string& text)
{
    Line line;
    appendNotes(line, text);
    return line;
}

Line parseBars(const std::string& text, int stepsPerBar)
{
    Line line;
    for (const auto& bar : split(text, '|')) {
        const double end = line.steps + stepsPerBar;
        appendNotes(line, bar);
        if (line.steps != end)
            throw std::runtime_error("the bar \"" + bar + "\" is not " + std::to_string(stepsPerBar) + " steps long");
    }
    return line;
}

std::vector<Chord> parseChords(const std::string& text)
{
    std::vector<Chord> chords;
    for (const auto& bar : split(text, ' ')) {
        // Without a slash, front and back are the same word, so "C" fills both halves of its bar.
        const auto halves = split(bar, '/');
        chords.push_back(parseChord(halves.front()));
        chords.push_back(parseChord(halves.back()));
    }
    return chords;
}

}
