#include "Activities_files/drag/DragDrop_Act.h"

namespace plinkwood {

namespace {

bool isPiece(const std::string& name)
{
    return name.size() == 2 || (name.size() > 2 && name[1] == 'o');
}

}

void DragDrop_Act::start()
{
    for (Clip* child : scene().clips()) {
        if (isPiece(child->name())) {
            child->gotoAndStop(1);
            m_drag.arm(*child);
        }
    }
    parkChild(scene(), "real");
    switchLights("redLight", "greenLight");
}

void DragDrop_Act::onUp(Clip& piece)
{
    if (!isInTurn(piece)) {
        m_drag.restorePosition();
        return;
    }
    Clip* target = scene().find(piece.name() + "Target");
    if (!target || !piece.overlaps(*target)) {
        feedback().wrong();
        m_drag.sendHome();
        return;
    }
    place(piece, *target);
    if (++m_correct == num())
        end();
}

bool DragDrop_Act::isInTurn(const Clip& piece) const
{
    return !scene().find("logo") || numberIn(piece.name().substr(1)) == m_correct + 1;
}

void DragDrop_Act::place(Clip& piece, Clip& target)
{
    target.hide();
    hand().hide();
    star().burstOn(target);
    feedback().right();
    m_drag.disarm(piece);
    m_drag.restoreStacking();
    piece.setPosition(target.position());
}

void DragDrop_Act::end()
{
    switchLights("greenLight", "redLight");
    for (int number = 1; number <= num(); ++number) {
        hideChild(scene(), numbered("o", number));
        hideChild(scene(), numbered("o", number, "Target"));
    }
    hideChild(scene(), "other");
    revealChild(scene(), "real");
    feedback().final();
    finish({.praiseAfter = 400ms, .reportAfter = 2400ms});
}

void DragDrop_Act::switchLights(std::string_view on, std::string_view off)
{
    if (scene().label() != "lights")
        return;
    scene().require(on).gotoAndPlay(1);
    scene().require(off).gotoAndStop(1);
}

}
