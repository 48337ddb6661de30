#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// `Player` runs on the spot while the child taps what passes by: a "hit_object" fills `cmpBar`, a "Power" speeds the
// run up for a while, and a "Balloon" brings up `bigBalloon` to burst. The game is won when the bar is full, and has no
// end without one.
//
// The items are children of `object_1` and `object_2`, which go round and round in front of `bg_1` and `bg_2`.
class PlatformGame final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    enum Look { Walking = 1, Boosting, Happy };

    struct Item {
        Clip* clip;
        void (PlatformGame::*onTap)(Clip&);
        Handle listener;
    };

    void start() override;
    void layStrips();
    void placeBar();
    void placePlayer();
    void collectItems(const Clip& strip);
    void resetItems();
    Clip& showPlayer(Look, std::string_view animation);

    void runStep();
    void moveStrips();

    void onHitObject(Clip&);
    void onPowerUp(Clip&);
    void endBoost();
    void onSmallBalloon(Clip&);
    void burstBigBalloon();
    // Plays the clip from its start, and leaves it on the frame before its last.
    void playThrough(Clip&, Callback afterwards = {});
    void end();

    std::array<Clip*, 2> m_backgrounds{};
    std::array<Clip*, 2> m_itemStrips{};
    std::vector<Item> m_items;
    Clip* m_player = nullptr;
    Clip* m_bigBalloon = nullptr;
    Clip* m_bar = nullptr;
    bool m_isBoosting = false;
    Handle m_lastBoostTimeOut;
    Handle m_balloonTap;
    Handle m_balloonLeaving;
};

}
