#include "runtime/Button.h"

namespace plinkwood {

Button::Button(Ref<Node> up, Ref<Node> over, Ref<Node> down)
    : m_up(std::move(up))
    , m_over(std::move(over))
    , m_down(std::move(down))
{
    setChildrenTouchable(false);
    for (auto& look : {m_up, m_over, m_down})
        add(look);
    showLook(*m_up);
}

void Button::touched(Touch kind)
{
    if (kind == Touch::Press)
        m_pressed = true;
    else if (kind == Touch::Release || kind == Touch::ReleaseOutside)
        m_pressed = false;

    if (kind == Touch::Press || kind == Touch::Over)
        showLook(m_pressed ? *m_down : *m_over);
    else if (kind == Touch::Out)
        showLook(*m_up);
}

// The other looks stay, transparent, so that neither the button's size nor its touch area changes under the finger.
void Button::showLook(Node& shown)
{
    for (auto& look : {m_up, m_over, m_down})
        look->setAlpha(look.get() == &shown ? 1 : 0);
}

}
