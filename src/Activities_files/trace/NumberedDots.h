#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/Stroke.h"

namespace plinkwood {

// What the two dot games share: the child joins the dots "btn1" to "btn<n>" in order, by sliding from the current dot
// over the next or by tapping the next. A dot rests on frame 1, and blinks by playing.
class NumberedDots : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

protected:
    static constexpr double lineWidth = 5;
    static constexpr Rgb white = 0xffffff;
    static constexpr Millis praiseDelay{1200};

    struct Rules {
        // The child that appears at the end.
        std::string_view picture;
        // Later dots repeat this one's word.
        int highestSpokenNumber = 0;
        bool speaks = true;
        // Of the line that follows the finger.
        Rgb lineColor = white;
    };

    // Raises the dots, so whatever is to lie under them must be in the scene by now.
    void startJoining(Rules);

    // Shows the way from that dot to the one after it.
    virtual void connect(int from) = 0;
    virtual void onLastDotReached() {}
    virtual void onTap() {}
    virtual void onLift() {}

    // A picture needs two dots, whatever the catalogue says.
    int dotCount() const { return std::max(num(), 2); }
    Clip& dot(int number) const { return scene().require(numbered("btn", number)); }
    Clip& picture() const { return scene().require(m_rules.picture); }
    bool isComplete() const { return m_current == dotCount(); }
    // Only the first call counts.
    void soundFirstTouch();
    // Hides the dots, and plays the picture as it fades in.
    void revealPicture(Callback onFadedIn);
    void endGame() { finish({.reportAfter = 3000ms}); }

private:
    void onPress();
    void onMove(const TouchEvent&);
    void joinNextDot();
    void blinkOnly(int number);
    void sayWord();

    Rules m_rules;
    Stroke m_stroke{*this};
    Drawing* m_liveLine = nullptr;
    // The last dot that was joined.
    int m_current = 1;
    // The path of what is said next.
    std::string m_word;
    bool m_wasTouched = false;
};

}
