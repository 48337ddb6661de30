#pragma once

#include "runtime/Container.h"

namespace plinkwood {

// A container that stays above its ordinary siblings, also those added later: for what a device draws over the app.
class Overlay final : public Container {
public:
    // From 1. Of two overlays, the one with the higher level lies on top.
    explicit Overlay(int level)
        : m_level(level)
    {
    }

    // 0 for a node that is no overlay.
    static int levelOf(const Node& node)
    {
        auto* overlay = node.as<Overlay>();
        return overlay ? overlay->m_level : 0;
    }

private:
    int m_level;
};

}
