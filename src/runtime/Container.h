#pragma once

#include "runtime/Node.h"
#include "runtime/Touch.h"

#include <string_view>
#include <vector>

namespace plinkwood {

// A node that holds other nodes, lowest first, and can take touches.
class Container : public Node {
public:
    Container();
    ~Container() override;

    // Adds on top. A node that already has a parent, this one included, is moved.
    template<typename T>
    T& add(const Ref<T>& child)
    {
        return add(*child);
    }
    template<std::derived_from<Node> T>
    T& add(T& child)
    {
        insert(child, childCount());
        return child;
    }
    // Makes a node and adds it on top.
    template<typename T, typename... Args>
    T& addNew(Args&&... args)
    {
        return add(make<T>(std::forward<Args>(args)...));
    }
    // Adds or moves the child so that it has that index, or the nearest there is.
    void insert(Node& child, int index);
    // Does nothing when the node is not a child.
    void remove(Node& child);
    void removeAll();

    int childCount() const { return static_cast<int>(m_children.size()); }
    Node& childAt(int index) const;
    // -1 when the node is not a child.
    int indexOf(const Node& child) const;
    // Whether the node is this one or lies anywhere inside it.
    bool contains(const Node&) const;

    // The lowest child of that name, if it is a T. Whatever a movie names is a Clip, but for text fields and buttons.
    template<typename T = Clip>
    T* find(std::string_view name) const
    {
        return dynamic_cast<T*>(findNode(name));
    }
    // The same for a child that must be there: throws a SceneError that names the movie and the child.
    template<typename T = Clip>
    T& require(std::string_view name) const
    {
        if (T* child = find<T>(name))
            return *child;
        failToFind(name);
    }

    // Copies, lowest first, so the tree may be changed while they are walked.
    std::vector<Node*> children() const;
    std::vector<Clip*> clips() const;
    std::vector<Clip*> clipsContaining(std::string_view partOfName) const;
    // For a walk that neither changes the tree nor keeps pointers into it, such as the renderer's.
    const std::vector<Ref<Node>>& childList() const { return m_children; }

    // The container's own vector art, which lies under its children.
    Drawing& graphics();
    const Drawing* drawing() const override { return m_graphics.get(); }

    // With this off, a touch on any child has the container itself as its target.
    bool areChildrenTouchable() const { return m_childrenTouchable; }
    void setChildrenTouchable(bool touchable) { m_childrenTouchable = touchable; }

    // Where there is a mouse, its pointer is a hand while a press would land on this container or inside it.
    bool usesHandCursor() const { return m_usesHandCursor; }
    void useHandCursor() { m_usesHandCursor = true; }

    bool hasTouchListeners() const { return !m_listeners.isEmpty(); }

    // The topmost visible, touchable container, this one or one inside it, whose drawing is at the stage point.
    Container* targetAt(Point stagePoint);

    // The path of the movie that made this container; empty when code did.
    std::string movieName() const;

protected:
    Rect contentBoundsUnder(const Matrix&) const override;
    bool contentContains(Point local) const override;

    virtual void childLeft(Node&) {}
    // Comes before the listeners of a touch on this very container.
    virtual void touched(Touch) {}

private:
    friend class Instantiation;
    friend class Scope;
    friend class TouchInput;

    Node* findNode(std::string_view name) const;
    [[noreturn]] void failToFind(std::string_view name) const;
    Container* targetInside(Point local);

    std::vector<Ref<Node>> m_children;
    std::unique_ptr<Drawing> m_graphics;
    Subscribers<TouchListener> m_listeners;
    bool m_childrenTouchable = true;
    bool m_usesHandCursor = false;

    // Only on the root of a movie: its name, and the looked-up nodes that have left its tree.
    std::string m_movieName;
    std::vector<Ref<Node>> m_departed;
};

}
