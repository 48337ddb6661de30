#pragma once

#include "core/MovieParts.h"
#include "core/Singletons.h"
#include "core/ui/ModalPopup.h"

namespace plinkwood {

// Keeps small children out of the corners for grown-ups, by asking for a year of birth.
class ParentalGateHandler {
public:
    static ParentalGateHandler& GetInstance() { return singleton<ParentalGateHandler>(); }
    static MovieParts movieParts();

    // The callback runs at most once: after a right answer, just before the gate closes. While a gate is loading or
    // shown, this does nothing.
    void AddParentalGate(Callback onPassed);
    // Closes it without the callback.
    void RemoveParentalGate();
    bool isOpen() const { return m_popup.isOpen(); }

private:
    void build(Clip& root);
    // The cancel button.
    void CloseAndRemoveParentalGate();
    void onNumberKey(char digit);
    void onErase();
    void setEntry(std::string digits);
    void check();
    void onCorrectAnswer();
    void onWrongAnswer();

    ModalPopup m_popup{Popups::PARENTAL_LOCK};
    Clip* m_panel = nullptr;
    Callback m_onPassed;
    std::string m_entry;
    // From the fourth digit until the verdict has been shown, the number keys are deaf.
    bool m_isChecking = false;
    Channel m_failChannel;
};

}
