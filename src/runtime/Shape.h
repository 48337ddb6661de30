#pragma once

#include "runtime/Drawing.h"
#include "runtime/Node.h"

namespace plinkwood {

// Vector art that code draws. A touch on it goes to its parent.
class Shape : public Node {
public:
    Drawing& graphics() { return m_graphics; }
    const Drawing* drawing() const override { return &m_graphics; }

private:
    Drawing m_graphics;
};

// Vector art of a movie, shared by all its copies.
class MovieShape final : public Node {
public:
    explicit MovieShape(std::shared_ptr<const Drawing> drawing)
        : m_drawing(std::move(drawing))
    {
    }

    const Drawing* drawing() const override { return m_drawing.get(); }

private:
    std::shared_ptr<const Drawing> m_drawing;
};

}
