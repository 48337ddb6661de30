/*
 * Holds the background music as written scores and registers each under its mp3 path. A small
 * function per tune returns what tune() makes of a groove, a tempo, instruments, a melody and
 * chords, and addMusicSounds calls each of them once. Melody lengths count in steps, r is a rest,
 * and bar lines divide the text. A bar holds 8 steps in Stroll, March and Calypso, and 6 in Waltz,
 * Jig and Lullaby. The chord list has one entry for each melody bar, so the two must grow or
 * shrink together.
 */
#include "sound/tables/Tables.h"

namespace content {

using enum Instrument;

namespace {

Sound menuTheme()
{
    // The melody is one string, since the compiler joins neighbouring literals without adding a
    // space. The bar line at the end of each piece is what keeps the last note of one apart from
    // the first note of the next.
    return tune({
        .groove = Groove::Stroll,
        .beatsPerMinute = 112,
        .lead = Marimba,
        .secondLead = Flute,
        .backing = Guitar,
        .melody = "E5 G5 G5:2 E5 G5 C6:2 | B5 A5 G5:2 D5:4 | C5 E5 E5:2 C5 E5 A5:2 | A5 G5 F5:2 C5:4 |"
                  "E5 G5 G5:2 E5 G5 C6:2 | D6 C6 A5:2 F5:2 A5:2 | G5:2 E5:2 F5:2 D5:2 | C5:6 r:2 |"
                  "A5:3 G5 F5:2 A5:2 | G5:3 F5 E5:2 G5:2 | F5:2 E5 F5 A5:2 F5:2 | D5:2 E5 F5 G5:4 |"
                  "E5 G5 G5:2 E5 G5 C6:2 | D6 C6 A5:2 F5:2 A5:2 | G5 A5 G5 E5 F5:2 D5:2 | C5:6 r:2",
        .chords = "C G Am F C F C/G7 C F C Dm G C F C/G7 C",
    });
}

// Traditional.
Sound frereJacques()
{
    // Eight bars, half as long as the other tunes, because each phrase is simply played twice. An
    // entry such as C7/F puts two chords into one bar: C6 D6 C6 Bb5 sounds over C7, then A5 F5
    // over F.
    return tune({
        .groove = Groove::Stroll,
        .beatsPerMinute = 108,
        .lead = MusicBox,
        .secondLead = Clarinet,
        .backing = Harp,
        .melody = "F5:2 G5:2 A5:2 F5:2 | F5:2 G5:2 A5:2 F5:2 | A5:2 Bb5:2 C6:4 | A5:2 Bb5:2 C6:4 |"
                  "C6 D6 C6 Bb5 A5:2 F5:2 | C6 D6 C6 Bb5 A5:2 F5:2 | F5:2 C5:2 F5:4 | F5:2 C5:2 F5:4",
        .chords = "F F F F C7/F C7/F F F",
    });
}

Sound ducklingParade()
{
    // One of three tunes that name a bass instrument; the others leave that field at its default.
    // Bar 8 closes the first half on G4, while the last bar ends an octave higher on G5.
    return tune({
        .groove = Groove::March,
        .beatsPerMinute = 116,
        .lead = Xylophone,
        .secondLead = Recorder,
        .backing = Pizzicato,
        .bass = Tuba,
        .melody = "G4 B4 D5:2 D5:2 B4:2 | C5 D5 E5:2 E5:4 | D5 E5 D5 B4 G4:2 B4:2 | A4:2 A4 B4 A4:4 |"
                  "G4 B4 D5:2 D5:2 B4:2 | C5 D5 E5:2 G5:4 | F#5 E5 D5 C5 B4:2 A4:2 | G4:4 r:4 |"
                  "E5:2 E5 F#5 G5:2 E5:2 | D5:2 B4:2 D5:4 | C5:2 C5 D5 E5:2 C5:2 | A4:2 F#5:2 D5:4 |"
                  "G4 B4 D5:2 D5:2 B4:2 | C5 D5 E5:2 G5:4 | F#5 E5 D5 E5 F#5:2 A5:2 | G5:4 r:4",
        .chords = "G C G D G C D7 G C G Am D G C D7 G",
    });
}

// Traditional, with a second half of our own.
Sound lavendersBlue()
{
    // The traditional part is the first two rows, bars 1 to 8, and the added half follows in bars
    // 9 to 16. Each half comes to rest on a D5 of 6 steps, a full bar.
    return tune({
        .groove = Groove::Waltz,
        .beatsPerMinute = 138,
        .lead = Celesta,
        .secondLead = Flute,
        .backing = Guitar,
        .melody = "D5:2 A5:2 A5:2 | A5:2 G5 F#5 E5 D5 | D5:2 B5:2 B5:2 | B5:6 |"
                  "D5:2 A5:2 A5:2 | A5:2 G5 F#5 E5 D5 | G5:2 F#5:2 E5:2 | D5:6 |"
                  "F#5:3 G5 A5:2 | D6:4 A5:2 | B5:3 A5 G5:2 | A5:6 |"
                  "G5:3 F#5 E5:2 | F#5:2 A5:2 D5:2 | E5:4 C#5:2 | D5:6",
        .chords = "D D G G D D A7 D D D G D Em D A7 D",
    });
}

Sound coconutShore()
{
    // The lilt comes from the lengths. A4 C5:2 F5 fills 4 steps, and the rest then falls on the
    // fifth, so the middle of the bar is left empty and the next note comes late. Other bars split
    // their 8 steps as 3, 3 and 2. Evening out these lengths would keep the bar full but lose the
    // rhythm.
    return tune({
        .groove = Groove::Calypso,
        .beatsPerMinute = 112,
        .lead = SteelDrum,
        .secondLead = Marimba,
        .backing = Guitar,
        .melody = "A4 C5:2 F5 r F5 A5:2 | G5 F5:2 D5 r D5 F5:2 | E5 G5:2 E5 r C5 D5 E5 | F5:3 C5:3 r:2 |"
                  "A4 C5:2 F5 r F5 A5:2 | Bb5 A5:2 F5 r D5 F5:2 | G5 E5:2 C5 r E5 G5:2 | F5:6 r:2 |"
                  "D5:3 F5:3 Bb5:2 | A5:3 F5:3 C5:2 | Bb4 D5:2 G5 r F5 D5:2 | E5:3 G5:3 r:2 |"
                  "A4 C5:2 F5 r F5 A5:2 | Bb5 A5:2 F5 r D5 F5:2 | G5 E5:2 C5 r D5 E5:2 | F5:6 r:2",
        .chords = "F Bb C F F Bb C7 F Bb F Gm C F Bb C7 F",
    });
}

// Traditional, with a second half of our own.
Sound mulberryBush()
{
    // A bar has 6 steps, as in the waltzes, but they fall into two groups of three, as in D6:2 B5
    // then G5:2 G5. The closing G5:5 r leaves one step of silence before any repeat.
    return tune({
        .groove = Groove::Jig,
        .beatsPerMinute = 138,
        .lead = Recorder,
        .secondLead = Xylophone,
        .backing = Harp,
        .melody = "G5 G5 G5 G5:2 B5 | D6:2 B5 G5:2 G5 | A5:2 A5 A5:2 G5 | F#5:2 E5 D5:3 |"
                  "G5 G5 G5 G5:2 B5 | D6:2 B5 G5:2 G5 | A5:2 A5 D5 E5 F#5 | G5:3 G5:3 |"
                  "E5:2 G5 C6:2 G5 | D5:2 G5 B5:3 | C6 B5 A5 E5:2 A5 | F#5:2 A5 D6:3 |"
                  "E6:2 C6 G5:2 C6 | D6:2 B5 G5:2 B5 | A5:2 F#5 D5 E5 F#5 | G5:5 r",
        .chords = "G G D D G G D7 G C G Am D C G D7 G",
    });
}

Sound raindrops()
{
    // The slowest of the tunes. Bar 15 shows how D/E divides: D5 F#5 A5 F#5 are notes of the D
    // chord, and G#5:2 B5:2 belong to E. A melody note moved across the middle of such a bar meets
    // the other chord.
    return tune({
        .groove = Groove::Stroll,
        .beatsPerMinute = 96,
        .lead = Kalimba,
        .secondLead = Vibraphone,
        .backing = ElectricPiano,
        .melody = "E5:2 C#5 E5 A5:2 E5:2 | F#5:2 E5 C#5 A4:4 | D5:2 F#5 A5 F#5:2 D5:2 | E5:3 C#5 B4:4 |"
                  "E5:2 C#5 E5 A5:2 B5:2 | C#6:2 B5 A5 F#5:4 | F#5 A5 F#5 D5 E5:2 B4:2 | A4:6 r:2 |"
                  "F#5:3 A5 F#5:2 D5:2 | E5:3 A5 E5:2 C#5:2 | D5 C#5 B4 D5 F#5:2 D5:2 | B4:2 E5:2 G#5:4 |"
                  "A5:2 E5 A5 C#6:2 A5:2 | F#5:2 A5 F#5 C#5:4 | D5 F#5 A5 F#5 G#5:2 B5:2 | A5:6 r:2",
        .chords = "A F#m D E A F#m D/E A D A Bm E A F#m D/E A",
    });
}

// Traditional.
Sound skipToMyLou()
{
    // The second half repeats the chords of the first and thins the melody: F#5 and D5 are struck
    // once for 4 steps where they were struck twice for 2. The last D5 is cut to 2 steps, with a
    // rest filling the bar.
    return tune({
        .groove = Groove::March,
        .beatsPerMinute = 120,
        .lead = Banjo,
        .secondLead = Ocarina,
        .backing = Guitar,
        .melody = "F#5:2 F#5:2 D5:2 D5:2 | F#5 F#5 F#5:2 A5:4 | E5:2 E5:2 C#5:2 C#5:2 | E5 E5 E5:2 G5:4 |"
                  "F#5:2 F#5:2 D5:2 D5:2 | F#5 F#5 F#5:2 A5:4 | E5:2 F#5 G5 F#5:2 E5:2 | D5:4 D5:4 |"
                  "F#5:4 D5:4 | F#5 F#5 F#5:2 A5:4 | E5:4 C#5:4 | E5 E5 E5:2 G5:4 |"
                  "F#5:4 D5:4 | F#5 F#5 F#5:2 A5:4 | E5:2 F#5 G5 F#5:2 E5:2 | D5:4 D5:2 r:2",
        .chords = "D D A7 A7 D D A7 D D D A7 A7 D D A7 D",
    });
}

Sound carousel()
{
    // The last bar is a lead-in rather than an ending. After a rest of 2 steps, D5 and Eb5 climb
    // to the F5 that opens the tune, so a repeat joins on without a stop.
    return tune({
        .groove = Groove::Waltz,
        .beatsPerMinute = 150,
        .lead = Accordion,
        .secondLead = Glockenspiel,
        .backing = Pizzicato,
        .bass = Tuba,
        .melody = "F5:4 D5:2 | Bb4:2 D5:2 F5:2 | G5:4 Eb5:2 | F5:6 |"
                  "Eb5:4 C5:2 | A4:2 C5:2 Eb5:2 | D5:3 Eb5 F5:2 | C5:6 |"
                  "F5:4 D5:2 | Bb4:2 D5:2 F5:2 | G5:2 A5:2 Bb5:2 | G5:6 |"
                  "F5:3 G5 F5:2 | Eb5:2 C5:2 A4:2 | Bb4:6 | r:2 D5:2 Eb5:2",
        .chords = "Bb Bb Eb Bb F7 F7 Bb F Bb Bb Eb Eb Bb F7 Bb Bb",
    });
}

// Traditional, with a second half of our own.
Sound rowYourBoat()
{
    // Bars 1 to 8 are the traditional round and bars 9 to 16 the added half. Bars 5 and 6 are runs
    // of six single steps, three to each pitch, which fill the bar just as two notes of 3 would.
    return tune({
        .groove = Groove::Jig,
        .beatsPerMinute = 126,
        .lead = Vibraphone,
        .secondLead = PanFlute,
        .backing = Guitar,
        .melody = "Eb5:3 Eb5:3 | Eb5:2 F5 G5:3 | G5:2 F5 G5:2 Ab5 | Bb5:6 |"
                  "Eb6 Eb6 Eb6 Bb5 Bb5 Bb5 | G5 G5 G5 Eb5 Eb5 Eb5 | Bb5:2 Ab5 G5:2 F5 | Eb5:6 |"
                  "C6:3 Ab5:2 C6 | Bb5:3 G5:3 | Ab5:2 G5 F5:2 Ab5 | G5:2 Ab5 Bb5:3 |"
                  "C6:3 Eb6:2 C6 | Bb5:3 G5:2 Eb5 | F5:2 G5 F5:2 D5 | Eb5:6",
        .chords = "Eb Eb Eb Eb Eb Cm Bb7 Eb Ab Eb Fm Eb Ab Eb Bb7 Eb",
    });
}

Sound tiptoe()
{
    // The single-step rests between notes make the tiptoeing. They count like notes: C5 r E5 r G5
    // F#5 G5:2 is 8 steps, and without the two rests the bar would be 2 short.
    return tune({
        .groove = Groove::March,
        .beatsPerMinute = 104,
        .lead = Pizzicato,
        .secondLead = Clarinet,
        .backing = Marimba,
        .bass = Bassoon,
        .melody = "C5 r E5 r G5 F#5 G5:2 | A5 r F5 r C5:4 | B4 r D5 r G5 F5 D5:2 | E5 D5 E5 G5 C5:4 |"
                  "C5 r E5 r G5 F#5 G5:2 | A5 r C6 r A5:2 F5:2 | G5 F5 E5 D5 B4:2 D5:2 | C5:2 G4:2 C5:2 r:2 |"
                  "A4 C5 E5:2 E5 D5 C5:2 | B4 E5 G5:2 G5:4 | A5 G5 F5 E5 D5:2 F5:2 | D5 r G5 r B4:4 |"
                  "C5 r E5 r G5 F#5 G5:2 | A5 r C6 r A5:2 F5:2 | G5 F5 E5 D5 B4:2 D5:2 | C5:2 G5:2 C5:2 r:2",
        .chords = "C F G7 C C F G7 C Am Em Dm G C F G7 C",
    });
}

Sound glitterWaltz()
{
    // Despite its name, this one uses the Lullaby groove, with bars of 6 steps. It stays on the E
    // chord for its last two bars, so the final E5:6 has a whole bar to fade.
    return tune({
        .groove = Groove::Lullaby,
        .beatsPerMinute = 120,
        .lead = MusicBox,
        .secondLead = Celesta,
        .backing = Harp,
        .melody = "G#5:2 B5:2 E6:2 | D#6:4 B5:2 | C#6:3 B5 A5:2 | B5:6 |"
                  "A5:2 C#6:2 A5:2 | G#5:3 F#5 E5:2 | F#5:2 A5:2 C#6:2 | B5:6 |"
                  "G#5:2 B5:2 E6:2 | E6:3 D#6 C#6:2 | A5:2 C#6:2 E6:2 | B5:4 G#5:2 |"
                  "A5:3 G#5 F#5:2 | D#5:2 F#5:2 B5:2 | G#5:3 F#5 E5:2 | E5:6",
        .chords = "E G#m A E A E F#m B E C#m A E F#m B7 E E",
    });
}

Sound pinkLemonade()
{
    // Most bars lean on a split of 3, 3 and 2 steps, as in B5:3 A5:3 G5:2. Am/D7 near the end fits
    // two chords into bar 15 before the last G.
    return tune({
        .groove = Groove::Calypso,
        .beatsPerMinute = 100,
        .lead = Vibraphone,
        .secondLead = Flute,
        .backing = ElectricPiano,
        .melody = "B5:3 A5:3 G5:2 | E5:3 G5:3 B5:2 | C6:3 B5:3 A5:2 | F#5:3 A5:3 r:2 |"
                  "B5:3 D6:3 B5:2 | G5 A5 B5 G5:3 E5:2 | E5 G5 A5:2 F#5 A5:3 | G5:6 r:2 |"
                  "E5 G5:2 C6:3 G5:2 | D5 F#5:2 B5:3 F#5:2 | E5 A5:2 C6:3 B5 A5 | A5:3 D6:3 r:2 |"
                  "B5:3 A5:3 G5:2 | E5:3 G5:3 B5:2 | C6 B5 A5:2 F#5 A5:3 | G5:6 r:2",
        .chords = "G Em Am D G Em C/D G C Bm Am D G Em Am/D7 G",
    });
}

}

void addMusicSounds(SoundTable& table)
{
    // The paths are the names by which the tunes are known, so reordering the functions above
    // changes nothing, while swapping two calls here would swap the music heard under those names.
    table.music("Instrumental/tumblekit main bg new.mp3", menuTheme());

    const std::string folder = "CommonSounds/y_activities/";
    table.music(folder + "Activities Tune 1.mp3", frereJacques());
    table.music(folder + "Activities Tune 2.mp3", ducklingParade());
    table.music(folder + "Activities Tune 3.mp3", lavendersBlue());
    table.music(folder + "Activities Tune 4.mp3", coconutShore());
    table.music(folder + "Activities Tune 5.mp3", mulberryBush());
    table.music(folder + "Activities Tune 6.mp3", raindrops());
    table.music(folder + "Activities Tune 7.mp3", skipToMyLou());
    table.music(folder + "Activities Tune 8.mp3", carousel());
    table.music(folder + "Activities Tune 9.mp3", rowYourBoat());
    table.music(folder + "Activities Tune 10.mp3", tiptoe());
    table.music(folder + "NailArt_bg1.mp3", glitterWaltz());
    table.music(folder + "NailArt_bg2.mp3", pinkLemonade());
}

}
