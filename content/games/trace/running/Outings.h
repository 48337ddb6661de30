#pragma once

#include "games/Game.h"
#include "games/trace/running/Landscape.h"
#include "games/trace/running/Runner.h"

namespace content {

// Who runs where, and for what. Things are names of the vocabulary.
struct Outing {
    std::string runnerName;
    Color shirt;
    std::string treat;
    std::vector<std::string> hurdles;
    Landscape landscape;

    Runner runner() const { return content::runner(runnerName, shirt); }
    // With its tile and its cast, and the landscape's backdrop in its movie.
    Game game(std::string className, std::string instruction) const;
};

// The kinds of running game share the outings out, so that no two games have the same.
enum class Share { First, Second, Third, Fourth };
const Outing& outingOf(Share, const Level&);

// The treat on a disc against which it stands out.
Art medal(const std::string& treat, double radius);
// From an empty bar on its first frame to a full one on its last.
Clip progressBar(const Rect&, const std::string& treat, int frames);

}
