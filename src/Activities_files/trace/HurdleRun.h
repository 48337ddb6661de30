#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// A runner stays in place while the strips of a course scroll past. A hurdle stops the run until a tap anywhere makes
// the runner jump; coins fill a bar.
//
// The movie's root holds the strips, `player` (frame 1 standing and frame 3 jumping, each with its `mc`; frame 2
// running) and `cmpBar` with its `loadingBar`. A strip's clips are known by "hurdle" and "coin" in their names, and a
// hurdle stops the runner with its `hitarea`.
class HurdleRun : public ActivityBase {
protected:
    struct Pace {
        // Stage units a frame.
        int speed;
        int speedOnIPad;
        int barFramesPerCoin;
    };

    HurdleRun(Stage&, std::string voiceCode, Pace);

    // Lays the strips, with the two functions below.
    virtual void Background_setup() = 0;
    // In each frame of the run, once the strips have moved.
    virtual void checkContacts() = 0;
    // At the start of the end sequence.
    virtual void celebrate() {}

    Clip& addStrip(std::string_view name, double x = 0);
    Clip& addStripAfter(const Clip& previous, std::string_view name);

    // The strip's clips of that kind that the runner touches for the first time in this frame.
    std::vector<Clip*> newlyTouched(const Clip& strip, std::string_view kind);
    // Whether the runner has just come up against one of the strip's hurdles.
    bool checkForHurdleCollision(const Clip& strip);
    void checkForCoinCollection(const Clip& strip);
    void endInNextFrame() { m_isEndScreen = true; }

    Clip& player() const { return *m_player; }
    int score() const { return m_score; }

private:
    enum Look { Standing = 1, Running, Jumping };

    void start() final;
    void placePlayer();
    void placeBar();
    void run();
    void gameLoop();
    void stand();
    // Both hear every tap: the first spares the runner a stop that is about to come, and the second makes it jump.
    void onStageClick();
    void onClick();
    void updateProgressBar();
    bool touchesAnew(const Clip& thing, const Node& box);

    Pace m_pace;
    int m_speed = 0;
    int m_score = 0;
    Clip* m_player = nullptr;
    Clip* m_loadingBar = nullptr;
    std::vector<Clip*> m_strips;
    // Each hurdle, coin and obstacle counts once.
    std::vector<const Clip*> m_touched;
    // A hurdle has been hit, and the run stops in the next frame.
    bool m_isPaused = false;
    bool m_tapsCancelPause = false;
    // The course is run, and the game ends in the next frame.
    bool m_isEndScreen = false;
    Handle m_loop;
    Handle m_landing;
    Handle m_barStop;
};

}
