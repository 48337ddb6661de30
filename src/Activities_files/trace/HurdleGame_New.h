#pragma once

#include "Activities_files/trace/HurdleRun.h"

namespace plinkwood {

// `bg_Start` carries the whole course, while the scenery on `bg_1` and `bg_2` goes round and round. Clips with "ob" in
// their names are obstacles, which make the runner blink. The game ends at the first hurdle reached with ten coins.
class HurdleGame_New final : public HurdleRun {
public:
    HurdleGame_New(Stage&, std::string voiceCode);

private:
    void Background_setup() override;
    void checkContacts() override;
    void resetBackgroundPosition();
    void checkForObstacleCollision();
    void restoreAlpha();

    Clip* m_course = nullptr;
    Clip* m_firstScenery = nullptr;
    Clip* m_secondScenery = nullptr;
};

}
