/*
 * Shows the categories as a scrolling strip of tiles and opens the sub-category screen of the one
 * tapped. build() gives each place in the strip a category by the age group's order, hides those
 * without games and closes the gaps; only then can it add the scroll, whose range depends on the
 * length left empty. The remembered tile is kept by its place, floats, and is scrolled to the
 * centre. A tap comes back from TileScreen through onTileChosen(), and saveRememberedTile() stores
 * the choice on leaving.
 */
#include "screens/SelectionScreen_Refined.h"

#include "core/Global.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "core/ui/ScrollController.h"
#include "core/ui/UiSounds.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"
#include "screens/Categories.h"
#include "screens/RememberedTiles.h"
#include "services/FirebaseEventHandler.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr auto tileMark = "btn_";
constexpr double tabletStripHeight = 0.98;
constexpr double titleSize = 40;
constexpr double countSize = 25;
constexpr Rgb titleColor = 0x000000;
constexpr Rgb countColor = 0xffffff;
constexpr double floatHeight = 8;
constexpr Millis floatTime = 300ms;

std::string tileName(int place)
{
    return tileMark + std::to_string(place);
}

// The strip has one tile more than there are categories.
void removeBtn(Clip& strip)
{
    // Tiles count from 0, so the categories use btn_0 to btn_7 and the number 8 names the spare
    // one.
    Clip& spare = strip.require(tileName(categoryCount));
    Clip& backing = strip.require("cont");
    // The backing shrinks by the spare tile's width, which has to be read before that tile is
    // removed.
    backing.setWidth(backing.width() - spare.width());
    strip.remove(spare);
}

// Gives the count on the tile.
int setBtnFrame(Clip& tile, std::string_view label)
{
    tile.gotoAndStop(label);
    // The label has just selected the frame, and the frame's number is what identifies the
    // category. Reading it before gotoAndStop() would give the count of another category.
    const int count = categoryOfFrame(tile.currentFrame()).gameCount();
    setCaption(tile.find<TextField>("nameTxt"), theApp().getCategorizationBtnByFrameName(label), titleSize, titleColor);
    if (const Clip* gameCount = tile.find("gameCount")) {
        setCaption(gameCount->find<TextField>("txt"),
            std::to_string(count) + " " + theApp().getLocalizedGameText(count), countSize, countColor);
    }
    return count;
}

}

SelectionScreen_Refined::SelectionScreen_Refined()
    : TileScreen("SelectionScroll")
{
}

void SelectionScreen_Refined::show()
{
    load(layoutMovie);
}

void SelectionScreen_Refined::onHomeBtnClick()
{
    playUiSound(UiSound::back);
    FirebaseEventHandler::fireUserJourneyEvent("CategoryScreen_BackBtn_Clicked");
    theApp().addHomeScreen();
}

void SelectionScreen_Refined::build(Clip& root)
{
    Clip& strip = takeRow(root, Global::isTabletFun() ? tabletStripHeight : 1);
    removeBtn(strip);
    const CategoryOrder order = categoryOrderFor(Global::getAgeGroup());
    std::vector<Clip*> tiles;
    for (int place = 0; place < categoryCount; ++place) {
        Clip& tile = strip.require(tileName(place));
        // A category without a list to play has no tile, as a list without a game has none.
        if (setBtnFrame(tile, order[place]) == 0)
            tile.hide();
        else
            addListener(tile);
        tiles.push_back(&tile);
    }
    closeUp(std::move(tiles));

    // This also holds the remembered name while nothing is tapped, so leaving without a choice
    // stores the same tile again.
    selectedBtnName = RememberedTiles::category().value_or(tileName(0));
    Clip* remembered = selectedBtnName.starts_with(tileMark) ? strip.find(selectedBtnName) : nullptr;
    // A tile hidden for want of games cannot be the target; without one nothing floats and the
    // strip starts at offset 0.
    if (remembered && !remembered->isVisible())
        remembered = nullptr;
    if (remembered)
        startFloat(*remembered);
    ScrollController& scroll = addScroll(strip, container());
    scroll.scrollTo({offsetToCentre(remembered, scroll), 0});

    addCornerButton(EmbeddedAssets::HomeBtn, [this] { onHomeBtnClick(); });
    becomeCurrent(Screens::SELECTION_SCREEN);
    FirebaseEventHandler::fireUserJourneyEvent("CategoryScreen_Shown");
}

void SelectionScreen_Refined::onLayoutFailed()
{
    theApp().addHomeScreen();
}

void SelectionScreen_Refined::onTileChosen(Clip& tile)
{
    selectedBtnName = tile.name();
    const std::string title = theApp().get_RefinedCatBtnName_English(tile.label());
    theApp().individualcatclicked = title;
    FirebaseEventHandler::startCategoryTimer(title);
    FirebaseEventHandler::fireUserJourneyEvent("CategoryScreen_" + title + "_Clicked");
    // The frame, not the place, tells which category it is: btn_0 showing frame 5 opens category
    // 5.
    theApp().addSubcategoryScreen(tile.currentFrame());
}

void SelectionScreen_Refined::saveRememberedTile()
{
    // Taking the name out leaves the field empty, so a second call writes nothing.
    if (!selectedBtnName.empty())
        RememberedTiles::setCategory(std::exchange(selectedBtnName, {}));
}

void SelectionScreen_Refined::startFloat(Clip& tile)
{
    // A tile at y = 100 moves up to 92 and back without end, 300 ms each way.
    scope().tween(tile,
        {.y = tile.y() - floatHeight,
            .duration = floatTime,
            .ease = Ease::SineInOut,
            .repeats = Tween::forever,
            .reverses = true});
}

}
