/*
 * Mixes three strips, plays the scene's intro and then lets the strips be dragged until each is
 * back at its home. While a strip is held, m_slot is the free place: onDown sets it, onMove trades
 * it with strips that are passed, and onUp snaps the held strip into it. Homes are recorded before
 * the mixing, and all places are copies of them.
 */
#include "Activities_files/puzzle/SlidingPuzzle_Act.h"

#include "Activities_files/skeleton/CommonSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace plinkwood {

namespace {

constexpr int stripCount = 3;
constexpr auto dropSound = "CommonSounds/other sounds/ToungueClickUp.mp3";

}

void SlidingPuzzle_Act::start()
{
    hand().root().hide();
    scene().gotoAndStop(1);
    m_mode = modeOfGame();

    for (int number = 1; number <= stripCount; ++number) {
        Clip& strip = scene().require("obj").require(numbered("o", number));
        strip.show();
        m_strips.push_back({&strip, strip.x()});
    }
    if (m_mode == Mode::Free)
        placeAll();
    else
        startingPlacement();
    playToEnd(scope(), scene(), [this] { startGame(); });
}

SlidingPuzzle_Act::Mode SlidingPuzzle_Act::modeOfGame() const
{
    // The tutorial takes precedence over the label, which is read on frame 1, where start has just
    // put the scene.
    if (setup().tutorialStart == 0)
        return Mode::Tutorial;
    return scene().label() == "fixHandPos" ? Mode::FixedStart : Mode::Free;
}

void SlidingPuzzle_Act::startingPlacement()
{
    m_strips[0].clip->setX(m_strips[1].home);
    m_strips[1].clip->setX(m_strips[0].home);
}

void SlidingPuzzle_Act::placeAll()
{
    std::array<int, stripCount> places{0, 1, 2};
    // The places start sorted, so this shuffles at least once and never leaves the puzzle solved.
    // Places {2, 0, 1} put "o1" at the third home, "o2" at the first and "o3" at the second.
    while (std::ranges::is_sorted(places))
        random().shuffle(places);
    for (int index = 0; index < stripCount; ++index)
        m_strips[index].clip->setX(m_strips[places[index]].home);
}

void SlidingPuzzle_Act::startGame()
{
    scene().gotoAndStop(1);
    hand().root().setVisible(m_mode != Mode::Free);
    scene().require("real").hide();
    scene().require("outline").show();

    Clip& first = *m_strips.front().clip;
    m_drag.emplace(*this,
        PieceDrag::Rules{
            .look = PieceDrag::Look::Unchanged,
            .drag = {.bounds = Rect{0, 0, stripCount * first.width(), 0}},
            .onPress = [this](Clip&) { onDown(); },
            .onMove = [this](Clip& held) { onMove(held); },
            .onRelease = [this](Clip& held) { onUp(held); },
        });
    for (const Strip& strip : m_strips) {
        if (m_mode != Mode::Tutorial || strip.clip == &first)
            m_drag->arm(*strip.clip);
    }
}

void SlidingPuzzle_Act::onDown()
{
    m_slot = m_drag->home().x;
    playSound(pickClick);
    hand().root().hide();
}

void SlidingPuzzle_Act::onMove(const Clip& held)
{
    for (const Strip& other : m_strips) {
        if (m_mode == Mode::Tutorial && &other != &m_strips[1])
            continue;
        // The held strip is in the list too, and its distance of 0 rules it out. With strips 100
        // wide at 0, 100 and 200, dragging the first to 60 brings it within 50 of the second,
        // which moves to 0 while m_slot becomes 100.
        double distance = std::abs(held.x() - other.clip->x());
        if (distance > 0 && distance < held.width() / 2)
            other.clip->setX(std::exchange(m_slot, other.clip->x()));
    }
}

void SlidingPuzzle_Act::onUp(Clip& held)
{
    playSound(dropSound);
    held.setX(m_slot);
    // Homes can be compared exactly because m_slot holds a copied x, not the dragged one. Two
    // strips at home would force the third home, so short of three the count is 0 or 1, and 1
    // means that the other two have traded places.
    auto atHome = std::ranges::count_if(m_strips, &Strip::isAtHome);
    if (atHome == stripCount) {
        showFinishedPicture();
    } else if (atHome > 0 && m_mode != Mode::Free) {
        hand().root().show();
        hand().root().gotoAndPlay(1);
    }
}

void SlidingPuzzle_Act::showFinishedPicture()
{
    m_drag->disarmAll();
    for (const Strip& strip : m_strips)
        strip.clip->hide();
    scene().require("outline").hide();
    feedback().final();

    Clip& real = scene().require("real");
    real.show();
    real.gotoAndStop(1);
    playToEnd(scope(), real, [this] { finish({}); });
}

}
