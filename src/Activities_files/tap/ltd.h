#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "core/AssetLoader.h"

#include <deque>

namespace plinkwood {

// Balloon splash painting: the child bursts rising balloons, and their paint lands on the canvas until it is covered.
//
// Frame c of "balloon1", "balloon2" and so on holds the burst "color_<c>". `leftend` and `rightend` mark the canvas's
// edges and its height. The splashes come from a movie of their own, whose `splash1` has colour c on frame c: the game
// "paint-3" takes them from "colorsplash_3". An optional `final` plays with the praise.
class ltd final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    struct Balloon {
        Clip* clip;
        // In the scene's units a frame.
        int speed = 0;
        bool isWhole = true;
    };

    // From a tap until its paint has landed, which takes both the end of the burst and the splash's movie.
    struct Pop {
        Balloon* balloon;
        bool hasBurst = false;
        bool isLoading = true;
        // None if the movie has failed to load.
        Clip* splash = nullptr;
    };

    void start() override;
    void leave() override { m_splashLoaders.clear(); }

    void launchBalloons();
    double randomX() const;
    void refill(Balloon&, double x);
    void rise(Balloon&);

    void onTap(Balloon&);
    void onSplashLoaded(Clip* splash);
    void landWhenReady();
    void paint(Clip& splash, const Clip& balloon);
    void end();

    std::vector<Balloon> m_balloons;
    std::optional<Pop> m_pop;
    std::deque<AssetLoader> m_splashLoaders;
    int m_splashCount = 0;
    std::vector<Point> m_countedPlaces;
    double m_filledArea = 0;
    double m_canvasArea = 0;
};

}
