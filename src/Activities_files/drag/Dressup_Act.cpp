/*
 * Sets up the panel, shows one drag as a hint, and then counts drops on the character. Two counts
 * run side by side: `m_totalCount` ends the game at n, while `m_setCount` opens the next set and
 * starts again at zero. After the last drop the panel slides away and checkGameOver() brings the
 * finale.
 */
#include "Activities_files/drag/Dressup_Act.h"

#include "Activities_files/skeleton/CarnivalGame.h"
#include "Activities_files/skeleton/CommonSounds.h"

namespace plinkwood {

namespace {

constexpr double wideScreenRatio = 1.5;
// Stage units a frame.
constexpr double panelSpeed = 5;
// In widths of the panel: how much of it lies left of `rightMark` on a wide screen, and where its sets lie.
constexpr double panelInset = 0.99;
constexpr double setPlace = 0.5;
constexpr double carnivalSetPlace = 0.55;
// As in "obj1".
constexpr std::size_t itemNameLength = 4;
constexpr Millis finaleDelay = 800ms;

}

void Dressup_Act::start()
{
    if (contains(movieName(), "Carnival-games_01(dressup)"))
        showNextCarnivalLook();
    setGame();
    startTutorial();
}

void Dressup_Act::showNextCarnivalLook()
{
    int last = carnivalGame::storedNumber().value_or(0);
    // Steps to the next look at each start: nothing stored gives 1, a stored 2 gives 3, and the
    // highest, or a number out of range, goes back to 1.
    int look = last >= 1 && last < carnivalGame::highest ? last + 1 : 1;
    carnivalGame::store(look);
    scene().gotoAndStop(look);
}

void Dressup_Act::setGame()
{
    Clip& panel = scene().require("back_panel");
    panel.gotoAndStop(1);
    // Must come before the sets are laid out, as they take their place from the panel. With the
    // mark at 1000 and a panel 200 wide, x becomes 802.
    if (width() / height() > wideScreenRatio)
        panel.setX(scene().require("rightMark").x() - panelInset * panel.width());

    double place = contains(movieName(), "Carnival") ? carnivalSetPlace : setPlace;
    m_sets = scene().clipsContaining("set_");
    for (Clip* set : m_sets) {
        set->setPosition(panel.position() + Point{panel.width(), panel.height()} * place);
        set->setVisible(set == m_sets.front());
        for (Clip* item : set->clipsContaining("obj")) {
            item->gotoAndStop(1);
            m_drag.arm(*item);
        }
    }
    m_copies.emplace(scope(), scene().require("container"));
    hideChild(scene(), "real");
}

void Dressup_Act::startTutorial()
{
    auto items = scene().require("set_1").clipsContaining("obj");
    if (items.empty())
        return;
    Clip& item = *items.front();
    Clip& container = scene().require("container");
    // An item such as "obj1_hat" leads to "obj1Copy".
    Clip& copy = container.require(item.name().substr(0, itemNameLength) + "Copy");
    // The copy's position is in the container's coordinates, and half its size is added to reach
    // its middle.
    Point goal = container.toStage(copy.position() + Point{copy.width(), copy.height()} * 0.5);

    hand().show();
    hand().pointer().show();
    m_hint = showTheWay(scope(), hand().pointer(), item.stagePosition(), goal, 1s);
}

void Dressup_Act::onDown()
{
    hand().hide();
    hand().pointer().hide();
    m_hint.cancel();
}

void Dressup_Act::onUp(Clip& item)
{
    if (!item.overlaps(scene().require("container"))) {
        feedback().wrong();
        item.gotoAndStop(1);
        m_drag.restorePosition();
        return;
    }
    item.hide();
    m_copies->reveal(item.name());
    feedback().right();
    if (++m_totalCount == num())
        end();
    else
        advanceSets();
}

void Dressup_Act::advanceSets()
{
    // childCount() counts everything in the set, so a child that is no item would keep the next
    // set from opening. After the last set there is nothing to open.
    if (++m_setCount < m_sets[m_shownSet]->childCount() || m_shownSet + 1 == m_sets.size())
        return;
    m_sets[++m_shownSet]->show();
    m_setCount = 0;
}

void Dressup_Act::end()
{
    // These times run from the last drop, and the finale starts at 800 ms: praise comes at 1200 ms
    // and the report at 3200 ms.
    finish({.praiseAfter = finaleDelay + 400ms, .reportAfter = finaleDelay + 2400ms});
    if (movieName() == "Petcare_game09_DressUp_game")
        playEffect(puppyBark);
    scope().everyFrame([&panel = scene().require("back_panel")] { panel.moveBy({panelSpeed, 0}); });
    scope().after(finaleDelay, [this] { checkGameOver(); });
}

void Dressup_Act::checkGameOver()
{
    // Comes before final(), which it would otherwise cut.
    stopAllSounds();
    if (scene().find("real")) {
        hideChild(scene(), "container");
        feedback().final();
    }
    showFinale(scene());
}

}
