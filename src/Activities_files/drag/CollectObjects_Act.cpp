/*
 * Links each piece to its container by name, judges each drop, fills the container and ends when
 * all are full. There are two ways to be full: with a `logo` in the scene no hidden copy may be
 * left, and without one each container must stand on its last frame. `m_containerOf` serves both
 * to find a piece's container and to tell which clips are pieces.
 */
#include "Activities_files/drag/CollectObjects_Act.h"

#include "Activities_files/skeleton/DropRules.h"

#include <algorithm>

namespace plinkwood {

CollectObjects_Act::CollectObjects_Act(Stage& stage, std::string voiceCode, PieceDrag::Look look)
    : ActivityBase(stage, std::move(voiceCode))
    , m_look(look)
    , m_drag(*this,
          {
              .look = look,
              .labelSound = LabelSound::WithExtension,
              .onPress = [this](Clip&) { onDown(); },
              .onRelease = [this](Clip& piece) { onUp(piece); },
          })
{
}

void CollectObjects_Act::start()
{
    for (int number = 1; number <= num(); ++number)
        prepare(scene().require(numbered("container", number)));
}

void CollectObjects_Act::prepare(Clip& container)
{
    m_containers.push_back(&container);
    if (showsCopies()) {
        for (Clip* copy : container.clipsContaining(container.name())) {
            copy->hide();
            // One count covers all containers, so it reaches 0 only when the last copy in any of
            // them shows.
            ++m_hiddenCopies;
        }
    } else {
        container.gotoAndStop(1);
    }

    // The "t" keeps similar numbers apart: "container10t1" holds "container1" but not
    // "container1t".
    for (Clip* piece : parentOfPieces().clipsContaining(container.name() + "t")) {
        piece->gotoAndStop(1);
        m_containerOf[piece] = &container;
        if (canBeDragged(*piece, container))
            m_drag.arm(*piece);
    }
}

std::vector<Clip*> CollectObjects_Act::pieces() const
{
    auto clips = parentOfPieces().clips();
    // Filtering the parent's list keeps its order; walking the map would give the pieces by
    // address.
    std::erase_if(clips, [this](const Clip* clip) { return !m_containerOf.contains(clip); });
    return clips;
}

void CollectObjects_Act::onUp(Clip& piece)
{
    // Done before the drop is judged, so the piece is out of its held look whether it is taken or
    // sent home.
    if (m_look == PieceDrag::Look::HeldOnFrame2)
        piece.gotoAndStop(1);
    // `prepare` registers a piece before arming it, so a dragged piece always has an entry here.
    Clip& container = *m_containerOf.at(&piece);
    auto isOwn = [&container](const Clip& place) { return &place == &container; };
    if (!placeJudged(piece, m_containers, isOwn, piece.overlaps(container) ? &container : nullptr)) {
        feedback().wrong();
        m_drag.restorePosition();
        return;
    }
    piece.hide();
    reward(container);
    fill(container, piece);
    feedback().right();
    if (areAllFull())
        end();
}

void CollectObjects_Act::reward(Clip& container)
{
    hand().hide();
    star().burstOn(container);
}

void CollectObjects_Act::fill(Clip& container, const Clip& piece)
{
    if (showsCopies()) {
        container.require(piece.name()).show();
        --m_hiddenCopies;
    } else {
        container.nextFrame();
        onStepped(container);
    }
}

bool CollectObjects_Act::areAllFull() const
{
    // A container of 4 frames starts on frame 1 and is full after three pieces.
    return showsCopies() ? m_hiddenCopies == 0 : std::ranges::all_of(m_containers, &Clip::isOnLastFrame);
}

void CollectObjects_Act::end()
{
    finish({.praiseAfter = 1000ms, .reportAfter = 2800ms});
}

}
