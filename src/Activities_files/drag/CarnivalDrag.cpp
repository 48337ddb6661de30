/*
 * Runs the press, the drop and the ending that carnival drag games share. A release finds the
 * target by the key in the piece's name and has the drop judged; then the target goes to the
 * subclass's `place`, or the piece goes home. Subclasses set `m_counter` and raise
 * `m_CompleteCounter` themselves, and `claimEnd` compares the two.
 */
#include "Activities_files/drag/CarnivalDrag.h"

#include "Activities_files/skeleton/CarnivalBooth.h"
#include "Activities_files/skeleton/DropRules.h"
#include "core/Utilities.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr auto rightSound = "CommonSounds/Sfx/SfxWindChime4.mp3";
constexpr auto missSound = "CommonSounds/emotions/UhohLady1.mp3";

}

CarnivalDrag::CarnivalDrag(Stage& stage, std::string voiceCode, Look look, DragOptions options)
    : ActivityBase(stage, std::move(voiceCode))
    , m_drag(*this,
          {.look = look,
              .drag = options,
              .onPress = [this](Clip& piece) { onDown(piece); },
              .onRelease = [this](Clip& piece) { onUp(piece); }})
{
}

void CarnivalDrag::start()
{
    carnivalBooth::open(*this);
    setBeforeGame();
}

Clip* CarnivalDrag::targetOf(const std::string& key) const
{
    return scene().find("Target_" + key);
}

void CarnivalDrag::onDown(Clip& piece)
{
    carnivalBooth::answerTouch(*this);
    onLifted(piece);
}

void CarnivalDrag::onUp(Clip& piece)
{
    std::string key(secondField(piece.name()));
    Clip* target = targetOf(key);
    auto isTarget = [target](const Clip& place) { return &place == target; };
    // A piece without a target is a miss and is not judged at all. With one, the judge gets the
    // target only if the piece overlaps it, and null otherwise.
    if (target && placeJudged(piece, targets(), isTarget, piece.overlaps(*target) ? target : nullptr)) {
        piece.hide();
        place(key, *target);
        return;
    }
    playEffect(Utilities::getFileFromString(missSound));
    m_drag.restorePosition();
    onMissed(piece);
}

int CarnivalDrag::armPieces(Clip& holder, std::string_view partOfName)
{
    // The count is only returned. `m_counter` stays as it was, so a caller that wants the number
    // there must store it.
    auto pieces = holder.clipsContaining(partOfName);
    for (Clip* piece : pieces) {
        piece->gotoAndStop(1);
        m_drag.arm(*piece);
    }
    return static_cast<int>(pieces.size());
}

void CarnivalDrag::chime()
{
    playEffect(Utilities::getFileFromString(rightSound));
}

bool CarnivalDrag::playStar(const std::string& key, Callback then)
{
    Clip* star = scene().find("star_" + key);
    // Without a star `then` is dropped and never called, so on false the caller must carry on by
    // itself.
    if (!star)
        return false;
    star->show();
    playToEnd(scope(), *star, [star, then = std::move(then)] {
        star->hide();
        then();
    });
    return true;
}

void CarnivalDrag::playFinalClip(int sceneFrame)
{
    scene().gotoAndStop(sceneFrame);
    playToEnd(scope(), scene().require("FinalMC"), [this] { gameOverFunction(); });
}

bool CarnivalDrag::claimEnd()
{
    // The flag is touched only when the counts match, so an early call does not use up the claim.
    // If two stars are still playing after the last drop, both callbacks see equal counts, and
    // only the first gets true.
    return m_CompleteCounter == m_counter && !std::exchange(m_hasEndStarted, true);
}

void CarnivalDrag::gameOverFunction()
{
    finish(carnivalBooth::ending());
}

}
