#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plinkwood {

// Tells an observer, such as a test or the playtest driver, what the app does besides drawing.
class Journal {
public:
    enum class Kind { Sound, Stage, Analytics, Url, Haptic, Ad, Error };

    struct Entry {
        Kind kind;
        std::string name;
        std::vector<std::pair<std::string, std::string>> params;
    };

    void observe(std::function<void(const Entry&)> observer) { m_observer = std::move(observer); }

    void note(const Entry& entry) const
    {
        if (m_observer)
            m_observer(entry);
    }

private:
    std::function<void(const Entry&)> m_observer;
};

}
