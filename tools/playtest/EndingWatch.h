#pragma once

#include "runtime/Clip.h"
#include "runtime/Stage.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace plinkwood {

// Watches a game from its first look to the end of its victory. What the child makes while playing is what comes into
// sight or changes colour then where the child touched: a painted region, a filled pixel, a drawn line. What the
// ending brings on is what comes into sight once the game has hidden Back or reported its end: a sticker, a closing
// figure, a finale clip. The watch measures how much of the first the second hides.
class EndingWatch {
public:
    // What the game shows now is what it starts with. Both must outlive the watch.
    EndingWatch(const Stage&, const Clip& game);

    // Once a step, until the victory is over, with the stage point where the finger is or was last, and how many
    // times it has pressed, moved or let go so far.
    void look(bool isEnding, Point finger, int touches);
    // The largest share of what the child made that the ending has hidden at one look, from 0 to 1.
    double mostHidden() const { return m_mostHidden; }

private:
    // Nodes that the watch has seen, by address. A node that has gone does not count, though a new one may take its
    // address.
    class Seen {
    public:
        void insert(const Node&);
        bool contains(const Node*) const;

    private:
        std::map<const Node*, std::weak_ptr<const Node>> m_nodes;
    };

    bool isNearATouch(const Rect& stageBox) const;
    void noteShownInPlay();
    void measure();

    const Stage& m_stage;
    const Clip& m_game;
    Seen m_atStart;
    std::map<const Node*, ColorTransform> m_colorAtStart;
    // All that the game has shown before its ending.
    Seen m_seenInPlay;
    // In cells of a few units.
    std::set<std::pair<int, int>> m_touched;
    std::optional<Point> m_lastFinger;
    int m_touches = 0;
    int m_stepsSinceATouch = 0;
    // A figure that blinks, breathes or looks about while the finger rests: what it shows is its own doing.
    Seen m_movesOnItsOwn;
    // What the game showed at the last look that it did not show at the start, each with its piece.
    std::vector<std::pair<std::weak_ptr<const Node>, std::weak_ptr<const Node>>> m_shownNewlyBefore;
    Seen m_madeAsItEnds;
    Seen m_work;
    // Pieces of the work, each with a figure that holds it when the ending starts.
    std::set<std::pair<const Node*, const Node*>> m_holders;
    bool m_isEnding = false;
    int m_looksInEnding = 0;
    double m_mostHidden = 0;
};

}
