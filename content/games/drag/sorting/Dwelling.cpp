#include "games/drag/sorting/Dwelling.h"

#include "vocabulary/Vocabulary.h"

namespace content::homes {

Art block(Rect const& box, Paint paint, double radius)
{
    return fill(roundedRect(box, radius), paint);
}

Art standing(char const* name, double side, Point foot)
{
    return picture(name, side).standingOn(foot);
}

}
