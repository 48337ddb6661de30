#include "Activities_files/drag/DragDrop_Act_Cooking.h"

namespace plinkwood {

DragDrop_Act_Cooking::DragDrop_Act_Cooking(Stage& stage, std::string voiceCode)
    : DragToTarget(stage, std::move(voiceCode), {})
{
}

void DragDrop_Act_Cooking::start()
{
    m_hasProxies = hideProxies(scene());
    if (m_hasProxies) {
        for (Clip* piece : pieces()) {
            piece->gotoAndStop(1);
            // The piece itself is not armed here. It only listens for presses, and the drag is
            // handed its proxy.
            input().on(*piece, Touch::Press, [this, piece] { liftProxyOf(scene(), *piece, drag()); });
        }
    } else {
        armPieces();
    }
    rewind(targets());
    parkChild(scene(), "real");
    switchLightTo(scene(), Light::Red);
}

bool DragDrop_Act_Cooking::isPiece(const std::string& name) const
{
    return name != "bg" && DragToTarget::isPiece(name);
}

Clip* DragDrop_Act_Cooking::targetTaking(const Clip& dragged) const
{
    return freePlaceUnder(scene(), dragged);
}

void DragDrop_Act_Cooking::onMissed(Clip& dragged)
{
    // A proxy is seen only while it is dragged; a piece that is dragged itself must stay visible
    // to be tried again.
    if (m_hasProxies)
        dragged.hide();
}

void DragDrop_Act_Cooking::place(Clip& piece, Clip& target)
{
    target.gotoAndStop(2);
    piece.hide();
    drag().restorePosition();
    if (m_hasProxies)
        star().burstAt(target.stagePosition());
    else
        star().burstOn(scene().require(piece.name() + "Target"));
}

void DragDrop_Act_Cooking::end()
{
    // No press may lift another piece while the finale plays.
    input().clear();
    scope().after(400ms, [this] { playPraise(); });
    switchLightTo(scene(), Light::Green);
    if (!m_hasProxies)
        clearAwayPieces(scene(), num());
    hideButtons();
    showFinale(scene());
    // Both branches lead to `serve`, so a scene without `real` still finishes.
    if (Clip* finale = scene().find("real"))
        playToEnd(scope(), *finale, [this] { serve(); });
    else
        serve();
}

void DragDrop_Act_Cooking::serve()
{
    feedback().final();
    finish({.reportAfter = 2400ms});
}

}
