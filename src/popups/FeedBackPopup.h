#pragma once

#include "core/Singletons.h"
#include "core/ui/ModalPopup.h"

namespace plinkwood {

// Follows a poor rating, and offers a mail to the maker behind the parental gate.
class FeedBackPopup {
public:
    // The gate knows by this name what it was opened for.
    static constexpr auto buttonName = "smileyfeedback";

    static FeedBackPopup& getInstance() { return singleton<FeedBackPopup>(); }

    void FeedBackShow();
    void FeedBackClose();
    // Without a sound.
    void remove() { m_popup.close(); }

private:
    ModalPopup m_popup{Popups::FEEDBACK};
};

}
