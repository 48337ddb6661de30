/*
 * Registers the painting and grooming sounds, as loops for actions that go on and as single
 * effects for taps and one-off events.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;

void addPaintSounds(SoundTable& table)
{
    // The second stroke starts at 0.46, exactly half of the 0.92 loop, so the strokes stay evenly
    // spaced across the seam.
    table.loop("CommonSounds/Plinkwood_UI_Sound/Coloring.mp3", mix({rub(1900), rub(2200).after(0.46)}).looped(0.92));
    table.effect("CommonSounds/PixalArt/Tap.mp3", click(950));
    table.effect("CommonSounds/PixalArt/Toop.mp3", plop(420));
    table.effect("CommonSounds/GiftBox/Tap sound.mp3", knock(520));
    table.loop("CommonSounds/Sfx/SfxSwipeDryLeaves2.mp3", rustle(0.6));

    const std::string cleaning = "CommonSounds/Brushing&Cleaning/";
    table.loop(cleaning + "Bubble blast.mp3", mix({bubbling(16, 0.8), rub(2600).repeated(2, 0.44).gain(0.3)}));
    table.loop(cleaning + "Hair Dryer.mp3", hairDryer());
    table.effect(cleaning + "Aeroplane sound.mp3", engine({70, 105, 135, 140, 115, 95}, 2.4));
    table.effect(cleaning + "Sparkling Fairy Shimmer.mp3", sparkle());
}

}
