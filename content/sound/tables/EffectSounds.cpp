/*
 * Builds short game sounds out of notes and noises and registers each under the mp3 path it goes
 * by. Two helpers mix a melody with chords, and the feedback sounds hand them their notes as text.
 * In those strings a note may carry its length in steps after a colon, and plus signs join notes
 * struck together. addEffectSounds is the way in and fills the table it is given.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;
using enum Instrument;

namespace {

Sound finale(Instrument lead, const std::string& melody, const std::string& chords)
{
    // Both strings count in this step, given in seconds, so the chords stay in line with the
    // melody. In final1 the first chord lasts 6 steps, so the second lands at 0.6 s, together with
    // C6+E6.
    constexpr double step = 0.1;
    return mix({phrase(lead, melody, step), phrase(Harp, chords, step).gain(0.6)}).within(1.5);
}

Sound fanfare(Instrument lead, const std::string& melody, const std::string& chords)
{
    // The victory melodies and their chords each add up to 20 steps, or 2.5 s, which fits the 3
    // given to within. The closing 8 steps begin at step 12, or 1.5 s, so the applause from 0.8 s
    // is already under way by then.
    constexpr double step = 0.125;
    return mix({
                   phrase(lead, melody, step),
                   phrase(Pizzicato, chords, step).gain(0.6),
                   phrase(Glockenspiel, melody, step).gain(0.3),
                   applause(2).gain(0.3).after(0.8),
               })
        .within(3);
}

// What the catalogue's entries choose from.
void addFeedbackSounds(SoundTable& table)
{
    const std::string folder = "CommonSounds/Feedback/";
    table.effect(folder + "right1.mp3", phrase(Xylophone, "C5 E5 G5 C6:2", 0.065).within(0.7));
    table.effect(folder + "right2.mp3", chime("G5 C6:4").within(0.8));
    table.effect(folder + "right3.mp3", mix({pop(420).gain(0.6), phrase(Kalimba, "E5 G5 C6+E6:3", 0.08)}).within(0.8));
    table.effect(folder + "right4.mp3", phrase(Vibraphone, "F5 A5 C6+F6:4", 0.075).within(0.8));

    table.effect(folder + "wrong1.mp3", phrase(Marimba, "E4 C4:2", 0.14).within(0.6));
    table.effect(folder + "wrong2.mp3", sequence({plop(240), plop(190)}));

    table.effect(folder + "final1.mp3", finale(Xylophone, "C5 E5 G5 C6:2 G5 C6+E6:4", "C4+E4+G4:6 C4+G4+C5:5"));
    table.effect(folder + "final2.mp3", finale(Celesta, "F5 A5 C6 G5 B5 D6 C6+E6:5", "F3+C4:3 G3+D4:3 C4+G4:5"));
    table.effect(folder + "final3.mp3", finale(SteelDrum, "D5 D5 E5 F#5:2 A5 G5+B5:5", "D4+A4:6 G3+D4+B4:5"));

    table.effect(folder + "victory1.mp3",
        fanfare(Trumpet, "G4 C5 E5 G5:2 E5 G5:2 A5:2 B5:2 C6:8", "C3+E4:3 C3+G4:5 F3+A4:2 G3+B4:2 C3+E4+C5:8"));
    table.effect(folder + "victory2.mp3",
        fanfare(Xylophone, "F5 F5 A5 C6:2 A5 Bb5 Bb5 D6 C6 Bb5 G5 A5+F6:8", "F3+A4:6 Bb2+D4:3 C3+E4:3 F3+C4+A4:8"));
    table.effect(folder + "victory3.mp3",
        fanfare(SteelDrum, "D5 G5:2 B5 A5 G5 E5 G5:2 A5 F#5 A5 G5+B5:8", "G3+B4:6 C3+E4:3 D3+F#4:3 G2+D4+B4:8"));
}

void addNumberWords(SoundTable& table)
{
    // The loop variable is a std::string rather than a pointer, so that + can join it to the
    // literals. "Ten" gives the file Ten.mp3 and the spoken text "Ten."
    for (const std::string word :
        {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven"})
        table.voice("CommonSounds/zz_Games/" + word + ".mp3", spoken("en", word + '.'));
}

}

// The effects that more than one family of games plays.
void addEffectSounds(SoundTable& table)
{
    addFeedbackSounds(table);
    addNumberWords(table);

    table.effect("CommonSounds/Pop.mp3", pop(400));
    table.effect("CommonSounds/other sounds/BubbleBurst1.mp3", pop(560));
    table.effect("CommonSounds/other sounds/BubblesBoiling3.mp3", bubbling(7, 0.4));
    table.effect("CommonSounds/other sounds/ToungueClickUp.mp3", mix({click(1050), bubble(800).gain(0.4)}));
    table.effect("CommonSounds/other sounds/ToungueClickDown.mp3", mix({click(720), plop(380).gain(0.4)}));
    table.effect("CommonSounds/Sfx/Sfx pick.mp3", bubble(440));
    table.effect("CommonSounds/Sfx/SfxBeep3.mp3",
        tone({.seconds = 0.16, .pitch = {784}, .level = {1, 0.8, 0}, .harmonics = {1, 0.15}}));

    const std::string cleaning = "CommonSounds/Brushing&Cleaning/";
    table.effect(cleaning + "Short Cute Puppy Bark- Edited.mp3", bark(560));
    table.effect(cleaning + "Water shower.mp3", shower(2));
}

}
