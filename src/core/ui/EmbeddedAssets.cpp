/*
 * Makes named instances of built-in graphics from movies that are read at first use and then kept,
 * with a drawn picture in place of one that cannot be made.
 */
#include "core/ui/EmbeddedAssets.h"

#include "core/PlatformAccess.h"
#include "core/ui/PlainGraphics.h"
#include "platform/Bytes.h"
#include "runtime/Container.h"
#include "runtime/Log.h"
#include "runtime/Movie.h"

namespace plinkwood {

namespace {

struct Libraries {
    const Movie& open(std::string_view path)
    {
        if (auto opened = movies.find(path); opened != movies.end())
            return opened->second;
        // A failure here or below leaves nothing in the map, so the next request tries the file
        // again.
        auto content = thePlatform().files.application.read(path);
        if (!content)
            throw MovieError(std::string(path) + " is missing");
        return movies.try_emplace(path, theRuntime(), std::string(path), asBytes(*content)).first->second;
    }

    // The keys are views: a path must outlive the map, as string literals do.
    std::map<std::string_view, Movie> movies;
    int instanceCount = 0;
};

// Back, Next and the rest must be there to tap even when their pictures are not.
Ref<Container> instantiate(EmbeddedAssets::Graphic graphic)
{
    try {
        return singleton<Libraries>().open(graphic.library).makeSymbol(graphic.exportName);
    } catch (const std::runtime_error& error) {
        Log::error("Cannot make the graphic {}: {}", graphic.exportName, error.what());
        return makePlainGraphic(graphic.exportName);
    }
}

}

Ref<Container> EmbeddedAssets::make(Graphic graphic)
{
    auto instance = instantiate(graphic);
    // One count serves all graphics, so BackBtn1 may be followed by NextBtn2.
    instance->setName(std::string(graphic.exportName) + std::to_string(++singleton<Libraries>().instanceCount));
    return instance;
}

}
