/*
 * Shows the game lists of one category, with tiles for promoted apps beside them, and opens what
 * is tapped. build() labels the list tiles that have games, shows the promotion tiles only when
 * adverts may appear, and closes the gaps over both kinds together. A row that then fits the stage
 * is centred and gets no scroll; a longer one scrolls to the remembered tile. onTileChosen() sends
 * a promotion tile to the app promotion, the piano straight to its game, and other lists to the
 * game list screen.
 */
#include "screens/SubcategoryColorful.h"

#include "core/Global.h"
#include "core/NumberedNames.h"
#include "core/SoundManager.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "core/ui/ScrollController.h"
#include "core/ui/UiSounds.h"
#include "engine/GameManager.h"
#include "engine/SpecialLists.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"
#include "screens/Categories.h"
#include "screens/RememberedTiles.h"
#include "services/AdsHandler.h"
#include "services/Adverts.h"
#include "services/FirebaseEventHandler.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr std::string_view listTileMark = "btn";
constexpr std::string_view promotionTileMark = "MoreAppBtn";
// The title keys of the promoted apps, in the order of their tiles' numbers.
constexpr std::array textData{"Vornhelm", "Coloring", "Vornhelm1", "GlimmerhornPreschool", "Sorrelpip", "Pebbleroo",
    "Rumblepaw", "Skilletpop", "Zestaloo", "MarrowfenBakery"};

constexpr int frameWithAdverts = 1;
constexpr int frameWithoutAdverts = 2;
constexpr double titleSize = 28;
constexpr Rgb titleColor = 0xffffff;

void setTitle(const Clip& tile, std::string title)
{
    setCaption(tile.find<TextField>("EnTxt"), std::move(title), titleSize, titleColor);
}

void labelListTile(const Clip& tile)
{
    if (auto* count = tile.find<TextField>("numTxt"))
        count->setText(std::to_string(GameManager::gameCount(numberAfter(listTileMark, tile.name()))));
    setTitle(tile, theApp().getLocalizedTxt(tile.name()));
}

void labelPromotionTile(Clip& tile)
{
    const int number = numberAfter(promotionTileMark, tile.name());
    // Tile numbers count from 1 and the array from 0, so tile 3 takes the title at index 2. A
    // number outside the array leaves the title as the movie has it.
    if (number >= 1 && number <= std::ssize(textData))
        setTitle(tile, theApp().getMoreAppTxt(textData[number - 1]));
    tile.setVisible(theApp().willAdAppearInFreeZone());
}

}

SubcategoryColorful::SubcategoryColorful()
    : TileScreen("SubCategoryScroll")
{
}

std::string SubcategoryColorful::layoutMovieOf(int categoryFrame)
{
    return "Popups/SubCategory/SubCategory_Colourful/" + std::string(categoryOfFrame(categoryFrame).layoutMovie);
}

std::optional<int> SubcategoryColorful::listOfTile(std::string_view tileName)
{
    // The comparison heeds case and looks at the start, so "MoreAppBtn2" gives none while "btn12"
    // gives 12. A "btn" without a number reads as 0 and gives none as well.
    if (!tileName.starts_with(listTileMark))
        return std::nullopt;
    const int list = numberAfter(listTileMark, tileName);
    if (list <= 0 || list == SpecialList::piano)
        return std::nullopt;
    return list;
}

void SubcategoryColorful::show(int categoryFrame)
{
    load(layoutMovieOf(categoryFrame));
    // build() looks up the remembered tile by this frame, so it has to run after this is set.
    m_categoryNumber = categoryFrame;
}

void SubcategoryColorful::onBackBtnClick()
{
    AdsHandler::hideBannerAd();
    SoundManager::getInstance().playSound(UiSound::back);
    FirebaseEventHandler::fireUserJourneyEvent("SubCategoryScreen_BackBtn_Clicked");
    FirebaseEventHandler::fireCategoryData();
    theApp().addSelectionScreen();
}

void SubcategoryColorful::build(Clip& root)
{
    Clip& row = takeRow(root);
    row.gotoAndStop(theApp().willAdAppearInFreeZone() ? frameWithAdverts : frameWithoutAdverts);
    std::vector<Clip*> tiles = row.clipsContaining(listTileMark);
    for (Clip* tile : tiles) {
        // A list that the catalogue lacks, or holds nothing playable of, has no tile.
        if (!GameManager::hasGames(numberAfter(listTileMark, tile->name()))) {
            tile->setVisible(false);
            continue;
        }
        labelListTile(*tile);
        tile->useHandCursor();
        addListener(*tile);
    }
    for (Clip* tile : row.clipsContaining(promotionTileMark)) {
        labelPromotionTile(*tile);
        tile->useHandCursor();
        addListener(*tile);
        // Promotion tiles join the list tiles so that closeUp() treats them as one row. It sorts
        // by x, so the order of adding does not matter, and a hidden promotion tile gives up its
        // place like any other.
        tiles.push_back(tile);
    }
    closeUp(std::move(tiles));

    // Without a remembered tile the category's own default is used, and leaving the screen then
    // stores that name.
    selectedBtnName
        = RememberedTiles::subCategory(m_categoryNumber).value_or(categoryOfFrame(m_categoryNumber).defaultTile());
    // The share leaves out the empty end that closeUp() made. A row 1200 wide with a share of 0.75
    // counts as 900, and on a stage 1000 wide it starts at x = 50.
    if (const double length = row.width() * shareInUse(row); length < Global::_width())
        row.setX((Global::_width() - length) / 2);
    else
        scrollToRememberedTile(row);

    addCornerButton(EmbeddedAssets::BackBtn, [this] { onBackBtnClick(); });
    becomeCurrent(Screens::SUBCATEGORY_SCREEN);
    FirebaseEventHandler::fireUserJourneyEvent("SubCategoryScreen_Shown");
    Adverts::showBanner();
}

void SubcategoryColorful::scrollToRememberedTile(Clip& row)
{
    ScrollController& scroll = addScroll(row, container());
    // A remembered promotion tile does not start with "btn", so it is not looked up, and the row
    // goes to offset 0 as it does for a hidden tile.
    const Clip* remembered = selectedBtnName.starts_with(listTileMark) ? row.find(selectedBtnName) : nullptr;
    const double target = offsetToCentre(remembered && remembered->isVisible() ? remembered : nullptr, scroll);
    // With nowhere to go, the row sweeps in from its far end, which shows that there is more.
    if (target == 0)
        scroll.scrollToRight();
    scroll.scrollTo({target, 0}, ScrollController::Motion::Animated);
}

void SubcategoryColorful::onLayoutFailed()
{
    Adverts::hideBanner();
    theApp().addSelectionScreen();
}

void SubcategoryColorful::onTileChosen(Clip& tile)
{
    // Set before the branch, so a promotion tile is remembered too.
    selectedBtnName = tile.name();
    if (tile.name().starts_with(promotionTileMark)) {
        theApp().onClickMoreApps(tile.name());
        FirebaseEventHandler::fireUserJourneyEvent("SubCategoryScreen_MoreApps_Clicked");
        return;
    }

    FirebaseEventHandler::fireUserJourneyEvent(
        "SubCategoryScreen_" + theApp().getSelectedBtnName(tile.name()) + "_Clicked");
    theApp().rhyme_name = tile.name();
    // Tile "btn12" in category 3 gives "btn12%3", which SubSelectionScreen::show() takes apart
    // again; the part after "%" is its way back here.
    const std::string subSelectionName = tile.name() + "%" + std::to_string(m_categoryNumber);
    // The piano has no game list to choose from, so game 1 starts directly. listOfTile() leaves it
    // out for the same number.
    if (numberAfter(listTileMark, tile.name()) == SpecialList::piano)
        theApp().addGameScreen(SpecialList::piano, 1, subSelectionName);
    else
        theApp().addSubSelectionScreen(subSelectionName);
}

void SubcategoryColorful::saveRememberedTile()
{
    // The name is taken out as it is stored, so a second call writes nothing.
    if (!selectedBtnName.empty())
        RememberedTiles::setSubCategory(m_categoryNumber, std::exchange(selectedBtnName, {}));
}

}
