#include "Activities_files/drag/CarnivalDrag.h"

#include "Activities_files/skeleton/CarnivalBooth.h"
#include "core/Utilities.h"

namespace plinkwood {

namespace {

constexpr auto rightSound = "CommonSounds/Sfx/SfxWindChime4.mp3";
constexpr auto missSound = "CommonSounds/emotions/UhohLady1.mp3";

std::string keyOf(const Clip& piece)
{
    auto rest = textAfter(piece.name(), "_");
    return std::string(rest.substr(0, rest.find('_')));
}

}

CarnivalDrag::CarnivalDrag(Stage& stage, std::string voiceCode, Look look, DragOptions options)
    : ActivityBase(stage, std::move(voiceCode))
    , m_drag(*this,
          {.look = look,
              .labelSound = LabelSound::Ignored,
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
    lifted(piece);
}

void CarnivalDrag::onUp(Clip& piece)
{
    std::string key = keyOf(piece);
    Clip* target = targetOf(key);
    if (target && piece.overlaps(*target)) {
        piece.hide();
        place(key, *target);
        return;
    }
    playEffect(Utilities::getFileFromString(missSound));
    m_drag.restorePosition();
    missed(piece);
}

int CarnivalDrag::armPieces(Clip& holder, std::string_view partOfName)
{
    auto pieces = holder.clipsContaining(partOfName);
    for (Clip* piece : pieces) {
        piece->gotoAndStop(1);
        m_drag.arm(*piece);
    }
    return static_cast<int>(pieces.size());
}

void CarnivalDrag::emptyTargets(Clip& holder)
{
    for (Clip* target : holder.clipsContaining("Target_"))
        target->gotoAndStop(1);
}

void CarnivalDrag::chime()
{
    playEffect(Utilities::getFileFromString(rightSound));
}

void CarnivalDrag::playTo(Clip& clip, int frame, Callback then)
{
    clip.play();
    scope().onceAtFrame(clip, frame, [&clip, then = std::move(then)] {
        clip.stop();
        then();
    });
}

bool CarnivalDrag::playStar(const std::string& key, Callback then)
{
    Clip* star = scene().find("star_" + key);
    if (!star)
        return false;
    star->show();
    playTo(*star, star->totalFrames(), [star, then = std::move(then)] {
        star->hide();
        then();
    });
    return true;
}

void CarnivalDrag::playFinalClip(int sceneFrame)
{
    scene().gotoAndStop(sceneFrame);
    Clip& finale = scene().require("FinalMC");
    playTo(finale, finale.totalFrames(), [this] { gameOverFunction(); });
}

void CarnivalDrag::gameOverFunction()
{
    finish(carnivalBooth::ending());
}

}
