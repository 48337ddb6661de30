#pragma once

#include "core/MovieParts.h"
#include "core/Singletons.h"
#include "core/ui/ModalPopup.h"

#include <set>

namespace plinkwood {

// The eleven achievements, for a games service that has no screen of its own. It lies over the app and takes every
// touch, as the platform's screen would.
class AchievementsScreen {
public:
    static AchievementsScreen& getInstance() { return singleton<AchievementsScreen>(); }
    static MovieParts movieParts();

    // Does nothing while it is open.
    void show(const std::set<std::string>& unlockedIds);
    void removeAllStuff() { m_popup.close(); }
    // Also while its movie is loading.
    bool isOpen() const { return m_popup.isOpen(); }

private:
    void build(Clip& root, const std::set<std::string>& unlockedIds);

    ModalPopup m_popup{Popups::NONE};
};

}
