#include "screens/SettingsPage.h"

#include "kit/Icons.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "screens/Dialog.h"
#include "screens/Woodland.h"

#include <array>

namespace content {

namespace {

// Hangs from the middle of its top edge. Without adverts the app shows it 1.4 times as large.
constexpr Rect pictureBox{-270, 0, 540, 236};
constexpr Point supportPlace{0, 268};

// They take turns to say hello. All of them look left or ahead.
constexpr std::array greeters{"chipmunk", "hedgehog", "rabbit", "owl", "giraffe", "duck", "deer"};

// One frame for each language.
Clip greetings()
{
    constexpr Point bubblePlace{-104, 100};
    constexpr Size bubbleSize{316, 150};
    constexpr Point feet{186, 222};

    Clip clip = Clip().framedBy(pictureBox);
    clip.add(speechBubble(bubbleSize, {204, 20}).moved(bubblePlace) + groundShadow(150).moved(feet - Point{0, 2}));
    for (int frame = 1; frame <= languageCount; ++frame) {
        const auto greeter = greeters[(frame - 1) % greeters.size()];
        clip.add(playingOnce(icon(greeter, 160).standingOn({}), motion::bounce(24, 26))).at(feet).on(frame);
        dialog::addField(clip, "greeting", Rect::around(bubblePlace - Point{0, 18}, {284, 76}), palette::violet)
            .on(frame);
        dialog::addField(clip, "languageName", Rect::around(bubblePlace + Point{0, 36}, {280, 40})).on(frame);
    }
    return clip.stopAt(1);
}

Clip page()
{
    Scene scene;
    scene.add(woodland());
    scene.add("setLanguageSetting", greetings()).at(0, -80);
    scene.add("supportBtn", tray({820, 88}) + icon("envelope", 58).moved({-356, 0})).at(supportPlace);
    dialog::addField(scene, "supportTxt", Rect::around(supportPlace + Point{32, 0}, {710, 80}));
    scene.mark("cmpBtn");
    return scene;
}

}

void addSettingsPage(Jobs& jobs)
{
    jobs.add("Popups/PopupsSWFs/settingpanel.movie", "", [] { return writeMovie("setting", page()); });
}

}
