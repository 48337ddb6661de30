#pragma once

#include "runtime/Forward.h"
#include "runtime/Subscription.h"

#include <utility>

namespace plinkwood {

class Instantiation;

// Every clip of more than one frame, on the stage or not, and the frame scripts that wait to run.
class Timelines {
public:
    void add(Clip&);
    void advance();
    bool isAnyPlaying() const;
    void stopAllOf(const Instantiation&);

    void queueScript(std::shared_ptr<Listener<>> script) { m_scripts.push_back(std::move(script)); }
    std::vector<std::shared_ptr<Listener<>>> takeScripts() { return std::exchange(m_scripts, {}); }

private:
    std::vector<Ref<Clip>> playingClips();

    std::vector<std::weak_ptr<Clip>> m_clips;
    std::vector<std::shared_ptr<Listener<>>> m_scripts;
};

}
