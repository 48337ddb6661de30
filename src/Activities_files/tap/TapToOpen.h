#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// What the games share in which taps open one object, step by step.
//
// The scene's `Player` brings the object in. The object is its child `breakPlayer`, whose own timeline idles, and whose
// `innerMostChild` holds the steps, then the frame labelled "burst", then the surprise. A `shadow` in what is tapped
// goes at the burst. The scene's frame label "Sound" adds sounds to the entry and the burst. A clip `effect` beside the
// scene plays under the finger in the games that ask for it.
class TapToOpen : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

protected:
    enum class TapEffect { None, Shown };

    struct Rules {
        TapEffect tapEffect = TapEffect::Shown;
        // From the burst.
        Millis finalSoundAfter = 1000ms;
        // From the end of the surprise.
        Millis praiseAfter = 1000ms;
        Millis reportAfter = 3350ms;
    };

    virtual Rules rules() const { return {}; }
    virtual Clip& tapTarget() const { return object(); }
    // The object is in place, and is about to idle.
    virtual void onEntered() = 0;
    // Answers a tap, and sees to it that `awaitTap` or `burst` follows.
    virtual void advance() = 0;
    // Ends the game, once the surprise has played.
    virtual void showConfety();

    Clip& entry() const { return scene().require("Player"); }
    Clip& object() const { return entry().require("breakPlayer"); }
    Clip& inner() const { return object().require("innerMostChild"); }
    bool hasSound() const { return m_sound; }
    bool restsOnStep() const { return inner().label() == "stop"; }
    bool restsOnBurst() const { return inner().label() == "burst"; }

    void awaitTap();
    // Plays the inner clip as far as `lastShown`, and then awaits the next tap on `rest`.
    void playStep(int lastShown, int rest);
    void burst();
    void playSoundAfter(Millis, std::string path);

private:
    void start() final;
    void endEntry();
    void onClickPlayer(Point);
    void showEffectAt(Point);
    void parkEffect();

    bool m_sound = false;
    Clip* m_effect = nullptr;
    Handle m_effectEnd;
    Handle m_tap;
};

}
