/*
 * Replays a container's `obj` at each step, and looks in every frame whether the first container's
 * has ended.
 */
#include "Activities_files/drag/CollectObjects_Act1.h"

namespace plinkwood {

void CollectObjects_Act1::start()
{
    CollectObjects_Act::start();
    if (!containers().empty())
        scope().everyFrame([this] { onEnter(); });
}

void CollectObjects_Act1::onStepped(Clip& container)
{
    container.require("obj").gotoAndPlay(1);
}

void CollectObjects_Act1::onEnter()
{
    stopChildAtEnd(*containers().front(), "obj");
}

}
