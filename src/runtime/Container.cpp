/*
 * Keeps a node's children in one list, lowest first, and answers what depends on it: lookups,
 * bounds and the container a touch lands on. The list stays sorted by overlay level, and a child's
 * m_parent changes along with it. Lookups hand out plain pointers and set m_lookedUp; when such a
 * node is removed, the root of its movie takes a share in it, so that those pointers stay valid.
 * Touches go down from targetAt through targetInside, topmost child first.
 */
#include "runtime/Container.h"

#include "runtime/Clip.h"
#include "runtime/Drawing.h"
#include "runtime/Overlay.h"
#include "runtime/SceneError.h"

#include <fmt/core.h>

namespace plinkwood {

Container::Container() = default;

Container::~Container()
{
    // A child may outlive this container through another share, so its way back is cut.
    for (auto& child : m_children)
        child->m_parent = nullptr;
}

void Container::insert(Node& child, int index)
{
    // contains is also true of the container itself. A loop of parents would leave it climbing
    // without end.
    if (auto* container = child.as<Container>(); container && container->contains(*this))
        throw SceneError(fmt::format("\"{}\" cannot be put inside itself", child.name()));

    // The old parent's list may hold the last other share, so this one keeps the child alive
    // through the move.
    Ref<Node> held = share(child);
    // A move within this list skips remove, so childLeft is not called. The index counts without
    // the child: moving A in A, B, C to 2 gives B, C, A.
    if (child.m_parent == this)
        std::erase(m_children, held);
    else if (child.m_parent)
        child.m_parent->remove(child);
    auto levelOf = [](const Ref<Node>& node) { return Overlay::levelOf(*node); };
    auto lowest = std::ranges::lower_bound(m_children, levelOf(held), {}, levelOf);
    auto highest = std::ranges::upper_bound(m_children, levelOf(held), {}, levelOf);
    // The index gives way to the level: with levels 0, 0, 1, a child of level 0 that is asked for
    // at 3 lands at 2.
    auto place = m_children.begin() + std::clamp(index, 0, childCount());
    m_children.insert(std::clamp(place, lowest, highest), std::move(held));
    child.m_parent = this;
}

void Container::remove(Node& child)
{
    if (child.m_parent != this)
        return;
    Ref<Node> held = share(child);
    std::erase(m_children, held);
    child.m_parent = nullptr;
    childLeft(child);

    auto origin = child.m_origin.lock();
    // A root that held a share in itself would not be freed. The count keeps a node that leaves
    // twice from being listed twice.
    if (child.m_lookedUp && origin && origin != held && !std::ranges::count(origin->m_departed, held))
        origin->m_departed.push_back(held);
}

void Container::removeAll()
{
    // Goes through remove for the sake of childLeft and m_departed, and looks at the list afresh
    // each time, since childLeft may change it.
    while (!m_children.empty())
        remove(*m_children.back());
}

Node& Container::childAt(int index) const
{
    if (index < 0 || index >= childCount())
        throw SceneError(fmt::format("Movie \"{}\": \"{}\" has no child at index {}", movieName(), name(), index));
    m_children[index]->m_lookedUp = true;
    return *m_children[index];
}

int Container::indexOf(const Node& child) const
{
    auto position = std::ranges::find(m_children, &child, &Ref<Node>::get);
    return position == m_children.end() ? -1 : static_cast<int>(position - m_children.begin());
}

bool Container::contains(const Node& node) const
{
    return &node == this || (node.m_parent && contains(*node.m_parent));
}

Node* Container::findNode(std::string_view childName) const
{
    for (int index = 0; index < childCount(); ++index) {
        if (m_children[index]->name() == childName)
            return &childAt(index);
    }
    return nullptr;
}

void Container::failToFind(std::string_view childName) const
{
    std::string place = name().empty() ? "" : fmt::format(" in \"{}\"", name());
    throw SceneError(fmt::format("Movie \"{}\" lacks the child \"{}\"{}", movieName(), childName, place));
}

std::vector<Node*> Container::children() const
{
    std::vector<Node*> nodes;
    nodes.reserve(m_children.size());
    for (int index = 0; index < childCount(); ++index)
        nodes.push_back(&childAt(index));
    return nodes;
}

std::vector<Clip*> Container::clips() const
{
    return clipsContaining("");
}

std::vector<Clip*> Container::clipsContaining(std::string_view partOfName) const
{
    std::vector<Clip*> found;
    for (auto& child : m_children) {
        Clip* clip = child->as<Clip>();
        if (clip && clip->name().find(partOfName) != std::string::npos) {
            clip->m_lookedUp = true;
            found.push_back(clip);
        }
    }
    return found;
}

Drawing& Container::graphics()
{
    if (!m_graphics)
        m_graphics = std::make_unique<Drawing>();
    return *m_graphics;
}

Container* Container::targetAt(Point stagePoint)
{
    auto local = enter(stageToParent(stagePoint));
    return local && isVisible() && isTouchable() ? targetInside(*local) : nullptr;
}

Container* Container::targetInside(Point local)
{
    Container* target = nullptr;
    for (auto child = m_children.rbegin(); child != m_children.rend() && !target; ++child) {
        Node& node = **child;
        auto inChild = node.isVisible() && node.isTouchable() ? node.enter(local) : std::nullopt;
        if (!inChild)
            continue;
        if (auto* container = node.as<Container>())
            target = container->targetInside(*inChild);
        else if (node.contentContains(*inChild))
            target = this;
    }
    // Asks only about the container's own art; the virtual call would let untouchable children
    // count again.
    if (!target && !Node::contentContains(local))
        return nullptr;
    m_lookedUp = true;
    // The outermost container with untouchable children wins: if B in A > B > C has them off, C
    // returns C, B turns that into B, and A passes B on.
    return target && m_childrenTouchable ? target : this;
}

std::string Container::movieName() const
{
    auto origin = m_origin.lock();
    return origin ? origin->m_movieName : std::string();
}

Rect Container::contentBoundsUnder(const Matrix& matrix) const
{
    Rect box = Node::contentBoundsUnder(matrix);
    // Measuring each child under the joined matrix is tighter than mapping its finished box, which
    // grows when turned.
    for (auto& child : m_children)
        box = box.united(child->boundsUnder(matrix * child->matrix()));
    return box;
}

bool Container::contentContains(Point local) const
{
    return Node::contentContains(local) || std::ranges::any_of(m_children, [&](const Ref<Node>& child) {
        auto inChild = child->isVisible() ? child->enter(local) : std::nullopt;
        return inChild && child->contentContains(*inChild);
    });
}

}
