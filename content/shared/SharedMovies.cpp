/*
 * Queues a job for each shared movie, pairing its path with a function that builds and writes the
 * clip. Backdrops and victories go straight to the writer under a name, while the hands and the
 * star are first wrapped in a root clip.
 */
#include "shared/SharedMovies.h"

#include "kit/MovieWriter.h"
#include "kit/Scene.h"
#include "shared/EmbeddedAssets.h"
#include "shared/Hands.h"
#include "shared/Names.h"
#include "shared/Victories.h"

namespace content {

namespace {

// The app scales the star so that its first frame is this high.
constexpr double starSeed = 0.03 * stageHeight;

// Hangs the overlay under its name in an otherwise empty root, so that the untouchable mark covers
// the overlay as a whole.
Bytes overlayMovie(std::string name, Clip overlay)
{
    Clip root;
    root.add(std::move(name), std::move(overlay)).untouchable();
    return writeMovie(root);
}

}

void addSharedMovies(Jobs& jobs)
{
    // The kind is captured by value, so the function does not depend on the loop variable.
    for (const auto kind : allBackdrops())
        jobs.add(activityMoviePath(backgroundMovie(kind)), "", [kind] { return writeMovie("bg", backdrop(kind)); });
    for (int index = 0; index < victoryMovieCount; ++index)
        jobs.add(
            activityMoviePath(victoryMovie(index)), "", [index] { return writeMovie("bgameover", victory(index)); });

    jobs.add(activityMoviePath(tapHandMovie), "", [] { return overlayMovie("hand_exp", tapHand()); });
    jobs.add(activityMoviePath(dragHandMovie), "", [] { return overlayMovie("hand_exp", dragHand()); });
    jobs.add(activityMoviePath(starMovie), "", [] {
        return overlayMovie("tapAnim", starBurst(135, 16).framedBy(Rect::around({}, {starSeed, starSeed})));
    });
    jobs.add("AppSWFs/EmbeddedAssets.movie", "", [] { return writeMovie(Clip(), embeddedAssets()); });
}

}
