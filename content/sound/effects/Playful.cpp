/*
 * Builds short sounds from swept tones, bursts of noise and instrument phrases. Where a function
 * takes a single hertz, its other frequencies are multiples of it, so the sound keeps its shape
 * when moved up or down. Some sounds are parts of others: bubble of bubbling, plop of balloonPop
 * and sparkle of magic, so a change to one is heard in the rest.
 */
#include "sound/effects/Playful.h"

#include "sound/Music.h"
#include "sound/Synth.h"

namespace content::effects {

Sound click(double hertz)
{
    return mix({
        tone({.seconds = 0.07, .pitch = {hertz, hertz * 0.9}, .decay = 0.014, .harmonics = {1, 0, 0.15}}),
        noise({.seconds = 0.02, .centre = {hertz * 2}, .decay = 0.004}).gain(0.25),
    });
}

Sound bubble(double hertz)
{
    return tone({.seconds = 0.13, .pitch = {hertz, hertz * 1.7, hertz * 2.6}, .decay = 0.03});
}

// The pitch shoots up while the tone dies away: 500 Hz climbs through 1200 to 1400, with a faint
// tick of noise around 2000.
Sound pop(double hertz)
{
    return mix({
        tone({.seconds = 0.09, .pitch = {hertz, hertz * 2.4, hertz * 2.8}, .decay = 0.018}),
        noise({.seconds = 0.03, .centre = {hertz * 4}, .decay = 0.005}).gain(0.4),
    });
}

Sound plop(double hertz)
{
    return tone({.seconds = 0.18, .pitch = {hertz * 2, hertz, hertz * 0.7}, .decay = 0.05, .harmonics = {1, 0.25}});
}

Sound bubbling(int count, double seconds)
{
    return scatter(bubble(480), {.count = count, .seconds = seconds, .pitchSpread = 1.6});
}

// The plop underneath starts at twice its argument, so it falls from 380 Hz through 190 to 133.
Sound balloonPop()
{
    return mix(
        {noise({.seconds = 0.14, .centre = {1800, 700}, .sharpness = 0.6, .decay = 0.025}), plop(190).gain(0.5)});
}

Sound boing(double hertz)
{
    return tone({.seconds = 0.6,
        .pitch = {hertz, hertz * 1.6, hertz * 1.8, hertz * 1.9},
        .level = {1, 1, 0},
        .decay = 0.3,
        .harmonics = {1, 0.6, 0.35, 0.2, 0.1},
        .vibrato = {15, 0.13}});
}

// Slides up or down, depending on which of the two frequencies is the higher.
Sound slideWhistle(double fromHertz, double toHertz, double seconds)
{
    return tone({.seconds = seconds,
        .pitch = {fromHertz, toHertz},
        .level = {0.4, 1, 1, 0.8, 0},
        .harmonics = {1, 0.12, 0.06},
        .vibrato = {9, 0.012}});
}

Sound whoosh()
{
    return noise({.seconds = 0.5, .centre = {350, 900, 2200, 800}, .sharpness = 2, .level = {0.05, 0.6, 1, 0.3, 0}});
}

Sound sparkle()
{
    return phrase(Instrument::Glockenspiel, "G5 C6 E6 D6 G6 E6 A6 C7:3", 0.05).within(1.2);
}

Sound chime(const std::string& notes)
{
    return mix({phrase(Instrument::Celesta, notes, 0.07), phrase(Instrument::Glockenspiel, notes, 0.07).gain(0.5)})
        .within(1.1);
}

// Eight harp notes of 0.05 s come before the long C6, so the delay of 0.4 s brings the sparkle in
// just as that note is struck.
Sound magic()
{
    return mix({phrase(Instrument::Harp, "C4 E4 G4 A4 C5 E5 G5 A5 C6:6", 0.05), sparkle().gain(0.7).after(0.4)})
        .within(1.8);
}

Sound partyHorn()
{
    return tone({.seconds = 0.7,
        .pitch = {330, 440, 450, 450, 445, 370},
        .level = {0.5, 1, 1, 1, 0},
        .harmonics = {0.6, 0.8, 1, 0.8, 0.7, 0.5, 0.4, 0.3, 0.2},
        .flutter = {38, 0.35}});
}

}
