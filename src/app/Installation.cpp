#include "app/Installation.h"

#include "core/loadFont.h"
#include "engine/GameDataManager.h"
#include "engine/GameMovies.h"
#include "platform/Files.h"
#include "platform/JsonObject.h"
#include "platform/StartError.h"
#include "popups/ParentalGateHandler.h"
#include "popups/PopupAssets.h"
#include "popups/RateUsPopup.h"
#include "popups/SettingPopup.h"
#include "promotion/ExitPopupWithMoreApps.h"
#include "runtime/Fonts.h"
#include "runtime/Movie.h"
#include "runtime/Symbols.h"
#include "screens/Categories.h"
#include "screens/SelectionScreen_Refined.h"
#include "screens/SubSelectionScreen.h"
#include "screens/SubcategoryColorful.h"
#include "services/AchievementsScreen.h"

#include <fmt/core.h>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

namespace plinkwood {

namespace {

// Throws for what is not of its kind.
using Inspection = std::function<void(std::string_view bytes)>;

void isJsonObject(std::string_view bytes)
{
    if (parseJsonObject(bytes).empty())
        throw JsonError("empty");
}

std::span<const std::uint8_t> asBytes(std::string_view bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

void isFontsMovie(std::string_view bytes)
{
    Fonts fonts;
    decodeMovie(asBytes(bytes), fonts);
    if (fonts.familyCount() == 0)
        throw MovieError("it holds no fonts");
}

// A layout is only glanced at, since there are many: it must be a movie that places its first tile.
Inspection placesTile(std::string_view name)
{
    return [name](std::string_view bytes) {
        if (std::ranges::count(childNamesIn(asBytes(bytes)), name) == 0)
            throw MovieError("it has no tiles");
    };
}

// A pop-up, or a movie of the game screen, is glanced at too: each part that its code fills in must be there, which
// tells another movie from its own.
Inspection hasParts(MovieParts parts)
{
    return [parts = std::move(parts)](std::string_view bytes) {
        auto lacks = [](const std::vector<std::string>& present, const std::string& name) {
            return std::ranges::count(present, name) == 0;
        };
        const auto children = childNamesIn(asBytes(bytes));
        for (const std::string& name : parts.children) {
            if (lacks(children, name))
                throw MovieError(fmt::format("it has no part \"{}\"", name));
        }
        const auto exports = exportNamesIn(asBytes(bytes));
        for (const std::string& name : parts.exports) {
            if (lacks(exports, name))
                throw MovieError(fmt::format("it has no graphic \"{}\"", name));
        }
    };
}

struct EssentialFile {
    std::string name;
    Inspection inspect;
};

void inspect(const Folder& application, const EssentialFile& file)
{
    auto stop = [&](std::string_view problem) {
        throw StartError(fmt::format(
            "cannot start, since {} {}; installing the app again mends it", application.pathOf(file.name), problem));
    };
    std::error_code failure;
    auto bytes = application.read(file.name, failure);
    if (failure == std::errc::no_such_file_or_directory)
        stop("is missing");
    if (failure)
        stop(fmt::format("cannot be read ({})", failure.message()));
    try {
        file.inspect(*bytes);
    } catch (const std::exception& error) {
        stop(fmt::format("is damaged ({})", error.what()));
    }
}

// The layouts of the menus that lead from the home screen to the games. Only the home screen has a plain layout to
// fall back on; without any of the others a button would lead nowhere.
void inspectMenus(const Folder& application)
{
    inspect(application,
        {std::string(SelectionScreen_Refined::layoutMovie) + ".movie", placesTile(SelectionScreen_Refined::firstTile)});
    // The tiles of the category screens name the game lists.
    std::set<int> lists;
    for (int frame = 1; frame <= categoryCount; ++frame) {
        auto collectLists = [&lists](std::string_view bytes) {
            bool hasTiles = false;
            for (const std::string& name : childNamesIn(asBytes(bytes))) {
                if (auto list = SubcategoryColorful::listOfTile(name)) {
                    lists.insert(*list);
                    hasTiles = true;
                }
            }
            if (!hasTiles)
                throw MovieError("it has no tiles");
        };
        inspect(application, {SubcategoryColorful::layoutMovieOf(frame) + ".movie", collectLists});
    }
    for (int list : lists)
        inspect(application,
            {SubSelectionScreen::layoutMovieOf(list) + ".movie", placesTile(SubSelectionScreen::firstTile)});
}

// The pop-ups that the buttons of the menus open. Without one of them a parent's button would open nothing.
void inspectPopups(const Folder& application)
{
    const MovieParts popups[] = {
        ParentalGateHandler::movieParts(),
        SettingPopup::movieParts(),
        RateUsPopup::movieParts(),
        ExitPopupWithMoreApps::movieParts(),
        AchievementsScreen::movieParts(),
        PopupAssets::movieParts(),
    };
    for (const MovieParts& parts : popups)
        inspect(application, {parts.path, hasParts(parts)});
}

// The movies that many games share. Without one of them every game that loads it would fail; without a game's own
// movie, only that game's tile is left out.
void inspectSharedGameMovies(const Folder& application, const GameDataManager::Catalogue& catalogue)
{
    for (const MovieParts& parts : GameMovies::sharedMovies(catalogue.lists))
        inspect(application, {parts.path, hasParts(parts)});
}

}

void checkInstallation(const Folder& application)
{
    GameDataManager::Catalogue catalogue;
    // A game or a list that cannot be used leaves only its own tile out, and is logged as the catalogue loads.
    auto isCatalogue = [&catalogue](std::string_view bytes) { catalogue = GameDataManager::read(bytes); };
    const EssentialFile essentials[] = {
        {"settings.json", isJsonObject},
        {GameDataManager::fileName, isCatalogue},
        {loadFont::FONT_FILE_NAME, isFontsMovie},
        {"TitleText.json", isJsonObject},
        {"Localisation_PopUp.json", isJsonObject},
        {"OnBoardingCloudText.json", isJsonObject},
    };
    for (const EssentialFile& file : essentials)
        inspect(application, file);
    inspectMenus(application);
    inspectPopups(application);
    inspectSharedGameMovies(application, catalogue);
}

}
