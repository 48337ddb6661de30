/*
 * Turns written notes and chords into sounds that are performed only when rendered. `tune` parses
 * and checks its text at once, then leaves the playing to `arrange`. There `accompany` spells the
 * groove's patterns out as notes, `playPart` performs and levels each part, and the parts are
 * added up into two verses.
 */
#include "sound/Music.h"

#include "sound/engine/Describe.h"
#include "sound/engine/Loudness.h"
#include "sound/engine/Perform.h"
#include "sound/engine/Signal.h"

#include <stdexcept>

namespace content {

namespace {

// One character to the step. 1, 3 and 5 are that note of the chord, x is the whole chord or a stroke of the
// percussion, - holds what came before, and a dot is a rest.
struct Pattern {
    // The three patterns of a groove are equally long, because `tune` takes the length of a bar
    // from the bass alone. The length is even, because `accompany` gives each half of a pattern
    // its own chord.
    std::string_view bass;
    std::string_view backing;
    std::string_view percussion;
};

Pattern patternOf(Groove groove)
{
    switch (groove) {
    case Groove::March:
        return {"1-..5-..", "..x...x.", "x.xxx.x."};
    case Groove::Stroll:
        return {"1---5-1-", "15351535", "..x...xx"};
    case Groove::Calypso:
        return {"1--5--1-", ".x.x.xx.", "x.xx.xx."};
    case Groove::Waltz:
        return {"1---..", "..x.x.", "..x.x."};
    case Groove::Jig:
        return {"1-.5-.", "..x..x", "x.xx.x"};
    case Groove::Lullaby:
        return {"1-----", "135353", "......"};
    }
    throw std::logic_error("unknown groove");
}

// Each part stays within the octave above its lowest key, so the bass ends at 51, below the
// chords.
constexpr int lowestBassKey = 40;
constexpr int lowestBackingKey = 55;
constexpr int maracasKey = 70;
constexpr int strongVelocity = 92;
constexpr int weakVelocity = 78;

// Each part is levelled by measure, so any instrument can take any role. Decibels.
constexpr double leadLevel = -20;
constexpr double backingLevel = -27;
constexpr double bassLevel = -28;
constexpr double percussionLevel = -40;

// The nearest key of that pitch class, at most 11 above the lowest. For 40 and pitch class 0 it is
// 40 + (0 + 12 - 4) % 12 = 48. The added 12 keeps the remainder from going negative.
int keyAtOrAbove(int lowestKey, int pitchClass)
{
    return lowestKey + (pitchClass + 12 - lowestKey % 12) % 12;
}

// Repeats the pattern over the chords, of which there is one to each half bar.
std::vector<Note> accompany(std::string_view pattern, const std::vector<Chord>& halfBars, int lowestKey)
{
    std::vector<Note> notes;
    const size_t halfBar = pattern.size() / 2;
    for (size_t step = 0; step < halfBars.size() * halfBar; ++step) {
        const size_t beat = step % pattern.size();
        const char symbol = pattern[beat];
        if (symbol == '.' || symbol == '-')
            continue;
        const Chord& chord = halfBars[step / halfBar];
        // A note lasts through the dashes after it, but not past the end of the pattern: in
        // "1---5-1-" the lengths are 4, 2 and 2. A note held into the second half of the bar keeps
        // the chord it began with.
        const size_t end = std::min(pattern.find_first_not_of('-', beat + 1), pattern.size());
        // The symbols 1, 3 and 5 become the indices 0, 1 and 2 of the chord.
        for (int pitchClass : symbol == 'x' ? chord : Chord{chord[(symbol - '1') / 2]}) {
            notes.push_back({.key = keyAtOrAbove(lowestKey, pitchClass),
                .start = static_cast<double>(step),
                .length = static_cast<double>(end - beat),
                .velocity = beat % halfBar == 0 ? strongVelocity : weakVelocity});
        }
    }
    return notes;
}

Samples playPart(Instrument instrument, const std::vector<Note>& notes, double stepSeconds, double level)
{
    // The percussion of a lullaby is all rests, which leaves nothing to measure.
    if (notes.empty())
        return {};
    Samples samples = perform(instrument, notes, stepSeconds);
    // A part measured at -14 that should be at -20 is changed by -6 decibels, to about half its
    // amplitude.
    amplify(samples, fromDecibels(level - loudnessOf(samples)));
    return samples;
}

Samples arrange(const Tune& tune, const Line& melody, const std::vector<Chord>& chords, double stepSeconds)
{
    const Pattern pattern = patternOf(tune.groove);
    const auto play = [&](Instrument instrument, const std::vector<Note>& notes, double level) {
        return playPart(instrument, notes, stepSeconds, level);
    };
    // A chord of one note for each half bar, so that `accompany` turns every x into the maracas
    // key.
    const std::vector<Chord> strokes(chords.size(), Chord{maracasKey % 12});

    Samples band = play(tune.bass, accompany(pattern.bass, chords, lowestBassKey), bassLevel);
    addInto(band, play(tune.backing, accompany(pattern.backing, chords, lowestBackingKey), backingLevel), 0);

    const size_t secondVerse = sampleCount(melody.steps * stepSeconds);
    // A copy, because the band of a single verse is needed again for the second.
    Samples samples = band;
    addInto(samples, play(tune.lead, melody.notes, leadLevel), 0);
    addInto(samples, band, secondVerse);
    addInto(samples, play(tune.secondLead, melody.notes, leadLevel), secondVerse);
    addInto(samples, play(Instrument::DrumKit, accompany(pattern.percussion, strokes, maracasKey), percussionLevel),
        secondVerse);
    // The levels above set only the balance between the parts.
    scaleToFullPeak(samples);
    return samples;
}

}

Sound phrase(Instrument instrument, const std::string& notes, double stepSeconds)
{
    const auto description = describe("phrase", static_cast<int>(instrument), notes, stepSeconds);
    // The notes are parsed here, once, and not at each rendering.
    return Sound(description, [=, line = parseNotes(notes)] {
        Samples samples = perform(instrument, line.notes, stepSeconds);
        scaleToFullPeak(samples);
        return samples;
    });
}

Sound tune(const Tune& tune)
{
    const int stepsPerBar = patternOf(tune.groove).bass.size();
    const Line melody = parseBars(tune.melody, stepsPerBar);
    const auto chords = parseChords(tune.chords);
    // There are two chords to a bar: 4 bars of 8 steps make 32 steps and need 8 half bars, and 8 *
    // 8 = 2 * 32.
    if (chords.size() * stepsPerBar != 2 * melody.steps)
        throw std::runtime_error("the chords \"" + tune.chords + "\" are not as many bars as their melody");

    // A step is half a beat, so 120 beats a minute give 0.25 seconds.
    const double stepSeconds = 30 / tune.beatsPerMinute;
    // Every field of the tune is listed. A new one that shapes the sound must be added, or
    // different tunes would share a key.
    const auto description = describe("tune", static_cast<int>(tune.groove), tune.beatsPerMinute,
        static_cast<int>(tune.lead), static_cast<int>(tune.secondLead), static_cast<int>(tune.backing),
        static_cast<int>(tune.bass), tune.melody, tune.chords);
    return Sound(description, [=] {
        return arrange(tune, melody, chords, stepSeconds);
    }).looped(2 * melody.steps * stepSeconds);
}

}
