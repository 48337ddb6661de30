#pragma once

#include "Activities_files/skeleton/Children.h"
#include "Activities_files/skeleton/Ending.h"
#include "Activities_files/skeleton/Feedback.h"
#include "Activities_files/skeleton/Hand.h"
#include "Activities_files/skeleton/Names.h"
#include "Activities_files/skeleton/Playback.h"
#include "Activities_files/skeleton/StarBurst.h"
#include "core/SoundManager.h"
#include "runtime/Clip.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"

namespace plinkwood {

// What all activities share, so that a class holds only its own rules. A class starts whatever can call back through
// `scope()` or `input()`, and then has nothing to undo when the game is left. The base keeps the movies alive, so a
// class may hold plain pointers to their clips.
class ActivityBase : public Activity {
public:
    ActivityBase(Stage&, std::string voiceCode);
    ~ActivityBase() override;

    void loadGame(const GameSetup&) final;
    void removeAllStuff() final;

    // Lasts until the game is left.
    Scope& scope() { return m_scope; }
    // For what must stop once the game is won, such as touch listeners: `finish` clears it.
    Scope& input() { return m_input; }

    Stage& stage() const { return m_stage; }
    Clip& root() const { return *m_setup.activityRoot; }
    // The root's child `mainAct`.
    Clip& scene() const { return root().require("mainAct"); }
    // In stage units.
    Point finger() const;
    Random& random() const;
    Millis now() const;

    Feedback& feedback() { return *m_feedback; }
    StarBurst& star() { return *m_star; }
    Hand& hand() { return *m_hand; }

    // On a channel of its own.
    Channel playSound(std::string_view path, SoundOptions options = {})
    {
        return m_scope.play(path, std::move(options));
    }
    // Through the sound manager, where each effect cuts the one before.
    SoundManager::SoundId playEffect(std::string path, EffectOptions = {});
    void stopEffect(SoundManager::SoundId);
    // Also ends the instruction and the tune, for the rest of the game.
    void stopAllSounds();

protected:
    // Prepares the scene and arms the input. Back and Next do not exist yet.
    virtual void start() = 0;
    // For the rare thing that no scope can undo. Also runs when `start` has failed half-way.
    virtual void leave() {}

    // The catalogue's number for this game.
    int num() const { return m_setup.n; }
    const GameSetup& setup() const { return m_setup; }
    const std::string& voiceCode() const { return m_voiceCode; }
    // The running game's `swf_name`.
    const std::string& movieName() const;

    // The landscape size. The stage is never higher than wide, so this is the stage's on every device.
    double width() const { return m_stage.stageWidth(); }
    double height() const { return m_stage.stageHeight(); }
    // To a fraction of that size, keeping the proportions.
    void scalingheight(Node& node, double fraction) const { node.scaleToHeight(fraction * height()); }
    void scalingwidth(Node& node, double fraction) const { node.scaleToWidth(fraction * width()); }

    // Puts a node on top of the stage until the game is left.
    void addToStage(Ref<Node>);

    // Runs the end of the game. Only the first call counts.
    void finish(Ending);
    bool isFinishing() const { return m_isFinishing; }

    // The steps of the end, for the classes that spread them out.
    void hideButtons();
    void playPraise();
    // The pet-care games' puppy barks first; if it cannot, there is no praise.
    void playBarkAndPraise();

private:
    void runPraiseStep(const Ending&);
    void report(const Ending&);

    Stage& m_stage;
    std::string m_voiceCode;
    std::string m_praisePath;
    GameSetup m_setup;
    std::vector<Ref<Node>> m_stageChildren;
    std::optional<Feedback> m_feedback;
    std::optional<StarBurst> m_star;
    std::optional<Hand> m_hand;
    bool m_isFinishing = false;
    Scope m_scope;
    Scope m_input;
};

}
