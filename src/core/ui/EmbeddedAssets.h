#pragma once

#include "runtime/Forward.h"

#include <string_view>

namespace plinkwood {

struct EmbeddedGraphic {
    std::string_view exportName;
    std::string_view library = "AppSWFs/EmbeddedAssets.movie";
};

// The built-in graphics, which need no load and can be made at any time.
class EmbeddedAssets {
public:
    using Graphic = EmbeddedGraphic;

    // Buttons.
    static constexpr Graphic BackBtn{"BackBtn"};
    static constexpr Graphic NextBtn{"NextBtn"};
    static constexpr Graphic HomeBtn{"HomeBtn"};
    static constexpr Graphic SettingBtn{"SettingBtn"};
    static constexpr Graphic SoundOnBtn{"SoundOnBtn"};
    static constexpr Graphic SoundOffBtn{"SoundOffBtn"};
    static constexpr Graphic TickButton{"TickButton"};
    static constexpr Graphic AchievementsBtn{"AchievementsBtn"};
    // Clips.
    static constexpr Graphic RateUsBtn{"RateUsBtn"};
    static constexpr Graphic MoreAppsPanelBG{"MoreAppsPanelBG"};
    static constexpr Graphic Ads{"Ads"};
    static constexpr Graphic BlankMC{"BlankMC"};
    static constexpr Graphic LoadingScreen_new{"LoadingScreen_new", "AppSWFs/LoadingScreen.movie"};

    // The instance is named after its graphic, with a running number.
    static Ref<Container> make(Graphic);
};

}
