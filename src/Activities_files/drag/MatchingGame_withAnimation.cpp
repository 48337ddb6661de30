/*
 * Treats the objects in the order of their numbers, one drop of the tool at a time. start() queues
 * them and arms the tool, and ToolScene calls useTool() for a drop on goal(), the front of the
 * queue. When the object's animation ends, askForNext() moves the indicator and the queue on
 * together, then arms the tool again or closes the game.
 */
#include "Activities_files/drag/MatchingGame_withAnimation.h"

namespace plinkwood {

namespace {

constexpr std::array finaleGames{"Cleaning_game15_Sheep", "Cleaning_game37_lion"};

}

void MatchingGame_withAnimation::start()
{
    if (isAmong(movieName(), finaleGames))
        scene().gotoAndStop(1);
    scene().require("handle").gotoAndStop(1);
    m_ObjScreen = &scene().require("objScreen");
    m_ObjScreen->gotoAndStop(1);
    for (int number = 0; number < scene().childCount(); ++number) {
        if (Clip* object = scene().find(numbered("obj_", number))) {
            object->gotoAndStop(1);
            m_objectsArr.push_back(object);
        }
    }
    armTool();
}

Clip* MatchingGame_withAnimation::goal() const
{
    // With an empty queue, or a front that the indicator does not ask for, a drop has no effect:
    // on frame 2 the front must be "obj_2".
    if (m_objectsArr.empty() || m_objectsArr.front()->name() != numbered("obj_", m_ObjScreen->currentFrame()))
        return nullptr;
    return m_objectsArr.front();
}

void MatchingGame_withAnimation::useTool(Clip& tool)
{
    Clip& object = *m_objectsArr.front();
    feedback().right();
    object.gotoAndStop(1);
    playToEnd(input(), object, [this, &object, &tool] {
        object.previousFrame();
        tool.show();
        askForNext();
    });
}

void MatchingGame_withAnimation::askForNext()
{
    m_ObjScreen->nextFrame();
    m_objectsArr.pop_front();
    if (++m_counter != num())
        armTool();
    else if (isAmong(movieName(), finaleGames))
        playFinale();
    else
        end();
}

void MatchingGame_withAnimation::playFinale()
{
    scene().gotoAndStop(2);
    playToEnd(input(), scene().require("finalMC"), [this] { end(); });
}

}
