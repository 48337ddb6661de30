#pragma once

#include "core/MovieParts.h"
#include "core/Singletons.h"
#include "core/ui/ModalPopup.h"

namespace plinkwood {

// Asks a parent for one to five stars. Four or more lead to the platform's review, fewer to the feedback pop-up.
class RateUsPopup {
public:
    static RateUsPopup& getInstance() { return singleton<RateUsPopup>(); }
    static MovieParts movieParts();

    void show();
    // Slides it away, without a sound.
    void RateUsDestroy();

private:
    void onSwfLoaded(Clip& root);
    void setTexts();
    Clip& star(int number) const;
    // Lights the stars up to that one.
    void Click_onStar(int number);
    void onSubmit();

    ModalPopup m_popup{Popups::RATEUS};
    Clip* m_rateMC = nullptr;
    // 0 until a star is tapped.
    int m_starCount = 0;
};

}
