#include "screens/promotion/SiblingButton.h"

#include "kit/ArtOperations.h"
#include "kit/Buttons.h"
#include "kit/Lettering.h"
#include "kit/MovieWriter.h"
#include "kit/Scene.h"
#include "screens/promotion/SiblingApps.h"

// It plays at the home screen's 60 frames a second.

namespace content {

namespace {

// The app scales this box to as much as half the stage's height; the badge takes only its lower part.
constexpr Rect measuredBox{-60, -160, 120, 320};
constexpr Point badgePlace{0, 64};
constexpr double iconSide = 108;

Art badge()
{
    const Art name = withRim(lettering(nameOf(SiblingApp::Bimble), 21, colorOf(SiblingApp::Bimble).darker()), 6);
    return withRim(appIcon(SiblingApp::Bimble, iconSide), 6) + name.moved({0, iconSide / 2 + 6});
}

Clip siblingButton()
{
    Clip entrance;
    entrance.add(badge()).play(motion::popIn(30));
    entrance.add(starBurst(iconSide, 28)).from(8).untouchable();

    Clip button;
    button.add(fill(rect(measuredBox), palette::clear)).untouchable();
    button.add("Appear", entrance.lasts(40).solid()).at(badgePlace).on(1);
    button.add(pressable(badge())).at(badgePlace).on(2);
    return button.stopAt(1);
}

}

void addSiblingButton(Jobs& jobs)
{
    jobs.add("Popups/PopupsSWFs/BimblePreschoolMoreApps60fps.movie", "",
        [] { return writeMovie("MoreAppSc", siblingButton()); });
}

}
