/*
 * Enters the sounds of buttons and alerts and the opening jingle into the table, each under its
 * file path. Every sound is composed in code from instrument phrases and small effects, which are
 * layered, delayed and weighted against each other. One public function enters them all, handing
 * the buttons to a helper.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;
using enum Instrument;

namespace {

void addButtonSounds(SoundTable& table)
{
    // A std::string, since + can't join two literals; the second prefix below extends this one, so
    // a change here moves both groups.
    const std::string plain = "CommonSounds/Plinkwood_UI_Sound/";
    table.effect(plain + "age selection.mp3", phrase(Marimba, "G5").within(0.35));
    table.effect(plain + "back button.mp3", phrase(Marimba, "G5 C5", 0.07).within(0.4));
    table.effect(plain + "corner selection.mp3", phrase(Kalimba, "E5 A5", 0.06).within(0.45));
    table.effect(plain + "parental age check.mp3", chime("G5 C6:3"));
    table.effect(plain + "sub selection button.mp3", phrase(Marimba, "C5 G5", 0.06).within(0.4));
    table.effect(plain + "train page play button.mp3", phrase(Marimba, "C5 E5 G5", 0.05).within(0.45));

    const std::string bubbly = plain + "Plinkwood - UI/";
    table.effect(bubbly + "Balloon Pop Shine 2.mp3", mix({balloonPop(), chime("E6 G6 C7:2").gain(0.5).after(0.05)}));
    table.effect(bubbly + "Bubble Click Select.mp3", mix({click(900).gain(0.6), bubble(560).after(0.04)}));
    table.effect(bubbly + "Bubble Pop Click 2.mp3", mix({pop(380), click(1100).gain(0.5).after(0.06)}));
    table.effect(bubbly + "Bubble Pop Select.mp3", mix({pop(440), bubble(660).gain(0.7).after(0.07)}));
    table.effect(
        bubbly + "Bubbly Button Click.mp3", mix({bubble(390), bubble(520).after(0.05), bubble(660).after(0.1)}));
    table.effect(bubbly + "Pop Tap Jump.mp3", mix({pop(330), slideWhistle(500, 950, 0.1).gain(0.4).after(0.02)}));

    // Lies outside both prefixes, so its path is written in full.
    table.effect("AppSounds/ButtonSound.mp3", mix({click(700), phrase(Marimba, "C6").within(0.25).gain(0.6)}));
}

Sound jingle()
{
    // All three parts share this step and last 12 steps, so they end together: the melody counts 1
    // + 1 + 1 + 2 + 1 + 6, the bells 6 + 6, the strings 3 + 3 + 6. At 0.13 each that is 1.56,
    // which fits in the 2 given below.
    constexpr double step = 0.13;
    return mix({
                   phrase(Marimba, "G4 C5 E5 G5:2 E5 C6:6", step),
                   phrase(Glockenspiel, "r:6 C6+G6:6", step).gain(0.45),
                   phrase(Pizzicato, "C3:3 G3:3 C3+E4+G4:6", step).gain(0.55),
               })
        .within(2);
}

}

void addAppSounds(SoundTable& table)
{
    addButtonSounds(table);
    table.effect("Vornhelm.mp3", jingle());
    table.effect("AlertSounds/number.mp3", click(1000));
    table.effect("AlertSounds/success.mp3", chime("C5 E5 G5 C6:4"));
    table.effect("AlertSounds/Boing Error.mp3", boing(130));
    table.blank("CommonSounds/y_activities/blank.mp3");
}

}
