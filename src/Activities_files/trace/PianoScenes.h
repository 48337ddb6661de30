#pragma once

#include "Activities_files/trace/PianoBubbles.h"
#include "Activities_files/trace/PianoStrips.h"

namespace plinkwood {

class ActivityBase;

// The six scenes behind the piano, and how their clips answer taps and keys: bubbles, a night sky with a dancing star,
// a bus ride, an egg on a wall, a farm and a snowy village.
class PianoScenes {
public:
    PianoScenes(ActivityBase&, std::function<bool()> isKeyHeld);

    // Goes to that frame of `mainAct`, and sets it up afresh.
    void show(int scene);
    void keyPlayed(const Clip& key);

private:
    void setUp(Clip&);
    void setUpBus(Clip&);
    void setUpVillage(Clip&);
    void setUpCloud(Clip&);
    // A tap moves the clip on by `step` frames, or from its last frame back to its first.
    void stepOnTaps(Clip&, int step, const char* sound);

    void bringOutStar(Clip&);
    void awaitStarTap(Clip&);
    void afterDance(Clip& star);

    Clip& m_scene;
    // What belongs to the scene on show.
    Scope m_visit;
    PianoBubbles m_bubbles;
    PianoStrips m_strips;

    int m_keysCounted = 0;
    bool m_isStarOut = false;
    int m_tapDances = 0;
    // Whichever the star is waiting for: its resting pose, a tap or the end of a dance.
    Handle m_starStep;
};

}
