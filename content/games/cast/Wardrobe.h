#pragma once

#include "games/cast/Kid.h"

// Clothes that fit the child of "Kid.h".

namespace content::kid {

enum class Sleeves { Short, Long };

Garment shirt(Color, Sleeves = Sleeves::Long);
Garment stripedShirt(Color, Color stripes, Sleeves = Sleeves::Long);
// Buttoned up, with a collar and cuffs.
Garment jacket(Color, Color trim);
// Down to the knees, with lapels over what is worn beneath.
Garment coat(Color, Color beneath);
Garment vest(Color, Color trim);
Garment apron(Color);
Garment trousers(Color);
Garment shorts(Color);
Garment dungarees(Color);
Garment tutu(Color);
Garment shoes(Color, Color sole = palette::white);
Garment boots(Color);
Garment flippers(Color);
Garment cape(Color);
Garment wings(Color);
Garment airTanks(Color);
Garment neckerchief(Color);
Garment bowTie(Color);
Garment ruff(Color);
Garment medal();
Garment stethoscope();
// On a belt.
Garment tools(Color belt);
Garment satchel(Color);
// By its `grip`, a point of the picture's box from (0, 0) at the top left to (1, 1).
Garment holding(const Art& picture, Point grip);

// Details for `Garment::with`.
Art necktie(Color);
Art chestBadge(const Art& emblem);
Art chestPrint(const Art& emblem);
Art brightBands(Color);

}
