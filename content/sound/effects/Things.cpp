/*
 * Imitates water, tools and vehicles by layering tones, noise and scattered copies of small
 * sounds. Many functions first make one grain, such as a snap, leaf, bubble or click, and let
 * scatter spread it over a stretch of time with varied pitch. Where the length is a parameter, the
 * number of grains grows with it, so the texture stays equally dense. The grains and bodies of the
 * water sounds come partly from Playful.h, so changes there are heard here.
 */
#include "sound/effects/Things.h"

#include "sound/Music.h"
#include "sound/effects/Playful.h"

namespace content::effects {

Sound knock(double hertz)
{
    return mix({
        tone({.seconds = 0.16, .pitch = {hertz, hertz * 0.9}, .decay = 0.03}),
        noise({.seconds = 0.08, .centre = {hertz * 2.7}, .sharpness = 5, .decay = 0.015}).gain(0.7),
    });
}

Sound crack()
{
    const Sound snap = noise({.seconds = 0.05, .centre = {2300}, .sharpness = 2, .decay = 0.01});
    return mix({scatter(snap, {.count = 7, .seconds = 0.2, .pitchSpread = 1.5}), click(620).gain(0.5)});
}

// There are 36 leaves to the second, rounded down: half a second gets 18, and anything under a
// 36th of a second gets none.
Sound rustle(double seconds)
{
    const Sound leaf = noise({.seconds = 0.07, .centre = {3000}, .level = {0.3, 1, 0.3, 0}});
    return scatter(leaf, {.count = static_cast<int>(seconds * 36), .seconds = seconds, .pitchSpread = 1.7});
}

Sound rub(double hertz)
{
    const Sound stroke = noise({.seconds = 0.24,
        .centre = {hertz * 0.8, hertz * 1.2, hertz},
        .sharpness = 1.4,
        .level = {0.1, 1, 0.7, 0},
        .flutter = {55, 0.3}});
    // The return stroke is lower and softer. It sets in at 0.22 s, just before the first stroke
    // ends at 0.24 s, so that the two join without a gap.
    return mix({stroke, stroke.pitched(0.85).gain(0.8).after(0.22)});
}

Sound rip(double seconds)
{
    return noise({.seconds = seconds,
        .centre = {1100, 1700, 3000},
        .sharpness = 1.6,
        .level = {0.4, 0.8, 1, 1, 0},
        .flutter = {75, 0.85}});
}

Sound puff()
{
    return noise({.seconds = 0.3, .centre = {1400, 600}, .sharpness = 0.8, .level = {0.3, 1, 0.4, 0.15, 0}});
}

// The bubbles wait 0.08 s for the impact, and their 0.45 s then end at 0.53 s, inside the 0.55 s
// of the noise.
Sound splash()
{
    return mix({
        plop(170).gain(0.5),
        noise({.seconds = 0.55, .centre = {1200, 2600, 2000}, .sharpness = 0.7, .level = {1, 1, 0}, .decay = 0.2}),
        scatter(bubble(900), {.count = 9, .seconds = 0.45, .pitchSpread = 1.7}).gain(0.3).after(0.08),
    });
}

// The bubbles get 0.1 s less than the stream, so that the last ones do not outlast it by much: a
// pour of 2 s has 72 bubbles spread over 1.9 s.
Sound pour(double seconds)
{
    return mix({
        noise({.seconds = seconds, .centre = {700, 1500}, .sharpness = 2, .level = {0.4, 1, 1, 1, 1, 0}}).gain(0.45),
        scatter(bubble(620), {.count = static_cast<int>(seconds * 36), .seconds = seconds - 0.1, .pitchSpread = 1.9}),
    });
}

Sound shower(double seconds)
{
    return mix({
        noise({.seconds = seconds, .centre = {3200}, .sharpness = 0.6, .level = {0.3, 1, 1, 1, 1, 1, 1, 1, 0.1}}),
        scatter(click(1900), {.count = static_cast<int>(seconds * 40), .seconds = seconds - 0.05, .pitchSpread = 1.7})
            .gain(0.35),
    });
}

Sound slosh()
{
    return mix({
        noise({.seconds = 0.7, .centre = {450, 1100, 600}, .sharpness = 3, .level = {0.15, 1, 0.5, 0}}),
        scatter(bubble(330), {.count = 6, .seconds = 0.55, .pitchSpread = 1.5}).gain(0.5),
    });
}

Sound hairDryer()
{
    // Air and motor share this curve, so that they start and stop as one machine.
    const Curve level{0.5, 1, 1, 1, 1, 1, 1, 0.5};
    return mix({
        noise({.seconds = 1.5, .centre = {1300}, .sharpness = 0.6, .level = level}),
        tone({.seconds = 1.5, .pitch = {310}, .level = level, .harmonics = {1, 0.5, 0.3, 0.4}}).gain(0.18),
    });
}

Sound carHorn()
{
    const auto reed = [](double hertz) {
        return tone({.seconds = 0.19, .pitch = {hertz}, .harmonics = {1, 0.8, 0.7, 0.45, 0.3, 0.2, 0.1}});
    };
    return mix({reed(392), reed(494)}).repeated(2, 0.27);
}

Sound engine(const Curve& firingsPerSecond, double seconds)
{
    const Curve level{0.3, 0.9, 1, 1, 0.6, 0};
    // The engine is made with the voice synthesiser: each firing takes the place of a pulse of the
    // throat, so the curve of firings is passed on as the pitch.
    return mix({
        call({.seconds = seconds,
            .pitch = firingsPerSecond,
            .vowels = "uoau",
            .throat = 0.85,
            .level = level,
            .flutter = {24, 0.5},
            .roughness = 0.25}),
        noise({.seconds = seconds, .centre = {500, 900, 450}, .level = level}).gain(0.3),
    });
}

Sound siren()
{
    const auto note = [](double hertz) {
        return tone({.seconds = 0.36, .pitch = {hertz}, .harmonics = {1, 0.2, 0.35, 0.1, 0.12}});
    };
    return sequence({note(784), note(587), note(784), note(587)});
}

Sound trainWhistle()
{
    const auto toot = [](double seconds) {
        const Curve level{0.3, 1, 1, 0.9, 0};
        std::vector<Sound> pipes{noise({.seconds = seconds, .centre = {1600}, .level = level}).gain(0.6)};
        for (double hertz : {523.0, 622.0, 784.0}) {
            // Each pipe starts 5 % flat, settles, and sags by 2 % at the end: the lowest goes from
            // 497 Hz to 523 and down to 513. All three bend alike, so the chord stays in tune with
            // itself.
            pipes.push_back(tone({.seconds = seconds,
                .pitch = {hertz * 0.95, hertz, hertz, hertz, hertz * 0.98},
                .level = level,
                .harmonics = {1, 0.15, 0.2}}));
        }
        return mix(pipes);
    };
    return sequence({toot(0.3), toot(0.75)}, 0.06);
}

Sound applause(double seconds)
{
    return phrase(Instrument::Applause, "C4", seconds).within(seconds + 0.3);
}

}
