#include "services/AchievementsScreen.h"

#include "core/Global.h"
#include "core/HapticFeedBackManger.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/RectangleSprite.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "services/Achievements.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr auto closeSound = "CommonSounds/Plinkwood_UI_Sound/back button.mp3";
constexpr double headingSize = 46;
constexpr double captionSize = 20;

void setCentredText(TextField& field, std::string text, double size)
{
    double top = field.y();
    activities_MainDoc::getInstance().styleText(field, std::move(text), size);
    field.setY(top + (field.box().height - field.textHeight()) / 2);
}

}

void AchievementsScreen::show(const std::set<std::string>& unlockedIds)
{
    if (isOpen())
        return;
    m_container = make<RectangleSprite>(0x000000, 0, 0, Global::_width(), Global::_height(), 0);
    theStage().add(m_container);
    // The screen below may still be adding buttons of its own.
    m_scope.everyFrame([this] { m_container->raise(); });
    m_loader.loadOrElse(
        "AppSWFs/Achievements.movie", [this, unlockedIds](Ref<Clip> root) { build(*root, unlockedIds); },
        [this] { removeAllStuff(); });
}

void AchievementsScreen::build(Clip& root, const std::set<std::string>& unlockedIds)
{
    Clip& page = m_container->add(root.require("page"));
    Utilities::fillStage(page);
    setCentredText(page.require<TextField>("heading"), activities_MainDoc::getInstance().getButtonText("Achievements"),
        headingSize);

    for (auto& achievement : allAchievements) {
        Clip& card = page.require(achievement.name);
        card.require("medal").gotoAndStop(unlockedIds.contains(achievement.id()) ? "unlocked" : "locked");
        setCentredText(card.require<TextField>("caption"), achievement.title(), captionSize);
    }

    m_scope.on(page.require<Container>("closeButton"), Touch::Tap, [this] {
        playTapFeedback(closeSound);
        removeAllStuff();
    });
}

void AchievementsScreen::removeAllStuff()
{
    m_scope.clear();
    m_loader.unloadLoader();
    if (isOpen())
        std::exchange(m_container, nullptr)->removeFromParent();
}

}
