/*
 * Builds the noises of animals and people from fixed recipes for the synthesiser. Throaty sounds
 * use `call`, where pitch, vowels and level each spread over the same length, while buzzes, hoots,
 * chirps and gulps use `tone`. Longer patterns are put together from short syllables. Functions
 * that take a pitch in hertz multiply their whole pitch curve by it, so one recipe serves for high
 * and low voices.
 */
#include "sound/effects/Creatures.h"

#include "sound/Synth.h"

namespace content::effects {

// The curves need not have equal lengths: six pitches come 0.25 s apart and seven vowels about
// 0.21 s apart. The doubled "m" keeps the mouth closed for the first sixth of the sound.
Sound moo()
{
    return call({.seconds = 1.25,
        .pitch = {105, 128, 150, 148, 140, 108},
        .vowels = "mmuoouu",
        .throat = 0.9,
        .level = {0.25, 0.5, 1, 1, 0.8, 0},
        .roughness = 0.1});
}

// The throat follows the pitch, so that a higher bark also sounds like a smaller dog: 300 Hz gives
// 1.15 and 600 Hz gives 1.45.
Sound bark(double hertz)
{
    return call({.seconds = 0.17,
                    .pitch = {hertz * 0.8, hertz * 1.2, hertz, hertz * 0.6},
                    .vowels = "uaou",
                    .throat = 0.85 + hertz / 1000,
                    .level = {0.4, 1, 0.6, 0},
                    .roughness = 0.5,
                    .breath = 0.25})
        .repeated(2, 0.26);
}

Sound meow()
{
    return call({.seconds = 0.8,
        .pitch = {520, 720, 760, 680, 480},
        .vowels = "mieaaou",
        .throat = 1.55,
        .vibrato = {7, 0.01}});
}

// The flutter halves the level 65 times a second, which is heard as a rattle and not as separate
// beats.
Sound quack()
{
    return call({.seconds = 0.2,
                    .pitch = {250, 270, 235, 195},
                    .vowels = "oeaa",
                    .throat = 1.6,
                    .flutter = {65, 0.5},
                    .roughness = 0.35})
        .repeated(2, 0.28);
}

// Vibrato and flutter share one rate, so pitch and level shake in step; change them together. The
// level dips to 0.35 in each cycle.
Sound bleat(double hertz)
{
    return call({.seconds = 0.9,
        .pitch = {hertz * 0.9, hertz * 1.05, hertz, hertz * 0.92},
        .vowels = "meeeaeeaa",
        .throat = 1.25,
        .vibrato = {10, 0.05},
        .flutter = {10, 0.65},
        .roughness = 0.2});
}

Sound oink()
{
    return call({.seconds = 0.24,
                    .pitch = {115, 170, 240, 180},
                    .vowels = "ooeim",
                    .throat = 1.1,
                    .flutter = {42, 0.8},
                    .roughness = 0.8,
                    .breath = 0.15})
        .repeated(2, 0.33);
}

// A flutter of depth 1 falls to silence 36 times a second, which cuts the longer syllable into
// about seven pulses.
Sound croak()
{
    const auto syllable = [](double seconds, const Curve& pitch, const char* vowels) {
        return call({.seconds = seconds, .pitch = pitch, .vowels = vowels, .flutter = {36, 1}, .roughness = 0.3});
    };
    return sequence({syllable(0.2, {150, 190}, "oe"), syllable(0.12, {210, 260}, "ei")}, 0.04).repeated(2, 0.55);
}

// With 100 Hz the pitch climbs from 70 to 130 and sinks to 60. Full roughness makes it waver the
// most of the calls here.
Sound roar(double hertz)
{
    return call({.seconds = 1.2,
        .pitch = {hertz * 0.7, hertz * 1.3, hertz * 1.15, hertz * 0.9, hertz * 0.6},
        .vowels = "uaaou",
        .throat = 0.8,
        .flutter = {27, 0.55},
        .roughness = 1,
        .breath = 0.35});
}

// The second harmonic is stronger than the first, which makes the tone reedy, and the uneven
// pitches and levels keep it from sounding like a machine.
Sound buzz()
{
    return tone({.seconds = 1.2,
        .pitch = {205, 235, 215, 250, 210},
        .level = {0.15, 0.8, 0.6, 1, 0.6, 0},
        .harmonics = {0.7, 1, 0.7, 0.7, 0.5, 0.45, 0.4, 0.3, 0.3, 0.25, 0.2, 0.2, 0.15, 0.1},
        .vibrato = {11, 0.015}});
}

// Four short syllables climb to the long last one, which peaks at 770 Hz and then falls away.
Sound crow()
{
    const auto syllable = [](double seconds, const Curve& pitch, const char* vowels) {
        return call({.seconds = seconds, .pitch = pitch, .vowels = vowels, .throat = 1.7, .roughness = 0.18});
    };
    return sequence({syllable(0.14, {480, 540}, "oa"), syllable(0.11, {560, 600}, "a"), syllable(0.2, {640, 700}, "uo"),
                        syllable(0.11, {600, 560}, "o"), syllable(0.75, {690, 770, 760, 720, 540}, "oaoou")},
        0.025);
}

Sound cluck()
{
    const Sound peck = call({.seconds = 0.08, .pitch = {400, 310}, .vowels = "oa", .throat = 1.4, .roughness = 0.3});
    const Sound squawk
        = call({.seconds = 0.3, .pitch = {420, 700, 680, 600}, .vowels = "oaa", .throat = 1.5, .roughness = 0.25});
    return sequence({peck.repeated(3, 0.17), squawk}, 0.08);
}

// The snort starts at 1.1 s, just as the call ends, so the two numbers must change together. It
// needs the gain because every synthesised sound is scaled to full peak, however soft it is meant
// to be.
Sound neigh()
{
    return mix({
        call({.seconds = 1.1,
            .pitch = {650, 1050, 920, 720, 520, 360},
            .vowels = "iieea",
            .throat = 1.25,
            .vibrato = {12, 0.1},
            .flutter = {12, 0.6},
            .roughness = 0.2}),
        noise({.seconds = 0.35, .centre = {600, 350}, .level = {0.4, 1, 0}, .flutter = {28, 0.9}}).gain(0.5).after(1.1),
    });
}

// With a second harmonic of only a tenth, the tone is nearly pure.
Sound hoot()
{
    const auto syllable = [](double seconds) {
        return tone(
            {.seconds = seconds, .pitch = {370, 410, 395, 350}, .level = {0.1, 1, 0.8, 0}, .harmonics = {1, 0.1}});
    };
    return sequence({syllable(0.25), syllable(0.55)}, 0.12);
}

Sound chirp(double hertz)
{
    return tone({.seconds = 0.1, .pitch = {hertz * 0.75, hertz * 1.2, hertz * 0.9}, .level = {0.2, 1, 0}})
        .repeated(3, 0.16);
}

Sound elephantTrumpet()
{
    return call({.seconds = 1,
        .pitch = {330, 540, 580, 570, 470},
        .vowels = "aee",
        .throat = 1.5,
        .flutter = {33, 0.4},
        .roughness = 0.25});
}

Sound monkeyChatter()
{
    const Sound low = call({.seconds = 0.16, .pitch = {330, 450}, .vowels = "u", .throat = 1.4, .breath = 0.15});
    const Sound high
        = call({.seconds = 0.17, .pitch = {620, 880, 720}, .vowels = "a", .throat = 1.5, .roughness = 0.2});
    return sequence({low.repeated(2, 0.22), high.repeated(3, 0.21)}, 0.06);
}

// Each syllable falls a little, and the steps lift the second syllable and let the last sink below
// the first. With 520 Hz the second goes from about 650 to 565 Hz. `vowel` may hold several
// letters, which are glided through within every syllable, but not none.
Sound laugh(double hertz, const std::string& vowel)
{
    std::vector<Sound> syllables;
    for (double step : {1.0, 1.18, 1.1, 1.0, 0.9}) {
        syllables.push_back(call({.seconds = 0.11,
            .pitch = {hertz * step * 1.06, hertz * step * 0.92},
            .vowels = vowel,
            .throat = 0.85 + hertz / 900,
            .level = {0.2, 1, 0.6, 0},
            .breath = 0.25}));
    }
    return sequence(syllables, 0.045);
}

Sound giggle()
{
    return laugh(520, "ie");
}

Sound yay(double hertz)
{
    return call({.seconds = 0.75,
        .pitch = {hertz, hertz * 1.35, hertz * 1.4, hertz * 1.3, hertz * 1.05},
        .vowels = "ieeei",
        .throat = 1.35,
        .vibrato = {6, 0.015}});
}

// The second syllable starts above the end of the first: with 300 Hz the first rises from 240 to
// 360, and the second goes from 450 up to 495 and down to 330.
Sound wooHoo(double hertz)
{
    return sequence(
        {
            call({.seconds = 0.24, .pitch = {hertz * 0.8, hertz * 1.2}, .vowels = "uo", .throat = 1.3}),
            call({.seconds = 0.5, .pitch = {hertz * 1.5, hertz * 1.65, hertz * 1.1}, .vowels = "ou", .throat = 1.3}),
        },
        0.04);
}

// The drop from 335 to 280 Hz between the syllables is what makes it recognisable.
Sound uhOh()
{
    return sequence(
        {
            call({.seconds = 0.16, .pitch = {325, 335}, .vowels = "a", .throat = 1.12}),
            call({.seconds = 0.36, .pitch = {280, 272, 255}, .vowels = "oou", .throat = 1.15}),
        },
        0.08);
}

// Five crumbs crackle over a half-loud hum that ends with the mouth closed. They are scattered
// once, before the repeat, so all three bites have the same pattern.
Sound chew()
{
    const Sound crumb = noise({.seconds = 0.04, .centre = {1700}, .sharpness = 1.5, .decay = 0.012});
    const Sound hum = call({.seconds = 0.17, .pitch = {260, 220}, .vowels = "oam", .throat = 1.25});
    return mix({scatter(crumb, {.count = 5, .seconds = 0.09}), hum.gain(0.5).after(0.04)}).repeated(3, 0.27);
}

// The pitch drops to 170 Hz and then springs up to 520, like a bubble going down.
Sound gulp()
{
    return tone({.seconds = 0.22, .pitch = {330, 170, 260, 520}, .level = {0.6, 1, 0.8, 0}, .harmonics = {1, 0.4}});
}

}
