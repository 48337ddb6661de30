/*
 * Lays out a scene in which pieces wait on a side panel and are dragged to their targets. The
 * targets go in first, because the middles they report later place the star bursts and the end of
 * the guiding hand. Piece, target and star of a spot share a number, while the shuffled homes make
 * the order on the panel differ from that of the spots, save by chance.
 */
#include "games/drag/carnival/Attraction.h"

#include "games/fair/Fairground.h"
#include "kit/Props.h"

#include <fmt/core.h>

namespace content::fair {

Scene Attraction::scene(Random& random) const
{
    constexpr Point panelCentre{396, -60};
    constexpr double mostPanelHeight = 540;
    const int count = static_cast<int>(spots.size());
    // Three spots keep the full 156 and four get 135, so the column never outgrows 540.
    const double step = std::min(156.0, mostPanelHeight / count);
    const auto homes = random.shuffled(column(count, {}, step));

    Scene scene;
    Clip sidePanel;
    scene.add(back);
    sidePanel.add(card({148, count * step + 24}, palette::cream, color));
    std::vector<Point> middles;
    for (int index = 0; index < count; ++index) {
        const auto& spot = spots[index];
        middles.push_back(
            scene.add(fmt::format("Target_{}", index + 1), spot.target).at(spot.place).on(1).bounds().centre());
        const auto waiting = padded(spot.piece.fitted({116, step - 12}));
        sidePanel.add(fmt::format("obj_{}", index + 1), looks({waiting, held(spot.piece.centred(), 1)}))
            .at(homes[index])
            .touchTarget();
    }
    scene.add(finale).on(2);
    scene.add(front);
    scene.add(festivities()).on(2).untouchable();
    for (int index = 0; index < count; ++index)
        scene.add(fmt::format("star_{}", index + 1), starBurst(170, 20)).at(middles[index]).hidden().untouchable();

    auto& placed = scene.add("panel", sidePanel).at(panelCentre);
    for (int number = 1; number <= count; ++number)
        placed.apartFrom(fmt::format("Target_{}", number));
    // There must be at least one spot. The first home is the one where obj_1 lies.
    scene.hand(panelCentre + homes.front(), middles.front());
    scene.stopAt(1);
    return scene;
}

}
