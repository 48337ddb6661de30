#pragma once

#include "runtime/Color.h"
#include "runtime/Forward.h"
#include "runtime/Geometry.h"

#include <string>

namespace plinkwood {

// Something on the display tree. Position, width, height and bounds are in the parent's units.
//
// A parent owns its children. A child of a movie that code has looked up also stays valid after it has left the
// tree, for as long as the movie's root lives; so code that holds the root may keep plain pointers into the movie.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Empty for an unnamed node.
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // None when the node is not a T.
    template<typename T>
    T* as()
    {
        return dynamic_cast<T*>(this);
    }
    template<typename T>
    const T* as() const
    {
        return dynamic_cast<const T*>(this);
    }

    Container* parent() const { return m_parent; }
    bool isOnStage() const;
    // Does nothing without a parent. It destroys a node that nobody else holds.
    void removeFromParent();
    // Puts the node above its siblings.
    void raise();

    // Once code has moved, scaled or turned a node, its parent's timeline no longer does.
    double x() const { return m_pose.position.x; }
    double y() const { return m_pose.position.y; }
    Point position() const { return m_pose.position; }
    double scaleX() const { return m_pose.scaleX; }
    double scaleY() const { return m_pose.scaleY; }
    double rotation() const { return m_pose.rotation; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point);
    void moveBy(Point offset) { setPosition(position() + offset); }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    // Read back within (-180, 180].
    void setRotation(double degrees);

    // Sizes and boxes include hidden and transparent children and the width of lines.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    Rect bounds() const;
    Rect localBounds() const { return boundsUnder({}); }
    Rect stageBounds() const;
    // These change the scale. A node without extent stays as it is.
    void setWidth(double);
    void setHeight(double);
    // The same, keeping the proportions.
    void scaleToWidth(double);
    void scaleToHeight(double);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    void show() { m_visible = true; }
    void hide() { m_visible = false; }

    // Cut to 256ths at every write. Values beyond 0 and 1 are kept, and drawn as 0 and 1.
    double alpha() const { return m_alpha; }
    void setAlpha(double);

    const ColorTransform& colorTransform() const { return m_colorTransform; }
    void setColorTransform(const ColorTransform& transform) { m_colorTransform = transform; }

    // Touches pass through an untouchable node and all that it holds.
    bool isTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }

    // The node is drawn, hit and measured only inside its mask, which is in its own units.
    const std::shared_ptr<const Path>& mask() const { return m_mask; }
    void setMask(std::shared_ptr<const Path> mask) { m_mask = std::move(mask); }

    // Cuts the node to a rectangle of its own units, whose top-left corner is then drawn at the node's position.
    const std::optional<Rect>& scrollWindow() const { return m_scrollWindow; }
    void setScrollWindow(std::optional<Rect> window) { m_scrollWindow = window; }
    // In the node's own units, as if it had no mask and no scroll window.
    Rect unclippedBounds() const { return contentBoundsUnder({}); }

    // From the node's units to its parent's, and to the stage's. Off the stage, the topmost ancestor stands in.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point toStage(Point local) const { return stageMatrix().map(local); }
    Point fromStage(Point) const;
    // Where the node's position lies on the stage.
    Point stagePosition() const;
    void setStagePosition(Point);

    // None of these three asks whether the node itself is visible or touchable.
    bool overlaps(const Node& other) const { return stageBounds().overlaps(other.stageBounds()); }
    bool boxContains(Point stagePoint) const { return stageBounds().contains(stagePoint); }
    bool shapeContains(Point stagePoint) const;

    // The vector art that the node itself shows, under any children.
    virtual const Drawing* drawing() const { return nullptr; }

    // How many nodes exist on this thread; what a leak check compares.
    static int liveCount();

protected:
    virtual Rect contentBoundsUnder(const Matrix&) const;
    virtual bool contentContains(Point local) const;

private:
    friend class Clip;
    friend class Container;
    friend class Instantiation;

    struct Pose {
        Point position;
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
    };

    void storeAlpha(double);
    Rect boundsUnder(const Matrix&) const;
    Point stageToParent(Point) const;
    // A point of the parent in the node's own units; none when it is clipped away.
    std::optional<Point> enter(Point inParent) const;

    std::string m_name;
    Container* m_parent = nullptr;
    Pose m_pose;
    double m_alpha = 1;
    ColorTransform m_colorTransform;
    std::shared_ptr<const Path> m_mask;
    std::optional<Rect> m_scrollWindow;
    // The root of the movie that made this node.
    std::weak_ptr<Container> m_origin;
    bool m_visible = true;
    bool m_touchable = true;
    bool m_posedByCode = false;
    bool m_fadedByCode = false;
    bool m_lookedUp = false;
};

}
