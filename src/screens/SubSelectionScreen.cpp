/*
 * Shows the games of one list as a row of tiles along a trail and starts the one tapped. show()
 * splits the sub-selection name into the list's number and the category's frame; the first is the
 * key for the catalogue and the remembered game, the second is where the back button and a failed
 * layout lead. build() hides tiles without a game, closes the gaps, marks the remembered tile and
 * slides it into view. A little later rebuildScroll() binds the scroll afresh with a slightly
 * shorter range.
 */
#include "screens/SubSelectionScreen.h"

#include "core/Global.h"
#include "core/NumberedNames.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/RectangleSprite.h"
#include "core/ui/ScrollController.h"
#include "core/ui/UiSounds.h"
#include "engine/GameManager.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"
#include "screens/RememberedTiles.h"
#include "services/FirebaseEventHandler.h"

#include <charconv>
#include <utility>

namespace plinkwood {

namespace {

constexpr auto tileMark = "btn";
// Step n of the trail leads from tile n to the next.
constexpr auto trailMark = "trail";
constexpr int plainFrame = 1;
constexpr int rememberedFrame = 3;
constexpr Rgb defaultBackground = 0x11be4c;
constexpr Millis rebuildDelay = 2500ms;
constexpr Millis rebuildRetry = 500ms;
constexpr double rebuiltScrollRatio = 0.99;

// Lists below 28 and the three named here keep the remembered tile's animation still: 50 animates,
// while 27 and 49 do not.
bool animatesRememberedTile(int list)
{
    constexpr int firstAnimatedList = 28;
    constexpr int stillLists[]{49, 51, 52};
    return list >= firstAnimatedList && std::ranges::count(stillLists, list) == 0;
}

// The movie's frame label is the colour, in decimal or after "0x" in hexadecimal.
Rgb backgroundColorOf(const Clip& list)
{
    std::string_view label = list.label();
    if (label.empty())
        return defaultBackground;
    const bool isHexadecimal = label.starts_with("0x");
    // from_chars() does not accept a "0x" prefix, so it is cut off first. A label that does not
    // parse leaves the colour at 0, which is black.
    label.remove_prefix(isHexadecimal ? 2 : 0);
    Rgb color = 0;
    std::from_chars(label.data(), label.data() + label.size(), color, isHexadecimal ? 16 : 10);
    return color;
}

// The list slides for a few tile widths and comes to rest with the tile in view.
void slideIn(ScrollController& scroll, const Clip& list, const Clip& tile)
{
    const auto slide = [&](double from, double to) {
        scroll.scrollTo({from, 0});
        scroll.scrollTo({to, 0}, ScrollController::Motion::Animated);
    };
    const double width = tile.width();
    // The farthest offset, in the list's own units; the viewport is divided by the list's scale to
    // match them.
    const double end = scroll.contentRect().width - scroll.containerViewport().width / list.scaleX();
    // Three cases: a tile that is in view at offset 0, one near the far end, and one between. With
    // a stage 1100 wide, scale 1, tiles 200 wide and an end of 2000, a tile at 500 slides from 800
    // to 0, one at 2300 from 1400 to 2000, and one at 1500 from 900 to 1260.
    if (tile.x() * list.scaleX() < Global::_width() / 1.1)
        slide(4 * width, 0);
    else if (tile.x() - width > end)
        slide(end - 3 * width, end);
    else
        slide(tile.x() - 3 * width, tile.x() - 1.2 * width);
}

}

SubSelectionScreen::SubSelectionScreen()
    : TileScreen("SubSelectionScroll")
{
}

std::string SubSelectionScreen::layoutMovieOf(int list)
{
    return "SubSelectionSwf/subsection" + std::to_string(list);
}

void SubSelectionScreen::show(const std::string& subSelectionName)
{
    const int list = numberAfter(tileMark, subSelectionName);
    load(layoutMovieOf(list));
    // build() and onLayoutFailed() read these fields, so both have to run after they are set.
    m_currSubSelectionName = subSelectionName;
    m_categoryNumber = list;
    m_subCategoryNumber = numberAfter("%", subSelectionName);
    theApp().rhyme_name = tileMark + std::to_string(list);
}

void SubSelectionScreen::onBackBtnClick()
{
    playTapFeedback(UiSound::back);
    theApp().addSubcategoryScreen(m_subCategoryNumber);
    FirebaseEventHandler::fireUserJourneyEvent("SubSelectionScreen_BackBtn_Clicked");
}

void SubSelectionScreen::build(Clip& list)
{
    // Throws for a movie that is no game list.
    list.require(firstTile);
    Utilities::scalingHeight(list, Utilities::fullScreenFraction);
    const std::vector<Clip*> tiles = list.clipsContaining(tileMark);
    for (Clip* tile : tiles) {
        // A game that the catalogue lacks, could not read or could not start has no tile.
        if (!GameManager::hasGame(m_categoryNumber, numberAfter(tileMark, tile->name()))) {
            tile->setVisible(false);
            continue;
        }
        // Every tile starts plain and still; markRememberedGame() then changes just the one.
        tile->gotoAndStop(plainFrame);
        if (Clip* animation = tile->find("mc"))
            animation->gotoAndStop(1);
        addListener(*tile);
    }
    // The trail's step after the last tile that shows would lead nowhere.
    const int shown = closeUp(tiles);
    // With 3 tiles shown, trail1 and trail2 stay and hiding starts at trail3. With none shown it
    // starts at trail1. The loop ends at the first number that the movie lacks, so the steps must
    // be numbered without a gap.
    for (int step = std::max(shown, 1); Clip* trail = list.find(trailMark + std::to_string(step)); ++step)
        trail->setVisible(false);
    // This comes after closeUp(), because slideIn() needs the tile's final position.
    const Clip* remembered = markRememberedGame(list);

    auto& background
        = container().addNew<RectangleSprite>(backgroundColorOf(list), 0, 0, Global::_width(), Global::_height());
    ScrollController& scroll = addScroll(list, background);
    if (remembered)
        slideIn(scroll, list, *remembered);
    scope().after(rebuildDelay, [this, &scroll, &list, &background] { rebuildScroll(scroll, list, background); });

    addCornerButton(EmbeddedAssets::BackBtn, [this] { onBackBtnClick(); });
    becomeCurrent(Screens::SUBSELECTION_SCREEN);
    FirebaseEventHandler::fireUserJourneyEvent("SubSelectionScreen_Shown");
}

const Clip* SubSelectionScreen::markRememberedGame(const Clip& list)
{
    // With nothing remembered, game 1 is marked.
    const int game = RememberedTiles::game(m_categoryNumber).value_or(1);
    Clip* tile = list.find(tileMark + std::to_string(game));
    if (!tile || !tile->isVisible())
        return nullptr;
    // Set only for a tile that shows. Otherwise it stays 0, and leaving the screen keeps the
    // stored number as it was.
    selectedBtnNum = game;
    tile->gotoAndStop(rememberedFrame);
    if (Clip* animation = tile->find("mc"); animation && animatesRememberedTile(m_categoryNumber))
        animation->play();
    return tile;
}

void SubSelectionScreen::rebuildScroll(ScrollController& scroll, Clip& list, Container& background)
{
    // Unbinding under a finger would end the drag, and the release would then open the game that it was holding.
    if (theRuntime().isFingerDown()) {
        scope().after(rebuildRetry, [this, &scroll, &list, &background] { rebuildScroll(scroll, list, background); });
        return;
    }
    // The position is read before the scroll is unbound, so that the new binding can take it up
    // again.
    const double position = scroll.givescrollPosition().x;
    const double share = shareInUse(list);
    scroll.removeScrollControll();
    scroll.addScrollControll(
        list, background, Rect{0, 0, Global::_width(), Global::_height()}, rebuiltScrollRatio * share);
    // A list that was just springing back from beyond an end would otherwise stay there.
    const double end = list.unclippedBounds().width * share - Global::_width() / list.scaleX();
    scroll.scrollTo({std::max(std::min(position, end), 0.0), 0});
}

void SubSelectionScreen::onLayoutFailed()
{
    theApp().addSubcategoryScreen(m_subCategoryNumber);
}

void SubSelectionScreen::onTileChosen(Clip& tile)
{
    selectedBtnNum = numberAfter(tileMark, tile.name());
    theApp().addGameScreen(m_categoryNumber, selectedBtnNum, m_currSubSelectionName);
    FirebaseEventHandler::fireUserJourneyEvent("SubSelectionScreen_Games_Clicked");
}

void SubSelectionScreen::playTileFeedback()
{
    playTapFeedback(UiSound::tile);
}

void SubSelectionScreen::saveRememberedTile()
{
    // The number is stored under m_categoryNumber, which must still be that of the list on show. 0
    // means that there is nothing to store.
    if (selectedBtnNum != 0)
        RememberedTiles::setGame(m_categoryNumber, std::exchange(selectedBtnNum, 0));
}

}
