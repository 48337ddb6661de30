/*
 * Fills rounded boxes and stands vocabulary pictures on a foot point, as pieces for drawing
 * dwellings.
 */
#include "games/drag/sorting/Dwelling.h"

#include "vocabulary/Vocabulary.h"

namespace content::homes {

Art block(const Rect& box, Paint paint, double radius)
{
    return fill(roundedRect(box, radius), paint);
}

Art standing(const char* name, double side, Point foot)
{
    return picture(name, side).standingOn(foot);
}

}
