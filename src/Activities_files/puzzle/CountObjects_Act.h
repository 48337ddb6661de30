#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// Each turn shows a random set, "set_1" and so on, and a random number, such as "display_3". The child taps the
// set's "obj_3" and hears the number. No set and no number comes twice.
class CountObjects_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void drawTurn();
    void onClick(const Clip& object);
    void speak(std::string_view number);

    std::vector<Clip*> m_setsLeft;
    std::vector<Clip*> m_displaysLeft;
    Clip* m_set = nullptr;
    Clip* m_display = nullptr;
    int m_correct = 0;
};

}
