#pragma once

#include "core/MovieParts.h"
#include "core/ui/EmbeddedAssets.h"

// The built-in graphics of the settings page and of the feedback pop-up, for EmbeddedAssets::make.
namespace plinkwood::PopupAssets {

inline constexpr std::string_view library = "AppSWFs/PopupAssets.movie";

inline constexpr EmbeddedGraphic LangdropDownBtn{"LangdropDownBtn", library};
inline constexpr EmbeddedGraphic LangdropDown{"LangdropDown", library};
inline constexpr EmbeddedGraphic LangScrollBg{"LangScrollBg", library};
inline constexpr EmbeddedGraphic smileyfeedback{"smileyfeedback", library};

// Their plain stand-ins lack the parts that the language picker and the feedback pop-up fill in.
MovieParts movieParts();

}
