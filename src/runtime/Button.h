#pragma once

#include "runtime/Container.h"

namespace plinkwood {

// Shows one of three looks by itself: down while it is pressed, over while a finger that came down elsewhere is on
// it, and up otherwise. It is the target of every touch on it.
class Button final : public Container {
public:
    Button(Ref<Node> up, Ref<Node> over, Ref<Node> down);

private:
    void touched(Touch) override;
    void showLook(Node&);

    Ref<Node> m_up;
    Ref<Node> m_over;
    Ref<Node> m_down;
    bool m_pressed = false;
};

}
