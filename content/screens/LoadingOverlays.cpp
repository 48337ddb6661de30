/*
 * Draws a chick hopping along a xylophone from the last bar to the first and back, and writes the
 * clip as one movie. Two copies of the chick share the trip, one for each direction. The trip ends
 * on the bar where it began, so a repeat shows no jump.
 */
#include "screens/LoadingOverlays.h"

#include "kit/MovieWriter.h"
#include "screens/Logo.h"
#include "screens/Xylophone.h"

namespace content {

namespace {

using namespace xylophone;

constexpr int hopFrames = 6;
constexpr int lastBar = barCount - 1;
constexpr int framesOneWay = lastBar * hopFrames;

// It begins as the splash ends, with the chick on the last bar, and the chick then hops to and fro.
Clip overlay()
{
    Clip scene = setting();
    scene.add(logo().scaled(logoScale)).at(logoPlace);

    // The hop loop uses these pointers after the chicks are added, so they must stay valid through
    // those calls.
    std::vector<Child*> bars;
    for (int index = 0; index < barCount; ++index)
        bars.push_back(&scene.add(bar(index)).at(barPlace(index)));
    Child& leftwards = scene.add(chick()).during(1, framesOneWay);
    Child& rightwards = scene.add(chick().flipped()).from(framesOneWay + 1);

    // The absolute values turn the chick round at bar 0. With lastBar at 3, the hops go 3-2, 2-1,
    // 1-0, 0-1, 1-2 and 2-3.
    for (int count = 0; count < 2 * lastBar; ++count) {
        const int from = std::abs(lastBar - count);
        const int to = std::abs(lastBar - count - 1);
        const int start = 1 + count * hopFrames;
        (to < from ? leftwards : rightwards).play(hop(perch(from), perch(to), hopFrames), start);
        bars[from]->play(dip(hopFrames), start);
    }
    return scene;
}

Bytes overlaysMovie()
{
    const Clip clip = overlay();
    Clip root;
    root.add("loadingScreen", clip);
    return writeMovie(root, {{"LoadingScreen_new", clip}});
}

}

void addLoadingOverlays(Jobs& jobs)
{
    jobs.add("AppSWFs/LoadingScreen.movie", "", overlaysMovie);
}

}
