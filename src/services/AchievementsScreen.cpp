/*
 * Builds a popup with one card for each achievement, showing whether it is unlocked, and a button
 * that closes it. show opens the movie and hands its root to build, which fills in the texts and
 * picks the medal's frame from the set of ids given to show.
 */
#include "services/AchievementsScreen.h"

#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "core/ui/UiSounds.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "services/Achievements.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr auto moviePath = "AppSWFs/Achievements.movie";
constexpr double headingSize = 46;
constexpr double captionSize = 20;

}

MovieParts AchievementsScreen::movieParts()
{
    MovieParts parts{moviePath, {"page", "heading", "medal", "caption", "closeButton"}};
    // The cards are named after the achievements, so a new entry in the list needs a child of that
    // name in the movie.
    for (auto& achievement : allAchievements)
        parts.children.emplace_back(achievement.name);
    return parts;
}

void AchievementsScreen::show(const std::set<std::string>& unlockedIds)
{
    // The set is captured by value, since build may run after show has returned, once the movie
    // has loaded.
    m_popup.open(moviePath, [this, unlockedIds](Clip& root) { build(root, unlockedIds); });
}

void AchievementsScreen::build(Clip& root, const std::set<std::string>& unlockedIds)
{
    m_popup.stayOnTop();
    Clip& page = m_popup.addPanel(root, "page");
    setCaption(page.require<TextField>("heading"), theApp().getButtonText("Achievements"), headingSize);

    for (auto& achievement : allAchievements) {
        Clip& card = page.require(achievement.name);
        card.require("medal").gotoAndStop(unlockedIds.contains(achievement.id()) ? "unlocked" : "locked");
        setCaption(card.require<TextField>("caption"), achievement.title(), captionSize);
    }

    m_popup.scope().on(page.require<Container>("closeButton"), Touch::Tap, [this] {
        playTapFeedback(UiSound::close);
        removeAllStuff();
    });
}

}
