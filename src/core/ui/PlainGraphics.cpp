/*
 * Draws a disc, with or without an arrow, or a panel, chosen by the graphic's export name.
 */
#include "core/ui/PlainGraphics.h"

#include "core/ui/EmbeddedAssets.h"
#include "runtime/Drawing.h"

namespace plinkwood {

namespace {

constexpr Rgb faceColor = 0x1ba3e6;
constexpr Rgb markColor = 0xffffff;
constexpr double radius = 50;
constexpr double markWidth = 14;
constexpr Rect columnPanel{-70, -360, 140, 720};

// A direction of 1 points right, and one of -1 left.
Path chevron(double direction)
{
    // For 1 the tip is at (14, 0) and the ends are at x -10, 24 above and below; -1 mirrors this,
    // with the tip at (-14, 0).
    Path path;
    path.moveTo({-10 * direction, -24});
    path.lineTo({14 * direction, 0});
    path.lineTo({-10 * direction, 24});
    return path;
}

}

Ref<Container> makePlainGraphic(std::string_view exportName)
{
    auto is = [exportName](EmbeddedGraphic graphic) { return exportName == graphic.exportName; };
    auto graphic = make<Container>();
    Drawing& drawing = graphic->graphics();
    if (is(EmbeddedAssets::MoreAppsPanelBG)) {
        drawing.fill(Path::rectangle(columnPanel), {faceColor});
        return graphic;
    }

    bool hangsFromTopEdge = is(EmbeddedAssets::SettingBtn) || is(EmbeddedAssets::AchievementsBtn);
    // The two that hang have their centre at y 50, so the disc reaches from 0 to 100 below the
    // origin; the others span -50 to 50 around it.
    drawing.fill(Path::circle({0, hangsFromTopEdge ? radius : 0}, radius), {faceColor});
    // A name matched by neither test keeps a bare disc.
    if (is(EmbeddedAssets::BackBtn) || is(EmbeddedAssets::HomeBtn))
        drawing.stroke(chevron(-1), {markColor}, markWidth);
    else if (is(EmbeddedAssets::NextBtn) || is(EmbeddedAssets::TickButton))
        drawing.stroke(chevron(1), {markColor}, markWidth);
    return graphic;
}

}
