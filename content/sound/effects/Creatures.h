/*
 * Declares functions that each return a finished Sound; those with a hertz parameter leave that
 * frequency to the caller, and laugh takes its vowel as text too.
 */
#pragma once

#include "sound/Sound.h"

// Stylised calls of animals and people.
namespace content::effects {

Sound moo();
Sound bark(double hertz);
Sound meow();
Sound quack();
Sound bleat(double hertz);
Sound oink();
Sound croak();
Sound roar(double hertz);
Sound buzz();
Sound crow();
Sound cluck();
Sound neigh();
Sound hoot();
Sound chirp(double hertz);
Sound elephantTrumpet();
Sound monkeyChatter();
Sound laugh(double hertz, const std::string& vowel);
Sound giggle();
Sound yay(double hertz);
Sound wooHoo(double hertz);
Sound uhOh();
Sound chew();
Sound gulp();

}
