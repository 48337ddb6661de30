#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// The sets, "set_1" and so on, come in a random order. In each the child taps the item `right`, which does not belong
// with the others and plays through before the next set comes. The n-th ends the game and shows `final`.
class OddOneOut_Act : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

protected:
    // The set has just been shown.
    virtual void introduce(Clip& set);
    virtual void end();

    void showFinal(Millis reportAfter);
    Clip& currentSet() const { return *m_set; }
    // The item that has been found in the current set; none before that.
    const Clip* foundItem() const { return m_found; }

private:
    void start() override;
    void drawSet();
    void onClick(Clip& item);
    void checkGameOver();

    std::vector<Clip*> m_setsLeft;
    Clip* m_set = nullptr;
    Clip* m_found = nullptr;
    int m_correct = 0;
};

}
