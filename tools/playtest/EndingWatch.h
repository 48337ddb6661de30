#pragma once

#include "playtest/Placement.h"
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
// sight or changes colour then where the child touched (a painted region, a filled pixel, a drawn line); a piece that
// the finger carried and left away from where it stood (a hat put on, a toy on its shelf); and what the child
// uncovered where the finger went, as what stood above it faded or was wiped away there (a pet washed clean). What the
// ending brings on is what comes into sight once the game has hidden Back or reported its end: a sticker, a closing
// figure, a finale clip. The watch measures how much of the first the second hides.
// Not the child's work: a figure that goes on to other frames of its own, or changes while the finger rests. Not a
// cover: such a figure going on as it did in play (a balloon that rises until the praise), sparks, what lets the work
// show through, the work shown anew as large as it is, a figure as large as a piece of the work that takes its place,
// and a figure that held that piece when the ending began (a basket, the cat that was given the hat), which may close
// over it.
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
    // A square of the stage a few units wide.
    using Cell = std::pair<int, int>;
    // Work known by where it was seen: what the child built and the ending put away, as it was at the last look; a
    // picture where the child uncovered it.
    struct Region {
        std::weak_ptr<const Node> piece;
        std::set<Cell> cells;
        Rect box;
        // What held it when the ending began.
        std::vector<std::weak_ptr<const Node>> holders;
    };

    bool isNearATouch(const Rect& stageBox) const;
    void touch(Point);
    void noteShownInPlay(Point fingerMoved);
    void noteCarried(const std::set<const Node*>& shownPieces, Point fingerMoved);
    void noteWork(Point finger);
    const Node* builtPieceOf(const Node& drawing) const;
    bool isMadeInPlay(const Node& drawing) const;
    void notePutAway(const std::vector<const Node*>& shown);
    void noteUncovered(const std::vector<const Node*>& shown);
    void noteHolders(const std::vector<const Node*>& shown);
    // The piece that the drawing shows as the child's work: what the finger carried, or the scene's part.
    const Node* workPieceOf(const Node& drawing) const;
    void measure();

    const Stage& m_stage;
    const Clip& m_game;
    // With the colour that each was seen in.
    NotedNodes<ColorTransform> m_atStart;
    // All that the game has shown before its ending.
    NotedNodes<> m_seenInPlay;
    std::set<Cell> m_touched;
    // What was drawn in each cell that the finger came near, as it first came, from the top down, each with its box.
    std::map<Cell, std::vector<std::pair<std::weak_ptr<const Node>, Rect>>> m_stoodBefore;
    std::optional<Point> m_lastFinger;
    int m_touches = 0;
    int m_stepsSinceATouch = 0;
    // A figure that blinks, breathes or looks about while the finger rests: what it shows is its own doing.
    NotedNodes<> m_movesOnItsOwn;
    // What the game showed at the last look that it did not show at the start, each with its piece.
    std::vector<std::pair<std::weak_ptr<const Node>, std::weak_ptr<const Node>>> m_shownNewlyBefore;
    // Where each part of the scene was first seen, and at the last look.
    NotedNodes<Point> m_placesAtStart;
    NotedNodes<Point> m_lastPlaces;
    // What went with the finger.
    NotedNodes<> m_carried;
    // Where what the finger carried at the last look was.
    std::vector<Rect> m_carriedAtLastLook;
    // What came into sight where the finger had just left a piece: the piece in its place.
    NotedNodes<> m_placedLooks;
    // The carried pieces that rested away from where they stood, at the last look.
    NotedNodes<> m_restingAway;
    // What hid what stood below it at the last look, each with its box then.
    std::vector<std::pair<std::weak_ptr<const Node>, Rect>> m_shownAtLastLook;
    NotedNodes<> m_madeAsItEnds;
    NotedNodes<> m_work;
    // Of the work, what the finger carried, each with its piece.
    NotedNodes<std::weak_ptr<const Node>> m_built;
    std::vector<Region> m_regions;
    // Pieces of the work, each with a figure that holds it when the ending starts.
    std::set<std::pair<const Node*, const Node*>> m_holders;
    bool m_isEnding = false;
    int m_looksInEnding = 0;
    double m_mostHidden = 0;
};

}
