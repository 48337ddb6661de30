#pragma once

#include "runtime/Forward.h"

namespace plinkwood {

// Whoever fetches the things that the child taps. Both parts are optional: the scene's `src`, such as a net, steps
// aside while a thing plays, and so allows only one at a time; its `_target`, such as a basket, plays after each.
class Gatherer {
public:
    explicit Gatherer(const Clip& scene);

    bool hasSource() const { return m_source != nullptr; }
    bool isBusy() const { return m_isBusy; }

    void beginFetching();
    // The thing has played through.
    enum class Source { Returns, StaysAway };
    void endFetching(Source = Source::Returns);
    // In every frame: keeps the target from playing round again.
    void watchTarget();

private:
    Clip* m_source;
    Clip* m_target;
    bool m_isBusy = false;
};

}
