#pragma once

#include "sound/Synth.h"

// Water, tools, vehicles and whatever else can be knocked, rubbed or poured.
namespace content::effects {

Sound knock(double hertz);
Sound crack();
Sound rustle(double seconds);
Sound rub(double hertz);
Sound rip(double seconds);
Sound puff();
Sound splash();
Sound pour(double seconds);
Sound shower(double seconds);
Sound slosh();
Sound hairDryer();
Sound carHorn();
Sound engine(const Curve& firingsPerSecond, double seconds);
Sound siren();
Sound trainWhistle();
Sound applause(double seconds);

}
