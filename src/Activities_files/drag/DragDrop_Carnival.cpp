/*
 * Fills targets from the panel, plays a star where there is one, and ends when every piece is
 * placed.
 */
#include "Activities_files/drag/DragDrop_Carnival.h"

namespace plinkwood {

DragDrop_Carnival::DragDrop_Carnival(Stage& stage, std::string voiceCode)
    : CarnivalDrag(stage, std::move(voiceCode), Look::HeldOnFrame2)
{
}

void DragDrop_Carnival::setBeforeGame()
{
    for (Clip* star : scene().clipsContaining("star_"))
        park(*star);
    emptyTargets(scene());
    m_counter = armPieces(scene().require("panel"), "obj_");
}

void DragDrop_Carnival::place(const std::string& key, Clip& target)
{
    target.gotoAndStop(2);
    // Counted before the star plays, so that its callback can already find the game complete.
    ++m_CompleteCounter;
    auto afterStar = [this] {
        if (claimEnd())
            startFinale();
    };
    // Without a star `afterStar` never runs, so the end is claimed here, and the game closes
    // without the finale.
    if (playStar(key, afterStar))
        chime();
    else if (claimEnd())
        gameOverFunction();
}

void DragDrop_Carnival::startFinale()
{
    constexpr double panelWidthsBeyondStage = 1.4;
    Clip& panel = scene().require("panel");
    // A panel 200 wide on a stage 800 wide goes to x = 800 + 1.4 * 200 = 1080.
    scope().tween(panel, {.x = width() + panelWidthsBeyondStage * panel.width(), .duration = 2s});
    hideButtons();
    scene().gotoAndStop(2);
    // Leaves half a second after the panel's two-second slide.
    scope().after(2500ms, [this] { gameOverFunction(); });
}

}
