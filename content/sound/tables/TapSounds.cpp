/*
 * Adds the effects for tapping games, such as eggs, gifts and balloons, and one spoken English
 * line. Each is mixed from simple sounds and filed under its full path, whose spaces and spelling
 * are part of the key.
 */
#include "sound/tables/Tables.h"

namespace content {

using namespace effects;

void addTapSounds(SoundTable& table)
{
    table.effect("CommonSounds/SurpriseEgg/Dough Drop.mp3", mix({plop(170), puff().gain(0.25)}));
    // The knocks alternate in pitch and fall 0.16 seconds apart, at 0, 0.16, 0.32 and 0.48. The
    // rest of the 1.4 second loop is a pause.
    table.loop("CommonSounds/SurpriseEgg/Egg moving.mp3",
        mix({knock(430), knock(350).after(0.16)}).repeated(2, 0.32).looped(1.4));
    table.effect("CommonSounds/GiftBox/Tape 01.mp3", rip(0.45));
    table.effect("CommonSounds/GiftBox/Bandage Dressing.mp3", mix({rub(1500), rip(0.2).gain(0.5).after(0.4)}));
    table.effect("CommonSounds/TappingGameSounds/woodblock-slide-down-01.mp3",
        phrase(Instrument::Woodblock, "C5 A4 F4 D4 B3", 0.06).within(0.55));
    table.effect("CommonSounds/TappingGameSounds/Fall Platform.mp3",
        sequence({slideWhistle(900, 420, 0.25).gain(0.5), knock(220)}));
    table.effect("CommonSounds/Pop_And_Color/WATRImpt_WATER_Water_Balloon_Splash_on_Grass_x6Edited.mp3",
        mix({balloonPop().gain(0.7), splash().after(0.02)}));
    table.voice("CommonSounds/zz_Games/en/PopIt.mp3", spoken("en", "Pop it!", Manner::Delighted));
}

}
