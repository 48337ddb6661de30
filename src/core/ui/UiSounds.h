#pragma once

#include <string_view>

namespace plinkwood {

namespace UiSound {

// On the screens of the child.
inline constexpr auto play = "CommonSounds/Plinkwood_UI_Sound/Plinkwood - UI/Balloon Pop Shine 2.mp3";
inline constexpr auto tile = "CommonSounds/Plinkwood_UI_Sound/Plinkwood - UI/Bubble Click Select.mp3";
inline constexpr auto back = "CommonSounds/Plinkwood_UI_Sound/Plinkwood - UI/Bubble Pop Select.mp3";
inline constexpr auto click = "CommonSounds/Plinkwood_UI_Sound/Plinkwood - UI/Bubble Pop Click 2.mp3";
inline constexpr auto pop = "CommonSounds/Pop.mp3";
inline constexpr auto plainButton = "AppSounds/ButtonSound.mp3";

// On the pages for parents.
inline constexpr auto forParents = "CommonSounds/Plinkwood_UI_Sound/Plinkwood - UI/Bubbly Button Click.mp3";
inline constexpr auto gateKey = "CommonSounds/Plinkwood_UI_Sound/Plinkwood - UI/Pop Tap Jump.mp3";
inline constexpr auto gatePassed = "CommonSounds/Plinkwood_UI_Sound/parental age check.mp3";
inline constexpr auto answer = "CommonSounds/Plinkwood_UI_Sound/age selection.mp3";
inline constexpr auto confirm = "CommonSounds/Plinkwood_UI_Sound/sub selection button.mp3";
inline constexpr auto languagePicked = "CommonSounds/other sounds/BubblesBoiling3.mp3";
inline constexpr auto rateUsOpens = "CommonSounds/Plinkwood_UI_Sound/corner selection.mp3";
inline constexpr auto close = "CommonSounds/Plinkwood_UI_Sound/back button.mp3";
inline constexpr auto closeFeedback = "CommonSounds/Plinkwood_UI_Sound/train page play button.mp3";

}

// As an effect that outlasts the screen. A sound that is not shipped is looked for in the app's storage.
void playUiSound(std::string_view path);
// The same with a haptic impact.
void playTapFeedback(std::string_view soundPath);

}
