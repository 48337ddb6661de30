/*
 * Writes five melodies as text, has tune turn each into music, and adds them to the sound table as
 * the background music of the piano's scenes. A note is a name and octave with its length after a
 * colon, or one unit if none is given, and "|" parts the bars. Chords hold one entry per bar, so a
 * change to the number of bars in a melody needs the same change in its chords.
 */
#include "sound/tables/Tables.h"

// The tunes of the piano's scenes. All are in C, like the keys, so that whatever the child plays fits.

namespace content {

using enum Instrument;

namespace {

Sound twinkleTwinkle()
{
    // A bar is eight units, as in A5:2 A5:2 G5:4. A slash in the chords shares a bar between two:
    // F/C puts F under the two A5 notes and C under the G5.
    const std::string verse = "C5:2 C5:2 G5:2 G5:2 | A5:2 A5:2 G5:4 | F5:2 F5:2 E5:2 E5:2 | D5:2 D5:2 C5:4";
    // Ends with a bar line, so the next part can follow directly, while verse needs one added. The
    // parts make 4 + 2 + 2 + 4 = 12 bars, for twelve chord entries.
    const std::string middle = "G5:2 G5:2 F5:2 F5:2 | E5:2 E5:2 D5:4 |";
    return tune({
        .groove = Groove::Stroll,
        .beatsPerMinute = 100,
        .lead = MusicBox,
        .secondLead = Celesta,
        .backing = Harp,
        .melody = verse + " | " + middle + middle + verse,
        .chords = "C F/C F/C G7/C C/F C/G C/F C/G C F/C F/C G7/C",
    });
}

// Our own; the other four are traditional.
Sound busRide()
{
    return tune({
        .groove = Groove::March,
        .beatsPerMinute = 124,
        .lead = Clarinet,
        .secondLead = Xylophone,
        .backing = Accordion,
        .bass = Tuba,
        .melody = "C5 C5 E5 G5 C6:2 G5:2 | A5 A5 F5 A5 G5:4 | F5 F5 D5 F5 E5:2 C5:2 | D5 E5 F5 D5 G5:4 |"
                  "C5 C5 E5 G5 C6:2 G5:2 | A5 A5 B5 C6 G5:4 | F5 E5 D5 F5 E5:2 D5:2 | C5:2 G4:2 C5:2 r:2",
        .chords = "C F/C G7/C G C F/C Dm/G7 C",
    });
}

Sound humptyDumpty()
{
    // Bars of the jig add up to six units, not eight: C5:2 E5 D5:2 F5 is 2 + 1 + 2 + 1.
    return tune({
        .groove = Groove::Jig,
        .beatsPerMinute = 132,
        .lead = Recorder,
        .secondLead = Glockenspiel,
        .backing = Pizzicato,
        .melody = "C5:2 E5 D5:2 F5 | E5 G5 B5 C6:3 | C5:2 E5 D5:2 F5 | E5 C5 G4 D5:3 |"
                  "E5 E5 G5 F5 F5 A5 | G5 A5 B5 C6:3 | E6 E6 C6 F6 F6 E6 | D6 C6 B5 C6:3",
        .chords = "C/G7 C C/G7 C/G C/F G7/C C/F G7/C",
    });
}

Sound oldMacDonald()
{
    // The G4:2 at the end fills the last bar to eight units and leads into the C5 that follows.
    const std::string refrain = "C5:2 C5:2 C5:2 G4:2 | A4:2 A4:2 G4:4 | E5:2 E5:2 D5:2 D5:2 | C5:6 G4:2";
    return tune({
        .groove = Groove::March,
        .beatsPerMinute = 138,
        .lead = Banjo,
        .secondLead = Violin,
        .backing = Guitar,
        .melody = refrain + " | " + refrain
            + " | C5:2 C5:2 C5:2 G4 G4 | C5:2 C5:2 C5:4 | C5 C5 C5:2 C5 C5 C5:2 | C5 C5 C5 C5 C5:2 C5:2 | " + refrain,
        .chords = "C F/C C/G7 C C F/C C/G7 C C C C C C F/C C/G7 C",
    });
}

Sound jingleBells()
{
    const std::string start = "E5:2 E5:2 E5:4 | E5:2 E5:2 E5:4 | E5:2 G5:2 C5:3 D5 | E5:8 |"
                              "F5:2 F5:2 F5:3 F5 | F5:2 E5:2 E5:2 E5 E5 |";
    return tune({
        .groove = Groove::March,
        .beatsPerMinute = 156,
        .lead = Glockenspiel,
        .secondLead = Flute,
        .backing = Pizzicato,
        .melody = start + "E5:2 D5:2 D5:2 E5:2 | D5:4 G5:4 |" + start + "G5:2 G5:2 F5:2 D5:2 | C5:6 r:2",
        .chords = "C C C C F C G G7 C C C C F C G7 C",
    });
}

}

void addPianoTunes(SoundTable& table)
{
    // The game plays its tunes turned down.
    constexpr double tuneVolume = 0.2;
    // The place in the list decides the file: the first tune becomes music2.mp3 and the fifth
    // music6.mp3. Reordering the list gives the scenes other tunes.
    int scene = 2;
    for (const auto& music : {twinkleTwinkle(), busRide(), humptyDumpty(), oldMacDonald(), jingleBells()}) {
        table.add("CommonSounds/PianoGame/BackgroundMusic/newmusic/music" + std::to_string(scene++) + ".mp3",
            SoundKind::Music, music, tuneVolume);
    }
}

}
