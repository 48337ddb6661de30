#pragma once

#include "runtime/Forward.h"
#include "runtime/Subscription.h"

#include <string>

namespace plinkwood {

// Loads one movie at a time: from the app's folder, else from its storage, else from the asset pack. A load completes
// in a later turn. It is abandoned, without a callback, when the loader is unloaded, destroyed or given another load,
// and when the owner's scope is cleared. All of these are safe inside the loader's own callbacks.
class AssetLoader {
public:
    enum class Outcome { Loading, NotFound };

    // Gets the movie's root, on frame 1 and playing.
    using SuccessFunction = std::function<void(Ref<Clip>)>;
    using FailureFunction = std::function<void(const std::string& error)>;

    AssetLoader();
    // The scope must live for as long as loads are started.
    explicit AssetLoader(Scope& owner);
    AssetLoader(const AssetLoader&) = delete;
    ~AssetLoader();

    // Takes a path such as "AppSWFs/LoadingScreen.movie". The failure function hears of a file that is no movie; a
    // file that is nowhere calls neither function. Each is logged as one error.
    Outcome load(const std::string& fileLocation, SuccessFunction, FailureFunction = {});
    // The same, but `otherwise` runs in a later turn whichever way the load fails.
    void loadOrElse(const std::string& fileLocation, SuccessFunction, Callback otherwise);
    // Stops the movie's timelines and lets go of it once the running callback has returned.
    void unloadLoader();

    // None until the movie has loaded. The loader keeps both alive.
    const Ref<Clip>& root() const { return m_root; }
    const Movie* movie() const { return m_movie.get(); }

private:
    Scope& m_owner;
    Handle m_pending;
    std::unique_ptr<Movie> m_movie;
    Ref<Clip> m_root;
};

}
