/*
 * Takes objects dropped on one container, shows their copies there and ends the game when enough
 * are given. `offer` tells its caller whether the object was taken.
 */
#include "Activities_files/drag/CollectAllObjectsInOne_Act.h"

namespace plinkwood {

namespace {

// A game of that many objects always sounds the chime.
constexpr int chimingCount = 3;
constexpr auto windChime = "CommonSounds/Sfx/SfxWindChime16.mp3";

}

void CollectAllObjectsInOne_Act::start()
{
    GiveObjects::start();
    // This hides the copies, and `offer` uses it unchecked, so it must exist before an object can
    // be dropped.
    m_copies.emplace(scope(), container());
    if (Clip* counter = container().find("CollectPlay")) {
        counter->gotoAndStop(1);
        rewind(container().clipsContaining("Copy"));
    }
    hideChild(scene(), "real");
}

bool CollectAllObjectsInOne_Act::offer(Clip& object)
{
    if (contains(object.name(), "wrong") || !object.overlaps(container()))
        return false;

    m_copies->reveal(object.name());
    star().burstAt(scene().require("_endPt").stagePosition());
    playRightSound();
    if (countGiven())
        end();
    return true;
}

void CollectAllObjectsInOne_Act::playRightSound()
{
    if (num() == chimingCount)
        playSound(windChime);
    else
        feedback().right();
}

void CollectAllObjectsInOne_Act::end()
{
    // The container makes way only if there is a `real` to replace it; otherwise it stays in view.
    if (scene().find("real"))
        container().hide();
    showFinale(scene());
    praiseAndReportAfter(3000ms);
}

}
