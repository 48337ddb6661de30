#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/trace/PianoScenes.h"

namespace plinkwood {

// A piano to play freely, without an end. Each of the six frames of `mainAct` is a scene. On all of them lies `piano`,
// with its keys "key1", "key2", ... and the buttons "music1" to "music6", which choose a scene and its tune.
class PianoGame final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    enum Look { Plain = 1, Pressed };

    void start() override;
    void leave() override;

    void pressKey(Clip&);
    void slide();
    void playKey(Clip&);
    void releaseKeys();
    void chooseScene(const Clip& button);

    std::vector<Clip*> m_keys;
    std::vector<Clip*> m_buttons;
    std::optional<PianoScenes> m_scenes;
    Clip* m_currentKey = nullptr;
    Handle m_holdTimer;
    Handle m_sliding;
};

}
