#include "app/Installation.h"

#include "core/loadFont.h"
#include "engine/GameDataManager.h"
#include "platform/Files.h"
#include "platform/JsonObject.h"
#include "platform/StartError.h"
#include "runtime/Fonts.h"
#include "runtime/Movie.h"
#include "runtime/Symbols.h"

#include <fmt/core.h>
#include <functional>
#include <nlohmann/json.hpp>

namespace plinkwood {

namespace {

// Throws for what is not of its kind.
using Inspection = std::function<void(std::string_view bytes)>;

void isJsonObject(std::string_view bytes)
{
    if (parseJsonObject(bytes).empty())
        throw JsonError("empty");
}

void isCatalogue(std::string_view bytes)
{
    auto catalogue = parseJsonObject(bytes);
    auto categories = catalogue.find("categories");
    if (categories == catalogue.end() || !categories->is_array() || categories->empty())
        throw JsonError("it holds no games");
}

void isFontsMovie(std::string_view bytes)
{
    Fonts fonts;
    decodeMovie({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, fonts);
    if (fonts.familyCount() == 0)
        throw MovieError("it holds no fonts");
}

struct EssentialFile {
    const char* name;
    Inspection inspect;
};

}

void checkInstallation(const Folder& application)
{
    const EssentialFile essentials[] = {
        {"settings.json", isJsonObject},
        {GameDataManager::fileName, isCatalogue},
        {loadFont::FONT_FILE_NAME, isFontsMovie},
        {"TitleText.json", isJsonObject},
        {"Localisation_PopUp.json", isJsonObject},
        {"OnBoardingCloudText.json", isJsonObject},
    };
    for (const auto& [name, inspect] : essentials) {
        auto stop = [&application, path = name](std::string_view problem) {
            throw StartError(fmt::format(
                "cannot start, since {} {}; installing the app again mends it", application.pathOf(path), problem));
        };
        std::error_code failure;
        auto bytes = application.read(name, failure);
        if (failure == std::errc::no_such_file_or_directory)
            stop("is missing");
        if (failure)
            stop(fmt::format("cannot be read ({})", failure.message()));
        try {
            inspect(*bytes);
        } catch (const std::exception& error) {
            stop(fmt::format("is damaged ({})", error.what()));
        }
    }
}

}
