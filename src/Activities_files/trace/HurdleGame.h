#pragma once

#include "Activities_files/trace/HurdleRun.h"

namespace plinkwood {

// The course is `bg_Start`, `bg_1`, `bg_2` and `bg_End`, laid end to end. It ends at a hurdle of the last.
class HurdleGame final : public HurdleRun {
public:
    HurdleGame(Stage&, std::string voiceCode);

private:
    void Background_setup() override;
    void checkContacts() override;
    void celebrate() override;

    std::array<Clip*, 3> m_course{};
    Clip* m_end = nullptr;
};

}
