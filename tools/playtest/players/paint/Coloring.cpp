/*
 * Gives areas a colour from a swatch, a chip or a brush, and checks it where it shows: in a
 * region's colour transform, in what lies under a spot, in a target's label or in the vanishing of
 * a colour that is used up. The two colouring classes share tintByTap and the mistake with another
 * swatch; the first of them turns to brushes when its scene has an obj1. The other games each have
 * their own loop.
 */
#include "Activities_files/paint/Swatches.h"
#include "core/activities_MainDoc.h"
#include "playtest/Player.h"

namespace plinkwood {

namespace {

void tintByTap(Player& player, Clip& swatch, Clip& region)
{
    player.tap(swatch);
    player.tap(region);
    // The expected colour comes from the swatch's name, through the function in the game's own
    // swatch header, so no colours are listed here.
    player.expect(region.colorTransform() == ColorTransform::tint(colorOfSwatch(swatch.name())),
        region.name() + " does not take its colour");
}

// The swatch that stands for no colour, if there is one.
Clip* waterGlass(Player& player)
{
    Clip* glass = player.scene().find("xwrong");
    return glass ? glass : player.scene().find("xinstance");
}

// In the matching mode, the swatch that the region names; otherwise one after the other.
Clip& swatchFor(Player& player, const Clip& region, int turn)
{
    // A "noColor" clip marks the matching mode. There the region has a child whose name starts
    // with "x", and the swatch in the scene goes by the same name.
    if (player.scene().find("noColor"))
        return player.child(clipsStartingWith(region, "x").at(0)->name());
    auto swatches = clipsStartingWith(player.scene(), "x");
    // Without a colourless swatch this looks for null and removes nothing.
    std::erase(swatches, waterGlass(player));
    // The turns wrap round: with five swatches, turn 5 takes the first again.
    return *swatches.at(turn % swatches.size());
}

void tapWithAnotherSwatch(Player& player, const Clip& rightSwatch, Clip& region)
{
    auto swatches = clipsStartingWith(player.scene(), "x");
    // Regions can start with "x" too, where they are named after their swatch, so names with
    // "target" are left out along with the right swatch.
    std::erase_if(swatches, [&](Clip* swatch) { return swatch == &rightSwatch || contains(swatch->name(), "target"); });
    player.tap(*swatches.at(0));
    // Picking the swatch is no mistake yet, so only the tap on the region is made as one.
    player.makeMistake([&] { player.tap(region); });
}

void makeTapMistakes(Player& player)
{
    Clip& first = player.child("color_1");
    if (player.scene().find("noColor"))
        tapWithAnotherSwatch(player, swatchFor(player, first, 0), first);
    if (Clip* refusing = player.scene().find("colorWrong"))
        player.makeMistake([&] { player.tap(*refusing); });
    // Water is picked like any other swatch, and the mistake lies in using it on a region.
    if (Clip* water = waterGlass(player)) {
        player.tap(*water);
        player.makeMistake([&] { player.tap(first); });
    }
}

void brushOverTargets(Player& player)
{
    auto brushes = player.scene().clipsContaining("obj");
    auto targets = player.scene().clipsContaining("target");
    int done = 0;
    for (Clip* target : targets) {
        // A target past its first frame is left alone and not counted, so the brushes keep their
        // turn.
        if (target->currentFrame() > 1)
            continue;
        // Brushes are used in rotation: with three of them, the fourth target painted gets the
        // first brush again.
        Clip& brush = *brushes.at(done % brushes.size());
        player.press(brush);
        for (Clip* arrow : player.scene().clipsContaining("tapArrow"))
            player.expect(!arrow->isVisible(), "the arrow stays");
        player.carry(brush.require("_end"), Player::centreOf(*target));
        // A painted target carries the name of its brush as its frame label.
        player.expect(target->label() == brush.name(), "a brush leaves no paint");
        player.progress(++done, std::ssize(targets));
        player.release();
    }
}

}

void playFlagColoring(Player& player)
{
    auto regions = player.child("flagMc").clipsContaining("$");
    int done = 0;
    for (Clip* region : regions) {
        Clip& area = region->require("area");
        // The spot has to be found while the area is still bare, because after the paint the area
        // must no longer be what lies there.
        Point spot = player.touchPoint(area);
        // What follows the "$" in a region's name is the name of its paint.
        player.tap(player.child(textAfter(region->name(), "$")));
        player.tap(spot);
        player.expect(player.stage().targetAt(spot) != &area, "a tap leaves no paint");
        player.wait(300ms);
        player.progress(++done, std::ssize(regions));
    }
    player.wait(1500ms);
    // The last step is a tap on the Tick, which is held by the app and not looked up in the scene.
    Ref<Container> tick = theApp().actTick;
    player.expect(tick != nullptr, "there is no Tick");
    player.tap(*tick);
}

// All of the scene: the sheet with its frame, and the tray of paints beside it.
std::vector<const Node*> easelBoard(Player& player)
{
    return {&player.scene()};
}

// The sheet with its frame and numbers, and the palette; the painter who sits beside them is no part of it.
std::vector<const Node*> colorByNumberBoard(Player& player)
{
    std::vector<const Node*> board{&player.root().require("colors")};
    for (const auto& part : player.root().require("actMc").childList()) {
        if (part->name() != "other")
            board.push_back(part.get());
    }
    return board;
}

void playColorByNumber(Player& player)
{
    Clip& picture = player.root().require("actMc");
    auto numbers = picture.require("numbers").clips();
    // No chip has been tapped yet, so touching a number is a mistake.
    player.makeMistake([&] { player.tap(numbers.at(0)->stagePosition()); });

    int done = 0;
    // The loop ends at the first number without a chip: with color1 to color6, it stops when
    // color7 isn't found.
    for (int number = 1; Clip* chip = player.root().require("colors").find(numbered("color", number)); ++number) {
        player.tap(*chip);
        for (Clip* label : picture.require("numbers").clipsContaining(numbered("txt", number))) {
            // A chip must last through all of its labels and vanish only with the final one, so it
            // is checked before each tap and again after the loop.
            player.expect(chip->isVisible(), "a chip goes before its last region is filled");
            player.tap(label->stagePosition());
            player.progress(++done, std::ssize(numbers));
        }
        player.expect(!chip->isVisible(), "a chip stays after its last region is filled");
    }
}

void playPixelArt(Player& player)
{
    // Progress is counted over the pixels of all colours together, not anew for each swatch.
    int total = static_cast<int>(player.scene().clipsContaining("mc_").size());
    int done = 0;
    for (Clip* swatch : player.scene().clipsContaining("color_")) {
        player.tap(*swatch);
        auto pixels = player.scene().clipsContaining("mc_" + std::string(textAfter(swatch->name(), "_")));
        // One press serves all pixels of a colour: the finger stays down and is drawn from centre
        // to centre.
        player.press(*pixels.at(0));
        for (Clip* pixel : pixels) {
            player.moveTo(Player::centreOf(*pixel), 60);
            player.progress(++done, total);
        }
        player.release();
        player.expect(!swatch->isVisible(), "a swatch stays after its last pixel is filled");
    }
}

void playColouringAct(Player& player)
{
    if (player.scene().find("obj1")) {
        brushOverTargets(player);
        return;
    }
    // The mistakes are made on the first region, so they have to come before it is coloured.
    makeTapMistakes(player);
    for (int number = 1; number <= player.n(); ++number) {
        Clip& region = player.child(numbered("color_", number));
        tintByTap(player, swatchFor(player, region, number - 1), region);
        player.wait(300ms);
        player.progress(number, player.n());
    }
}

void playColouringNew(Player& player)
{
    auto regions = player.scene().clipsContaining("_target");
    int done = 0;
    for (Clip* region : regions) {
        // The part of the region's name before its first underscore is the name of its swatch.
        Clip& swatch = player.child(region->name().substr(0, region->name().find('_')));
        if (done == 0)
            tapWithAnotherSwatch(player, swatch, *region);
        tintByTap(player, swatch, *region);
        player.progress(++done, std::ssize(regions));
    }
}

}
