#pragma once

#include "core/Singletons.h"
#include "core/ui/ModalPopup.h"

namespace plinkwood {

// With adverts on, Back on the game screen asks first. This is what its two questions share: only one is open at a
// time, No goes on with the game, and Yes leaves it, behind an interstitial when one is due.
class LeaveGameQuestion {
public:
    virtual ~LeaveGameQuestion() = default;

    // Opens the native question when it has an advert to show, else the plain one.
    static void ask();
    // For the game screen as it goes: closes an open question, and calls off a return that is still to come.
    static void withdraw();

    void onNo();

protected:
    struct Design {
        Popups identifier;
        const char* movie;
        const char* panel;
        const char* yesSound;
        const char* noSound;
        // Whether the loading overlay covers the wait for the interstitial.
        bool waitsUnderOverlay;
    };

    explicit LeaveGameQuestion(const Design&);

    // A question whose movie fails counts as a Yes.
    void open();
    // Without an answer; the game goes on.
    void close();
    Scope& scope() { return m_popup.scope(); }
    // Shows the banner if the sub-category's games carry it, and hides it if not.
    static void restoreBanner();

    // Adds what the question holds besides its two buttons.
    virtual void fill(Clip& panel) = 0;
    // After any close.
    virtual void destroy() {}

private:
    void build(Clip& root);
    void onClosed();
    void onYes();
    void leaveGame();

    Design m_design;
    ModalPopup m_popup;
    bool m_isBuilt = false;
};

}
