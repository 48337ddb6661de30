#pragma once

#include "runtime/Container.h"

namespace plinkwood {

class Journal;

// The root of the display tree: 720 units high on every device, and as wide as the window's shape gives.
class Stage final : public Container {
public:
    static constexpr double unitsHigh = 720;
    static constexpr double narrowest = 960;
    static constexpr double widest = 1728;

    Stage(Size windowPixels, const Journal&);

    // Unlike width() and height(), these do not depend on what the stage holds.
    Size size() const { return m_size; }
    double stageWidth() const { return m_size.width; }
    double stageHeight() const { return m_size.height; }
    Point centre() const { return {m_size.width / 2, m_size.height / 2}; }

    // From stage units to the pixels of a window of that size, centred between bars where the shapes differ.
    Matrix fitInto(Size windowPixels) const;
    // At the window's first size.
    double pixelsPerUnit() const { return m_pixelsPerUnit; }

    // Timeline frames a second.
    double frameRate() const { return m_frameRate; }
    void setFrameRate(double framesPerSecond);

    // Calls the listeners of a named event before it returns.
    void dispatch(std::string_view event);

private:
    friend class Scope;

    struct EventListener : Listener<> {
        EventListener(std::string event, Function function)
            : Listener(std::move(function))
            , event(std::move(event))
        {
        }

        std::string event;
    };

    const Journal& m_journal;
    Size m_size;
    double m_pixelsPerUnit;
    double m_frameRate = 60;
    Subscribers<EventListener> m_eventListeners;
};

}
