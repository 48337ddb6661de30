#pragma once

#include "runtime/Clock.h"
#include "runtime/Forward.h"

#include <optional>

namespace plinkwood {

// How a game ends: Back and Next are hidden, the praise word is spoken, and then all sounds stop and the engine is
// told. Both times count from the call of `finish`.
struct Ending {
    enum class OtherSounds { PlayOn, StopForPraise };
    // As an effect, the praise word cuts the effect before it and is cut by the next.
    enum class Praise { OwnChannel, AsEffect };
    enum class Buttons { Hidden, LeftAsTheyAre };

    // None: no praise word, unless the class speaks it itself.
    std::optional<Millis> praiseAfter;
    // None: when the praise word is over, or as soon as it turns out to be missing or is cut off.
    std::optional<Millis> reportAfter;
    OtherSounds otherSounds = OtherSounds::PlayOn;
    Praise praise = Praise::OwnChannel;
    Buttons buttons = Buttons::Hidden;
    // Runs just before the engine is told.
    Callback beforeReport;

    // The end of the games that wait for their praise word.
    static Ending whenPraised(Millis praiseAfter)
    {
        return {.praiseAfter = praiseAfter, .otherSounds = OtherSounds::StopForPraise, .praise = Praise::AsEffect};
    }
};

}
