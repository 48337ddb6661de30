#pragma once

#include "sound/Sound.h"

// Pops, boings and chimes: the sounds of no real thing.
namespace content::effects {

Sound click(double hertz);
Sound bubble(double hertz);
Sound pop(double hertz);
Sound plop(double hertz);
Sound bubbling(int count, double seconds);
Sound balloonPop();
Sound boing(double hertz);
Sound slideWhistle(double fromHertz, double toHertz, double seconds);
Sound whoosh();
Sound sparkle();
Sound chime(const std::string& notes);
Sound magic();
Sound partyHorn();

}
