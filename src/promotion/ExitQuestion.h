#pragma once

#include "runtime/Forward.h"

#include <array>
#include <string_view>
#include <vector>

namespace plinkwood {

// The face of a question before leaving, the app or a game: its texts, and one promoted app of the exit feed. Keep
// one for the whole run, since it remembers its apps: each is shown once before any repeats.
class ExitQuestion {
public:
    static constexpr std::array<std::string_view, 4> pageParts{"exitLine", "newgames", "blankMc", "Frame"};

    // The page holds the parts above. While the feed is not ready, it shows the question alone, without the app's
    // place and its heading.
    // `onAppOpened` runs after a tap has opened the app's link.
    void fillIn(Scope&, Clip& page, Callback onAppOpened);

private:
    std::size_t pickApp(std::size_t appCount);

    // Positions in the feed's list.
    std::vector<std::size_t> m_notYetShown;
};

}
