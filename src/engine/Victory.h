#pragma once

#include "runtime/Clip.h"
#include "runtime/Scope.h"

namespace plinkwood {

// The animation after a won game, with its bubbles to pop.
class Victory {
public:
    // Lays the movie out and hides it. The scope and the root must outlive the victory.
    Victory(Scope&, Clip& root);

    // Over the game as it ends.
    void play(const std::string& soundPath, const Node& game, Callback onEnd);

private:
    void launch(Clip& bubble);
    void popBubbles(Clip& bubble);

    Scope& m_scope;
    Clip& m_root;
    Clip& m_animation;
    // It drops in on a timeline of its own, in the place that suits the game.
    Clip* m_prize;
    std::vector<Clip*> m_popped;
};

}
