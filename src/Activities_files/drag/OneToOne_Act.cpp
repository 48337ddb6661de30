/*
 * Collects the n containers at the start and lets offer() decide on each object given. A
 * container's frame is the only record of whether it is taken, so rewinding them at the start
 * frees them, and stepping one on in offer() fills it.
 */
#include "Activities_files/drag/OneToOne_Act.h"

#include "Activities_files/skeleton/DropRules.h"

namespace plinkwood {

void OneToOne_Act::start()
{
    GiveObjects::start();
    rewind(upperClipsContaining(scene(), "container"));
    for (int number = 1; number <= num(); ++number)
        m_containers.push_back(&scene().require(numbered("container_", number)));
}

void OneToOne_Act::onDown()
{
    GiveObjects::onDown();
    parkChild(scene(), "feedArrow");
}

bool OneToOne_Act::offer(Clip& object)
{
    object.gotoAndStop(1);
    auto isEmpty = [](const Clip& place) { return place.currentFrame() == 1; };
    // The judging gets the free container under the object, or null, along with the test for a
    // free place. An object with "objwrong" in its name is turned down after it, before any
    // container changes.
    Clip* container = placeJudged(object, m_containers, isEmpty, freeContainerUnder(object));
    if (!container || contains(object.name(), "objwrong"))
        return false;

    container->nextFrame();
    star().burstOn(*container);
    if (countGiven())
        praiseAndReportAfter(1500ms);
    feedback().right();
    return true;
}

Clip* OneToOne_Act::freeContainerUnder(const Clip& object) const
{
    // Filled containers are passed over, so an object lying across a filled "container_1" and a
    // free "container_2" yields the second. Among free ones the lowest number wins.
    for (Clip* container : m_containers) {
        if (container->currentFrame() == 1 && object.overlaps(*container))
            return container;
    }
    return nullptr;
}

}
