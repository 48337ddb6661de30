/*
 * Makes a single dress-up game, the same for any level, with a puppy in place of a child. The
 * clothes are drawn straight in the puppy's own coordinates, so they fit without being placed. One
 * list of them feeds the shelves, the numbered layers, the finale and the tile.
 */
#include "games/cast/Hats.h"
#include "games/cast/Puppy.h"
#include "games/drag/dressup/DressingRoom.h"
#include "kit/ArtOperations.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

// The puppy is dressed for a walk.

namespace content {

namespace {

using namespace sketch;

// A child's hat or glasses, with the point between the eyes moved onto the puppy's.
Art onPuppysHead(const kid::Garment& garment, double growth, double lift)
{
    // The eyes go to the origin first, so that scaling leaves them there; scaled before that, they
    // would drift away by the growth. The last move sets their height, and a larger lift puts the
    // garment higher.
    return garment.art.moved(-kid::headCentre).scaled(growth).moved({0, Pet::rightEye.y - lift});
}

Art sweater()
{
    const auto knit = svgPath("M-80 -204 Q0 -172 80 -204 C100 -160 108 -110 102 -66 H-102 "
                              "C-108 -110 -100 -160 -80 -204 z");
    // The stripes are wider than the sweater, and are cut to its outline.
    const auto pattern = repeated(box({-120, -150, 240, 14}, palette::white), 2, {0, 34});
    return fill(knit, palette::sky) + clipped(pattern, knit) + box({-104, -76, 208, 20}, palette::sky.darker(0.15), 9)
        + stroke("M-76 -202 Q0 -168 76 -202", palette::sky.darker(0.15), 18);
}

Art booties()
{
    return mirrored(oval(Pet::rightPaw, {86, 54}, palette::red) + box({6, -56, 76, 18}, palette::white, 9)
        + box({4, -6, 80, 12}, palette::red.darker(0.3), 6));
}

Art bowTie()
{
    return mirrored(fill(roundedPolygon({{-4, -170}, {66, -204}, {66, -134}}, 12), palette::coral)
               + disc({44, -170}, 7, palette::white))
        + disc({0, -170}, 16, palette::coral.darker(0.12));
}

Game makeGame(Level&)
{
    const auto pet = puppy();
    const std::vector clothes{sweater(), booties(), bowTie(), onPuppysHead(kid::glasses(palette::violet), 1.36, 11),
        onPuppysHead(kid::cap(palette::leaf, picture("bone")), 1.1, 22)};

    Dressing dressing{
        .layers = {{pet.idle()}}, .offered = clothes, .dream = picture("beach-ball"), .panelColor = palette::orange};
    Art worn;
    // The list's order is both the numbering and the drawing order, so the cap, being last, lies
    // over the glasses. The finale has to wait until the loop has gathered all the clothes in
    // worn.
    for (int index = 0; index < std::ssize(clothes); ++index) {
        dressing.layers.push_back({clothes[index], index + 1});
        worn += clothes[index];
    }
    dressing.finale = pet.joyful(worn);

    Scene scene;
    addDressingRoom(scene, dressing);
    Game game{
        .className = "Dressup_Act",
        .name = "Petcare_game09_DressUp_game",
        .n = static_cast<int>(clothes.size()),
        .instruction = "dress_the_puppy",
        .backdrop = Backdrop::Bedroom,

        .tile = withRim(pet.art(Mood::Happy) + worn, 10),
        .cast = {"puppy"},
    };
    game.setScene(scene);
    return game;
}

}

Recipe dressThePuppy()
{
    return {"puppy_dress", makeGame};
}

}
