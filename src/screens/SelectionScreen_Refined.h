#pragma once

#include "screens/TileScreen.h"

namespace plinkwood {

// The strip of the eight categories, in an order that suits the child's age.
class SelectionScreen_Refined final : public TileScreen {
public:
    static SelectionScreen_Refined& getInstance() { return singleton<SelectionScreen_Refined>(); }

    // Without its extension.
    static constexpr auto layoutMovie = "Popups/PopupsSWFs/RefinedCatSelectionScreen";
    static constexpr auto firstTile = "btn_0";

    SelectionScreen_Refined();

    void show();
    void onHomeBtnClick();

private:
    void build(Clip& root) override;
    void onLayoutFailed() override;
    void onTileChosen(Clip& tile) override;
    void saveRememberedTile() override;

    void startFloat(Clip& tile);

    // Empty unless the screen is up.
    std::string selectedBtnName;
};

}
