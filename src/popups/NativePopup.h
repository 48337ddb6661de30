#pragma once

#include "popups/LeaveGameQuestion.h"

namespace plinkwood {

// The leave-game question around the main network's native advert.
class NativePopup final : public LeaveGameQuestion {
public:
    NativePopup();
    static NativePopup& getInstance() { return singleton<NativePopup>(); }

    // Opens it.
    void loadSwf() { open(); }

private:
    void fill(Clip& panel) override;
    void destroy() override;
};

}
