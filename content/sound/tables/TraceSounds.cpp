#include "sound/tables/Tables.h"

namespace content {

using namespace effects;

void addTraceSounds(SoundTable& table)
{
    table.effect("CommonSounds/Brushing&Cleaning/Cartoon Jump- 1st edited.mp3", boing(280).within(0.4));
    table.effect("CommonSounds/Sfx/SfxWindChime3.mp3", chime("B5 E6:3").within(0.6));
}

}
