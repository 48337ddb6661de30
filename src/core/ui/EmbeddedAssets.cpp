#include "core/ui/EmbeddedAssets.h"

#include "core/Bytes.h"
#include "core/PlatformAccess.h"
#include "runtime/Container.h"
#include "runtime/Movie.h"

namespace plinkwood {

namespace {

struct Libraries {
    const Movie& open(std::string_view path)
    {
        if (auto opened = movies.find(path); opened != movies.end())
            return opened->second;
        auto content = thePlatform().files.application.read(path);
        if (!content)
            throw MovieError(std::string(path) + " is missing");
        return movies.try_emplace(path, theRuntime(), std::string(path), asBytes(*content)).first->second;
    }

    std::map<std::string_view, Movie> movies;
    int instanceCount = 0;
};

}

Ref<Container> EmbeddedAssets::make(Graphic graphic)
{
    auto& libraries = singleton<Libraries>();
    auto instance = libraries.open(graphic.library).makeSymbol(graphic.exportName);
    instance->setName(std::string(graphic.exportName) + std::to_string(++libraries.instanceCount));
    return instance;
}

}
