#include "popups/LanguagePicker.h"

#include "core/Global.h"
#include "core/Languages.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "core/ui/RectangleSprite.h"
#include "popups/PopupAssets.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <cmath>

namespace plinkwood {

namespace {

constexpr double widthFraction = 0.4;
constexpr double nameSize = 34;
constexpr int markedFrame = 2;
constexpr double longestTapTravel = 20;

// Heights are in heights of the button. Away from the list's end, the window cuts an item to show that more follow.
constexpr double listHeight = 5.5;
constexpr double windowHeight = 5.2;
// With this item at the top, the rest of the list is in view.
constexpr int lastTopPosition = 37;

int currentPosition()
{
    return theApp().languagectr;
}

Ref<Container> makePart(EmbeddedGraphic graphic)
{
    auto part = EmbeddedAssets::make(graphic);
    Utilities::scalingwidth(*part, widthFraction);
    return part;
}

Clip& itemOf(Container& list, int position)
{
    return list.require("lang" + std::to_string(position));
}

void showName(Container& holder, int position)
{
    setCaption(holder.require<TextField>("txt"), std::string(availableLanguages.at(position - 1).name), nameSize);
}

}

LanguagePicker::LanguagePicker(Container& page, OnPick onPick)
    : m_onPick(std::move(onPick))
    , m_holder(page.addNew<Container>())
    , m_scope(theRuntime())
{
    Utilities::placing(m_holder, Global::_width() * (1 - widthFraction) / 2, Global::_height() / 8);
    addButton();
}

void LanguagePicker::clear()
{
    m_scope.clear();
    m_scroller.removeScrollControll();
    m_holder.removeAll();
}

void LanguagePicker::addButton()
{
    Container& button = m_holder.add(makePart(PopupAssets::LangdropDownBtn));
    showName(button, currentPosition());
    Utilities::addOverEffect(m_scope, button);
    m_scope.on(button, Touch::Tap, [this, &button] { openList(button.bounds().size()); });
}

void LanguagePicker::openList(Size button)
{
    clear();
    m_holder.add(makePart(PopupAssets::LangScrollBg)).setHeight(listHeight * button.height);

    auto list = makePart(PopupAssets::LangdropDown);
    for (int position = 1; position <= std::ssize(availableLanguages); ++position) {
        Clip& item = itemOf(*list, position);
        showName(item, position);
        m_scope.on(item, Touch::Tap, [this, position](TouchEvent& event) {
            // An item that the finger has carried along is still under it when it lifts.
            if (std::abs(event.point.y - m_pressY) <= longestTapTravel)
                pick(position);
        });
    }
    itemOf(*list, currentPosition()).gotoAndStop(markedFrame);

    // It reaches down to the stage's edge, so that a finger may leave the window without letting go of the list.
    auto& track = m_holder.addNew<RectangleSprite>(0x000000, 0, 0, button.width, Global::_height(), 0);
    track.add(list);
    m_scope.on(track, Touch::Press, [this](TouchEvent& event) { m_pressY = event.point.y; });
    double window = currentPosition() > lastTopPosition ? listHeight : windowHeight;
    m_scroller.horizontalScrollingEnabled = false;
    m_scroller.addScrollControll(*list, track, Rect{0, 0, button.width, window * button.height});
    m_scroller.scrollTo({0, itemOf(*list, std::min(currentPosition(), lastTopPosition)).y()});
}

void LanguagePicker::pick(int position)
{
    m_onPick(position);
    clear();
    addButton();
}

}
