#pragma once

#include "core/Screens.h"
#include "core/ui/EmbeddedAssets.h"
#include "core/ui/MenuScreen.h"

namespace plinkwood {

class ScrollController;

// A screen with a row of tiles that scrolls sideways, and a button in the top-left corner that leads back.
class TileScreen : public MenuScreen {
protected:
    explicit TileScreen(std::string scrollName);

    // The tile has been tapped and has sprung back.
    virtual void onTileChosen(Clip& tile) = 0;
    virtual void playTileFeedback();
    virtual void saveRememberedTile() = 0;

    static void becomeCurrent(Screens);
    // Moves the layout's `bg` and `btns` into the container. Gives `btns`, scaled to that share of the stage's height.
    Clip& takeRow(Clip& root, double heightFraction = 1);
    void addListener(Clip& tile);
    void addCornerButton(EmbeddedAssets::Graphic, Callback onTap);

    // Moves the tiles that show into the first of all the tiles' places, from left to right, so that a hidden one
    // leaves no gap. The places left over at the row's end are no longer scrolled to. Gives how many tiles show.
    int closeUp(std::vector<Clip*> tiles);
    // The share of its length that the row's tiles take up, after closeUp.
    double shareInUse(const Node& row) const;

    ScrollController& addScroll(Clip& row, Container& holder);
    // The scroll position that brings a tile as near to the middle as the row's ends allow; 0 without a tile.
    static double offsetToCentre(const Clip* tile, const ScrollController&);

private:
    void onLeave() final;
    void onClick(Clip& tile, double restingScale, TouchEvent&);

    std::string m_scrollName;
    // The length of the row's places that closeUp left empty, in the row's units.
    double m_emptyLength = 0;
    // From a tap until its tile acts, no other tile answers.
    bool isBtnProcessing = false;
};

}
