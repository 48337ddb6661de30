/*
 * Limits sorting to one draggable piece for each container, with its own stars, hand and timing.
 */
#include "Activities_files/drag/CollectObjectsSoring_Act.h"

namespace plinkwood {

void CollectObjectsSoring_Act::start()
{
    CollectObjects_Act::start();
    hand().root().show();
}

bool CollectObjectsSoring_Act::canBeDragged(const Clip& piece, const Clip& container) const
{
    // For "container1" only "container1t1" passes; the base still registers "container1t2" but
    // does not arm it.
    return piece.name() == container.name() + "t1";
}

void CollectObjectsSoring_Act::onDown()
{
    hand().root().hide();
}

void CollectObjectsSoring_Act::reward(Clip& container)
{
    star().burstAt(container.stagePosition());
}

void CollectObjectsSoring_Act::end()
{
    finish({.praiseAfter = 400ms, .reportAfter = 2400ms});
}

}
