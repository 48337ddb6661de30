#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "core/AssetLoader.h"

namespace plinkwood {

// The film that lies over the first matrix game on a device, until the child closes it.
//
// Its root holds `alphabg`, which covers the stage and so keeps touches from the game, and `mainAct` with the panel
// `bg` and `closebtn`.
class MatrixTutorial {
public:
    // Starts loading. `onClosed` never runs if the load fails.
    MatrixTutorial(ActivityBase&, Callback onClosed);
    // Takes the film off the stage.
    ~MatrixTutorial();

private:
    void show(Clip& film);
    void offerClosing(Clip& button);
    void closeTutorialVideo(Clip& button);
    void remove();

    Scope& m_scope;
    Stage& m_stage;
    Callback m_onClosed;
    AssetLoader m_loader;
    Handle m_pressListener;
};

}
