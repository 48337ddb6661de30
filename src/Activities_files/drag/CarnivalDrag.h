#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// What the carnival's drag games share. A piece such as "obj_7" has the key "7" and one target of that key. Dropped
// there it is hidden; dropped anywhere else it goes home, and stays on top of the other pieces.
class CarnivalDrag : public ActivityBase {
protected:
    using Look = PieceDrag::Look;

    CarnivalDrag(Stage&, std::string voiceCode, Look, DragOptions = {});

    // The set-up. The scene stands on frame 1 and fills the stage.
    virtual void setBeforeGame() = 0;
    // None when the piece has no place to go just now.
    virtual Clip* targetOf(const std::string& key) const;
    // The targets of all the keys, where a piece may be dropped.
    virtual std::vector<Clip*> targets() const { return scene().clipsContaining("Target_"); }
    virtual void place(const std::string& key, Clip& target) = 0;
    virtual void onLifted(Clip&) {}
    // The piece is at home again.
    virtual void onMissed(Clip&) {}

    // Arms the holder's children of that kind on their frame 1, and says how many there are.
    int armPieces(Clip& holder, std::string_view partOfName);
    void emptyTargets(Clip& holder) { rewind(holder.clipsContaining("Target_")); }
    void chime();
    // Shows the star of that key for as long as it plays. False when there is none.
    bool playStar(const std::string& key, Callback then);
    // Stops the scene on that frame, and ends the game when its `FinalMC` has played.
    void playFinalClip(int sceneFrame);
    // True only once, and not before every piece is placed.
    bool claimEnd();
    // Praises and reports.
    void gameOverFunction();

    PieceDrag m_drag;
    // The pieces to place, and those that are placed.
    int m_counter = 0;
    int m_CompleteCounter = 0;

private:
    void start() final;
    void onDown(Clip& piece);
    void onUp(Clip& piece);

    bool m_hasEndStarted = false;
};

}
