#pragma once

#include "core/ui/EmbeddedAssets.h"

// The built-in graphics of the settings page and of the feedback pop-up, for EmbeddedAssets::make.
namespace plinkwood::PopupAssets {

inline constexpr std::string_view library = "AppSWFs/PopupAssets.movie";

inline constexpr EmbeddedGraphic LangdropDownBtn{"LangdropDownBtn", library};
inline constexpr EmbeddedGraphic LangdropDown{"LangdropDown", library};
inline constexpr EmbeddedGraphic LangScrollBg{"LangScrollBg", library};
inline constexpr EmbeddedGraphic smileyfeedback{"smileyfeedback", library};

}
