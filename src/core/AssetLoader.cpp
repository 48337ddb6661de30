/*
 * Reads a movie's bytes at once but builds the movie in a later turn, through a callback on the
 * owner's scope. m_pending holds that turn, and m_movie and m_root hold the result. unloadLoader
 * clears all three, and both load and the destructor go through it, so a loader never holds two
 * movies or leaves a callback behind.
 */
#include "core/AssetLoader.h"

#include "core/PlatformAccess.h"
#include "platform/Bytes.h"
#include "platform/kits/AssetPackKit.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/Movie.h"
#include "runtime/Runtime.h"

#include <utility>

namespace plinkwood {

namespace {

std::optional<std::string> readFromAssetPack(const std::string& path)
{
    // The pack's copy sits one folder higher.
    auto slash = path.find('/');
    // Only the first folder is dropped: "AppSWFs/LoadingScreen.movie" becomes
    // "LoadingScreen.movie", and "a/b/c.movie" would become "b/c.movie". A path without a slash
    // stays as it is.
    auto name = slash == path.npos ? path : path.substr(slash + 1);

    auto& pack = *theKits().assetPack;
    if (!pack.start()) {
        Log::error("AssetLoader :: Find Not Found {}", name);
        return {};
    }
    auto bytes = pack.read(name);
    if (bytes)
        Log::debug("Loading from PAD = {}", name);
    else
        Log::error("AssetLoader :: Find Not Found in PAD {}", name);
    return bytes;
}

std::optional<std::string> readMovie(const std::string& path)
{
    auto& files = thePlatform().files;
    for (auto* folder : {&files.application, &files.storage}) {
        if (auto bytes = folder->read(path))
            return bytes;
    }
    return readFromAssetPack(path);
}

}

AssetLoader::AssetLoader()
    : AssetLoader(appScope())
{
}

AssetLoader::AssetLoader(Scope& owner)
    : m_owner(owner)
{
}

AssetLoader::~AssetLoader()
{
    unloadLoader();
}

AssetLoader::Outcome AssetLoader::load(
    const std::string& fileLocation, SuccessFunction successFn, FailureFunction failureFn)
{
    // Comes before the search, so the earlier movie is gone even when the new file is not found.
    unloadLoader();
    auto bytes = readMovie(fileLocation);
    if (!bytes)
        return Outcome::NotFound;

    // The path, the functions and the bytes are captured by value, as the caller's own may be gone
    // by that turn. The loader is captured by pointer, which holds because its destructor cancels
    // m_pending.
    m_pending = m_owner.soon([this, fileLocation, successFn, failureFn, bytes = std::move(*bytes)] {
        try {
            m_movie = std::make_unique<Movie>(theRuntime(), fileLocation, asBytes(bytes));
        } catch (const MovieError& error) {
            Log::error("Error Loading {}: {}", fileLocation, error.what());
            if (failureFn)
                failureFn(error.what());
            return;
        }
        m_root = m_movie->makeRoot();
        // Calling out comes last, here and on failure: the function may unload, reload or destroy
        // this loader, so no member may be used after it.
        if (successFn)
            successFn(m_root);
    });
    return Outcome::Loading;
}

void AssetLoader::loadOrElse(const std::string& fileLocation, SuccessFunction successFn, Callback otherwise)
{
    // Takes a copy of the callback, which leaves the original to be moved from below.
    auto onFailure = [otherwise](const std::string& error) {
        Log::debug("Error while loading sef {}", error);
        otherwise();
    };
    // A missing file is reported through m_pending too, so the callback never runs inside this
    // call, and unloading cancels it like any load.
    if (load(fileLocation, std::move(successFn), onFailure) == Outcome::NotFound)
        m_pending = m_owner.soon(std::move(otherwise));
}

void AssetLoader::unloadLoader()
{
    m_pending.cancel();
    m_movie.reset();
    if (m_root) {
        m_root->stopMovie();
        // The member is emptied at once though the release comes later, so root() gives none from
        // here on and a second unload finds nothing to do.
        theRuntime().releaseLater(std::exchange(m_root, nullptr));
    }
}

}
