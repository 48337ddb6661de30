#pragma once

#include "runtime/Stage.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace plinkwood {

// How far what a child touches, drops on or sees as the game's board keeps from Back and Next.
inline constexpr double buttonMargin = 24;

// The box of what the node shows on the stage: what it paints, cut by its masks, without what it hides and what is
// transparent.
// Of what it shows, or of what takes touches.
enum class Parts { All, Touchable };
Rect shownBounds(const Node&, Parts);

// The boxes of the parts of the node that take touches and show nothing there: a clear pad, or a part that is
// wholly transparent. A touch lands on them all the same.
std::vector<Rect> padsOf(const Node&);

// What is wrong with the place of something that a child must touch: the whole box of what it shows and that takes
// touches must lie on the stage, and clear of Back, Next and the place that a banner may take; and nothing that it
// draws in that box may come within `buttonMargin` of what Back or Next draws, so that a finger that misses it by a
// little does not press a button. A pad that shows nothing is kept as far by its whole box, and the art that it lies
// under or beside by what it draws, since that is what a child aims at. Somebody who stands beside it and takes no
// touches does not count. None when it is well placed.
std::optional<std::string> misplacement(const Stage&, const Node&);

// What is wrong with the place of something that a child drops a piece on, or picks pieces from: all that it shows
// must lie on the stage, and nothing that it draws may come within `buttonMargin` of what Back or Next draws, so that
// a drop never leaves the game and never lands on a button. A basket or a wardrobe is seldom a rectangle, so only
// what it draws counts, and not the empty corners of its box. The banner's place does not count, since it is empty
// unless a banner shows, and a tall basket that reaches into it is still seen whole; what is touched in there is
// caught when it is touched.
std::optional<std::string> dropPlaceMisplacement(const Stage&, const Node&);

// What is wrong with the place of a game's board: a maze with its goal and the animal that waits at its start, a
// picture's frame, a palette, a row of cards. Nothing that it draws may come within `buttonMargin` of what Back or
// Next draws. It may reach off the stage, and the banner's place does not count.
std::optional<std::string> boardMisplacement(const Stage&, const Node& board);

// Whether the node's own drawing paints the point where the masks and scroll windows round it let it show, whether it
// is shown or not.
bool drawsAt(const Node&, Point stagePoint);

// Whether a drawing that the node or one of its children shows, and that is not wholly transparent, covers the point.
// The backdrop and the hand do not count.
bool showsSomethingAt(const Node&, Point stagePoint);

// The nodes inside the root whose own drawings are shown, the backdrop and the hand left out.
std::vector<const Node*> shownDrawings(const Node& root);

// Nodes noted at one moment, each with something kept of it, and known by their addresses only while they live: a node
// made later at the address of one that has gone is not among them, so what is seen does not hang on the allocator.
template<typename Kept = std::monostate>
class NotedNodes {
public:
    void note(const Node& node, Kept kept = {}) { m_nodes.insert_or_assign(&node, Noted{node.weak_from_this(), kept}); }

    bool contains(const Node& node) const { return find(node) != nullptr; }

    const Kept* find(const Node& node) const
    {
        const auto noted = m_nodes.find(&node);
        return noted != m_nodes.end() && noted->second.node.lock().get() == &node ? &noted->second.kept : nullptr;
    }

private:
    struct Noted {
        std::weak_ptr<const Node> node;
        Kept kept;
    };
    std::unordered_map<const Node*, Noted> m_nodes;
};

// Of the drawings that are seen at least `leastSide` wide and high on the stage, the largest share of what one shows
// there that `cover` hides, measured at points a few units apart.
double mostHiddenBy(const Stage&, const Node& cover, const std::vector<const Node*>& drawings, double leastSide);

// Looks again and again at what a game draws, and finds what a side of the stage cuts: a piece, its cart or tray, a
// ring or a mark, a figure that cheers at the end. The backdrop is scenery and may be cut, and so may what could
// never fit on the stage: a floor, a worktop or a river that reaches past both sides, an animal seen from close by, a
// pier or a shelf that reaches as far as the widest stage does and so runs off every screen. What moves may be cut as
// it comes in from a side or leaves by it, so a drawing counts only when its box is where it was at the last look; and
// what lies wholly off the stage is not seen, so it is not cut, and neither is a cut that a drawing above it hides.
// What a runner's strips carry comes in and leaves by the sides,
// and stops where it is when the run ends. The top and the bottom are the same on every screen, and a scene is fitted
// to them.
class EdgeWatch {
public:
    // What is cut now, if anything. The first look at a drawing only notes where it is.
    std::optional<std::string> look(const Stage&, const Node& root);

private:
    NotedNodes<Rect> m_lastBoxes;
};

// The same for the hand that shows a move: it must lie wholly on the stage.
std::optional<std::string> handMisplacement(const Stage&, const Node& hand);

}
