#pragma once

#include "screens/TileScreen.h"

namespace plinkwood {

// The game list: one tile for each game of a sub-category.
class SubSelectionScreen final : public TileScreen {
public:
    static SubSelectionScreen& getInstance() { return singleton<SubSelectionScreen>(); }

    // Of a list's screen, without its extension.
    static std::string layoutMovieOf(int list);
    static constexpr auto firstTile = "btn1";

    SubSelectionScreen();

    // Takes a sub-selection name: "btn", the list's number, "%" and the frame of the category to go back to.
    void show(const std::string& subSelectionName);
    void onBackBtnClick();

private:
    void build(Clip& root) override;
    void onLayoutFailed() override;
    void onTileChosen(Clip& tile) override;
    void playTileFeedback() override;
    void saveRememberedTile() override;

    const Clip* markRememberedGame(const Clip& list);
    void rebuildScroll(ScrollController&, Clip& list, Container& background);

    std::string m_currSubSelectionName;
    // The list's number.
    int m_categoryNumber = 0;
    // The category's frame.
    int m_subCategoryNumber = 0;
    // The remembered game, then the tapped one; 0 for none.
    int selectedBtnNum = 0;
};

}
