/*
 * Answers a tap on a named tile with a short film in a popup, or with the app's store page when
 * there is no film to play. Tapping the film leads to the same store page. The tiles come from a
 * fixed table that gives each its app, its referrer and its film files. The store route ends by
 * closing the popup, whichever way it was reached.
 */
#include "promotion/PromoFilm.h"

#include "core/Global.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "platform/Platform.h"
#include "promotion/PromotionLinks.h"
#include "runtime/Clip.h"

#include <fmt/core.h>

namespace plinkwood {

namespace {

constexpr double closeButtonHeight = 0.1;
constexpr auto filmReferrer = "utm_source%3DPlinkwood-SelectionScreenMoreapps";
constexpr auto plainReferrer = "utm_source%3DPlinkwoodSelectionScreen";

}

struct PromoFilm::Tile {
    static const Tile* named(std::string_view name);
    std::string filmFile(std::string_view extension) const;

    std::string_view name;
    // Its key among the settings' package ids.
    std::string_view app;
    // Already percent-encoded, with %3D for = and %26 for &.
    std::string_view referrer;
    std::string_view film = {};
    // Falls back to the common film. Members are initialised in order, so film must be declared
    // before it.
    std::string_view britishFilm = film;
};

const PromoFilm::Tile* PromoFilm::Tile::named(std::string_view name)
{
    // Static, because the popup's callbacks keep pointers and references to a tile long after this
    // call returns.
    static constexpr Tile tiles[]{
        {"MoreAppBtn1", "Vornhelm", "utm_source%3Dtumblekit%26utm_campaign%3Dselection_screen_thumb_blue_dec19",
            "VornhelmVideo"},
        {"MoreAppBtn2", "Coloring", "utm_source%3Dtumblekit%26utm_campaign%3Dselection_screen_thumb_dec19",
            "VimsyColoringVideo", "VimsyColoring_AnimatedmoreApp_UK"},
        {"MoreAppBtn3", "Vornhelm", "utm_source%3Dtumblekit%26utm_campaign%3Dselection_screen_thumb_purple_dec19",
            "VornhelmVideo"},
        {"MoreAppBtn4", "GlimmerhornPreschool", filmReferrer, "Glimmerhorn Preschool_more app btn"},
        {"MoreAppBtn5", "Sorrelpip", filmReferrer, "Sorrelpip_moreappps_Button_Final"},
        {"MoreAppBtn6", "Pebbleroo", filmReferrer, "Pebbleroo_moreapps_"},
        {"MoreAppBtn7", "Rumblepaw", filmReferrer, "Rumblepaw_moreapss_popup"},
        {"MoreAppBtn8", "Skilletpop", plainReferrer},
        {"MoreAppBtn9", "Zestaloo", plainReferrer},
        {"MoreAppBtn10", "MarrowfenBakery", plainReferrer},
    };
    auto tile = std::ranges::find(tiles, name, &Tile::name);
    // A null result stands for an unknown name, and onClickMoreApps then does nothing.
    return tile == std::end(tiles) ? nullptr : tile;
}

// For MoreAppBtn2 and ".movie", "en-gb" gives
// "Popups/PopupsSWFs/VimsyColoring_AnimatedmoreApp_UK.movie", and other languages get
// VimsyColoringVideo.
std::string PromoFilm::Tile::filmFile(std::string_view extension) const
{
    bool isBritish = theApp().language == "en-gb";
    return fmt::format("Popups/PopupsSWFs/{}{}", isBritish ? britishFilm : film, extension);
}

void PromoFilm::onClickMoreApps(std::string_view tileName)
{
    const Tile* tile = Tile::named(tileName);
    if (!tile || isOpen())
        return;
    // Must come before the path is built, since an empty film name would leave just the folder and
    // the extension.
    if (tile->film.empty()) {
        onClickMoreAppLink(*tile);
        return;
    }

    auto path = tile->filmFile(".movie");
    // Films come from the app's own folder alone, though the loader would look further. A tile whose film is lost or
    // fails leads to the store page at once, as the tiles without a film do.
    if (!thePlatform().files.application.exists(path)) {
        onClickMoreAppLink(*tile);
        return;
    }
    // The last callback is the way out when the film fails, so the tap still reaches the store
    // page.
    m_popup.open(
        path, [this, tile](Clip& root) { startMoreAppVideo(root, *tile); }, {},
        [this, tile] { onClickMoreAppLink(*tile); });
}

void PromoFilm::startMoreAppVideo(Clip& root, const Tile& tile)
{
    Scope& scope = m_popup.scope();
    Clip& clip = m_popup.addPanel(root, "clip");
    clip.gotoAndPlay(1);
    // A movie holds no sound, so the soundtrack lies beside it.
    scope.play(tile.filmFile(".mp3"));
    // Holds the last picture instead of looping; the film then waits for a tap on itself or on the
    // close button.
    scope.onceAtLastFrame(clip, [&clip] { clip.stop(); });
    scope.on(clip, Touch::Tap, [this, &tile] { onClickMoreAppLink(tile); });

    // Moves the button out of the movie's root into the popup's container, where it is sized and
    // placed against the stage instead of the film.
    auto& closeButton = m_popup.container().add(root.require<Container>("closeBtn"));
    Utilities::scalingHeight(closeButton, closeButtonHeight);
    Utilities::placing(closeButton, Global::_width(), 0);
    scope.on(closeButton, Touch::Tap, [this] { onClickMoreAppCloseBtn(); });
}

// Also runs for tiles without a film, when no popup has been opened, so onClickMoreAppCloseBtn is
// reached in that state too.
void PromoFilm::onClickMoreAppLink(const Tile& tile)
{
    // The tile's app completes the settings key, as in "promoted_package_ids.Sorrelpip".
    PromotionLinks::openStorePage(fmt::format("promoted_package_ids.{}", tile.app), tile.referrer);
    onClickMoreAppCloseBtn();
}

}
