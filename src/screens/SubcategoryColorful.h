#pragma once

#include "screens/TileScreen.h"

namespace plinkwood {

// The sub-category screen: one tile for each game list of a category.
class SubcategoryColorful final : public TileScreen {
public:
    static SubcategoryColorful& getInstance() { return singleton<SubcategoryColorful>(); }

    // Of the screen of a category's frame, without its extension.
    static std::string layoutMovieOf(int categoryFrame);
    // The number of the game list that a tile opens; none for a tile that opens something else.
    static std::optional<int> listOfTile(std::string_view tileName);

    SubcategoryColorful();

    // Takes the category's frame, 1 to 8.
    void show(int categoryFrame);
    void onBackBtnClick();

private:
    void build(Clip& root) override;
    void onLayoutFailed() override;
    void onTileChosen(Clip& tile) override;
    void saveRememberedTile() override;

    void scrollToRememberedTile(Clip& row);

    // The category's frame.
    int m_categoryNumber = 0;
    // Empty unless the screen is up.
    std::string selectedBtnName;
};

}
