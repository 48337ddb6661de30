#pragma once

#include "core/Singletons.h"
#include "core/ui/ModalPopup.h"

namespace plinkwood {

// What lies behind the promo tiles of the sub-category screens: a sibling app's film, which is a link to its store
// page, or for some tiles that page at once.
class PromoFilm {
public:
    static PromoFilm& getInstance() { return singleton<PromoFilm>(); }

    // Takes a name from "MoreAppBtn1" to "MoreAppBtn10". Does nothing for any other, or while a film is open.
    void onClickMoreApps(std::string_view tileName);
    // Also while it is loading.
    bool isOpen() const { return m_popup.isOpen(); }
    void onClickMoreAppCloseBtn() { m_popup.close(); }

private:
    struct Tile;

    void startMoreAppVideo(Clip& root, const Tile&);
    void onClickMoreAppLink(const Tile&);

    ModalPopup m_popup{Popups::NONE};
};

}
