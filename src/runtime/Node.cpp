/*
 * Holds a node's pose and derives its matrices, boxes and hit tests from it. Nothing derived is
 * stored: each question climbs the parents again, so a change takes effect at once. The public
 * setters also record that code has taken over the pose or the alpha. Subclasses supply their
 * content through contentBoundsUnder() and contentContains(), and the mask and scroll window are
 * applied here around them.
 */
#include "runtime/Node.h"

#include "runtime/Drawing.h"
#include "runtime/Stage.h"

#include <cmath>
#include <numbers>

namespace plinkwood {

namespace {

constexpr double alphaSteps = 256;

// Counted per thread, so the number holds only if nodes die on the thread that made them.
thread_local int liveNodes = 0;

}

Node::Node()
{
    ++liveNodes;
}

Node::~Node()
{
    --liveNodes;
}

int Node::liveCount()
{
    return liveNodes;
}

bool Node::isOnStage() const
{
    // Climbs to the topmost ancestor, which must be the Stage itself.
    return m_parent ? m_parent->isOnStage() : as<Stage>() != nullptr;
}

void Node::removeFromParent()
{
    if (m_parent)
        m_parent->remove(*this);
}

void Node::raise()
{
    if (m_parent)
        m_parent->add(*this);
}

void Node::setPosition(Point position)
{
    m_pose.position = position;
    m_posedByCode = true;
}

void Node::setScale(double scaleX, double scaleY)
{
    m_pose.scaleX = scaleX;
    m_pose.scaleY = scaleY;
    m_posedByCode = true;
}

void Node::setRotation(double degrees)
{
    // Brings 270 to -90 and -180 to 180, while 180 stays.
    m_pose.rotation = degrees - 360 * std::ceil((degrees - 180) / 360);
    m_posedByCode = true;
}

void Node::setAlpha(double alpha)
{
    storeAlpha(alpha);
    m_fadedByCode = true;
}

void Node::storeAlpha(double alpha)
{
    // Rounds down: 0.7 becomes 179 / 256, about 0.699. Unlike setAlpha(), this leaves
    // m_fadedByCode alone.
    m_alpha = std::floor(alpha * alphaSteps) / alphaSteps;
}

Rect Node::bounds() const
{
    return boundsUnder(matrix());
}

Rect Node::stageBounds() const
{
    return boundsUnder(stageMatrix());
}

void Node::setWidth(double newWidth)
{
    // At scale 0 the width is 0 too and gives no ratio to work from, so measure at scale 1.
    if (scaleX() == 0)
        setScaleX(1);
    if (double oldWidth = width(); oldWidth > 0)
        setScaleX(scaleX() * newWidth / oldWidth);
}

void Node::setHeight(double newHeight)
{
    if (scaleY() == 0)
        setScaleY(1);
    if (double oldHeight = height(); oldHeight > 0)
        setScaleY(scaleY() * newHeight / oldHeight);
}

void Node::scaleToWidth(double newWidth)
{
    // Both factors use the width measured before the change. A node at scale 0 has no width and
    // stays as it is.
    if (double oldWidth = width(); oldWidth > 0)
        setScale(scaleX() * newWidth / oldWidth, scaleY() * newWidth / oldWidth);
}

void Node::scaleToHeight(double newHeight)
{
    if (double oldHeight = height(); oldHeight > 0)
        setScale(scaleX() * newHeight / oldHeight, scaleY() * newHeight / oldHeight);
}

Matrix Node::matrix() const
{
    Matrix matrix{scaleX(), 0, 0, scaleY(), x(), y()};
    if (rotation() != 0) {
        double radians = rotation() * std::numbers::pi / 180;
        double cosine = std::cos(radians);
        double sine = std::sin(radians);
        // Scales first, then turns. At 90 degrees (1, 0) goes to (0, 1), which is clockwise as y
        // points down.
        matrix = {cosine * scaleX(), sine * scaleX(), -sine * scaleY(), cosine * scaleY(), x(), y()};
    }
    // The shift is applied before the pose, so a window starting at (10, 20) puts that point at
    // the node's position.
    return m_scrollWindow ? matrix * Matrix::translation(m_scrollWindow->topLeft() * -1) : matrix;
}

Matrix Node::stageMatrix() const
{
    return m_parent ? m_parent->stageMatrix() * matrix() : matrix();
}

Point Node::fromStage(Point point) const
{
    // A flattened node has no way back, and the point is then returned unchanged.
    return stageMatrix().inverted().value_or(Matrix{}).map(point);
}

Point Node::stagePosition() const
{
    return m_parent ? m_parent->toStage(position()) : position();
}

void Node::setStagePosition(Point point)
{
    setPosition(stageToParent(point));
}

Point Node::stageToParent(Point point) const
{
    return m_parent ? m_parent->fromStage(point) : point;
}

bool Node::shapeContains(Point stagePoint) const
{
    // Checks this node's own mask and scroll window, but not those of its ancestors.
    auto local = enter(stageToParent(stagePoint));
    return local && contentContains(*local);
}

Rect Node::contentBoundsUnder(const Matrix& matrix) const
{
    const Drawing* art = drawing();
    return matrix.map(art ? art->bounds() : Rect{});
}

bool Node::contentContains(Point local) const
{
    const Drawing* art = drawing();
    return art && art->contains(local);
}

Rect Node::boundsUnder(const Matrix& matrix) const
{
    // The content is measured under the full matrix in one go, because boxing an already turned
    // box would make it larger. A mask counts here only by its bounding box; enter() tests its
    // real outline.
    Rect box = contentBoundsUnder(matrix);
    if (m_mask)
        box = box.intersected(matrix.map(m_mask->bounds().value_or(Rect{})));
    if (m_scrollWindow)
        box = box.intersected(matrix.map(*m_scrollWindow));
    return box;
}

std::optional<Point> Node::enter(Point inParent) const
{
    // A node with a scale of 0 covers no area, so nothing can hit it.
    auto inverse = matrix().inverted();
    if (!inverse)
        return std::nullopt;
    Point local = inverse->map(inParent);
    if ((m_scrollWindow && !m_scrollWindow->contains(local)) || (m_mask && !m_mask->contains(local)))
        return std::nullopt;
    return local;
}

}
