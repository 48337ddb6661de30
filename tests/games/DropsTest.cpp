/*
 * Checks how a dropped piece is judged by the places on the scene. The middle of the piece decides
 * first: on a place that does not take it the drop is wrong, on its own place it is right, and
 * beside all places a touch of its own is enough. Tables name the games, pieces and places;
 * helpers find them by path, wait until a piece can be taken and carry it to a chosen point. The
 * verdict is read from the right and wrong sounds heard by the time of the release.
 */
#include "games/OpenedGame.h"
#include "playtest/Placement.h"
#include "playtest/players/DropPlaces.h"

namespace plinkwood {

namespace {

constexpr auto carnivalMiss = "CommonSounds/emotions/UhohLady1.mp3";
constexpr auto carnivalChime = "CommonSounds/Sfx/SfxWindChime4.mp3";

// A path of names from the scene down, as in "panel/obj_1"; none while a part of it is missing.
Clip* findAt(const Player& player, std::string_view path)
{
    // An empty path gives the scene itself. "panel/obj_1" first finds "panel" and leaves "obj_1",
    // then finds that inside the panel and leaves nothing. A part that is not found makes the clip
    // null, which ends the loop.
    Clip* clip = &player.scene();
    while (clip && !path.empty()) {
        auto slash = path.find('/');
        clip = clip->find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return clip;
}

// Waits until the scene is still, and the piece is there, on the stage, within reach and done coming in.
Clip& pieceAt(Player& player, std::string_view path)
{
    player.waitForRest(player.scene());
    player.waitUntil(path, [&] {
        // Looked up anew at each try, because the piece may not exist yet; its placement and touch
        // point are asked for only once it does.
        Clip* piece = findAt(player, path);
        return piece && !misplacement(player.stage(), *piece) && player.findTouchPoint(*piece);
    });
    Clip& piece = *findAt(player, path);
    // A piece that can be touched may still be sliding or growing, so the whole matrix has to
    // settle, not just the position.
    player.waitUntilSteady(path, [&] { return piece.stageMatrix(); });
    return piece;
}

Clip& placeAt(const Player& player, std::string_view path)
{
    Clip* place = findAt(player, path);
    player.expect(place, fmt::format("there is no {}", path));
    return *place;
}

// The piece itself, or the proxy that follows the finger in its stead.
const Clip& heldFor(const Player& player, const Clip& piece)
{
    // For a piece "obj_1" the proxy is "obj_1Drag". Ask after the press, since a proxy that is
    // still hidden is passed over in favour of the piece.
    Clip* proxy = player.scene().find(piece.name() + "Drag");
    return proxy && proxy->isVisible() ? *proxy : piece;
}

// Carries the held piece from the middle of the wrong place towards its own place, as far as its middle still lies on
// the wrong place and off its own. False if its box does not reach its own place there.
bool carryOverWrongPlace(Player& player, const Clip& held, const Clip& own, const Clip& wrong)
{
    constexpr int steps = 50;
    Point from = Player::centreOf(wrong);
    Point towards = Player::centreOf(own) - from;
    auto middleAt = [&](int step) { return from + towards * (1.0 * step / steps); };
    int step = 0;
    // Looks one step ahead, so that the chosen point itself still meets both conditions. If the
    // way is 100 units long and the wrong place ends 31 units along it, a step is 2 units and the
    // walk stops at step 15, 30 units along.
    while (step + 1 < steps && wrong.boxContains(middleAt(step + 1)) && !own.boxContains(middleAt(step + 1)))
        ++step;
    player.carry(held, middleAt(step));
    return held.overlaps(own);
}

// A null name falls back on the sound in the game's catalogue entry.
struct Sounds {
    const char* wrong = nullptr;
    const char* right = nullptr;
};

}

TEST(Drops, APieceWhoseMiddleLiesOnAPlaceThatDoesNotTakeItIsWrongThoughItTouchesItsOwn)
{
    const struct {
        const char* game;
        const char* piece;
        const char* own;
        const char* wrong;
        // A right drop that comes first, and fills the wrong place.
        const char* firstPiece = nullptr;
        // The class's own, where they are not the game's.
        Sounds sounds = {};
    } drops[]{
        {"sort_shapes_42_4", "container1t1", "container1", "container2"},
        {"jigsaw_9_30", "o1", "o1target", "o5target"},
        {"shadows_1_1", "o1", "o1Target", "o2Target"},
        {"builder_16_1", "o1", "o1Target", "o3Target"},
        {"Petcare_game11_bedtime_game", "o1", "o1Target", "o3Target"},
        {"sizes_44_1", "o3", "o3target", "o2target"},
        {"little_chef_35_1", "o1", "o1Target_1", "o2Target"},
        {"little_chef_35_7", "o1", "o1Target", "o1Target_1", "o1"},
        {"popit_55_1", "o1", "o1Target", "o2Target"},
        {"builder_sets_16_1", "panel/set1/o1", "o1target", "o2target"},
        {"sort_colors_26_3", "container1t1", "container1", "container2"},
        {"sort_kinds_41_5", "container1t1", "container1", "container2"},
        {"sort_places_41_1", "container1t1", "container1", "container2"},
        {"homes_43_1", "panel/container2t1", "container2", "container1"},
        {"one_each_18_2", "obj2", "container_2", "container_1", "obj1"},
        {"halves_8_3", "allObjs/obj1", "allObjs/target1", "allObjs/target2"},
        {"rides_50_2", "panel/obj_1", "Target_1", "Target_2", nullptr, {carnivalMiss, carnivalChime}},
        {"shadowshow_50_1", "panel/obj_1", "Target_1", "Target_2", nullptr, {carnivalMiss, carnivalChime}},
        {"wheel_50_3", "obj_1", "MC/Target_1", "MC/Target_4", nullptr, {carnivalMiss, carnivalChime}},
        {"aboard_50_1", "panel/Animal_1", "hitMC_1", "hitMC_2", nullptr, {carnivalMiss, carnivalChime}},
    };

    for (const auto& drop : drops) {
        SCOPED_TRACE(fmt::format("{} {} on {}", drop.game, drop.piece, drop.wrong));
        OpenedGame game({.game = drop.game});
        Player& player = game.player;
        if (drop.firstPiece) {
            pieceAt(player, drop.firstPiece);
            bringPiece(player, drop.firstPiece, Player::centreOf(placeAt(player, drop.wrong)));
        }
        Clip& piece = pieceAt(player, drop.piece);
        const Clip& own = placeAt(player, drop.own);
        const Clip& wrong = placeAt(player, drop.wrong);
        std::string wrongSound = drop.sounds.wrong ? drop.sounds.wrong : player.entry().wrong_sound;
        std::string rightSound = drop.sounds.right ? drop.sounds.right : player.entry().right_sound;
        // What a miss must leave unchanged is recorded before the press, as holding the piece may
        // already alter it.
        Player::Resting resting = Player::restingOf(piece);
        int ownFrame = own.currentFrame();
        int wrongFrame = wrong.currentFrame();

        player.press(piece);
        // Without this the case would prove nothing: a piece that does not touch its own place
        // could not be taken for right by its touch.
        ASSERT_TRUE(carryOverWrongPlace(player, heldFor(player, piece), own, wrong));
        // Counted just before the release, so that sounds of a first drop or of the carrying stay
        // out. The release must add one wrong sound and no right one.
        int wrongs = player.timesHeard(wrongSound);
        int rights = player.timesHeard(rightSound);
        player.release();

        EXPECT_EQ(player.timesHeard(wrongSound), wrongs + 1);
        EXPECT_EQ(player.timesHeard(rightSound), rights);
        player.expectBackAtRest(piece, resting);
        EXPECT_EQ(own.currentFrame(), ownFrame);
        EXPECT_EQ(wrong.currentFrame(), wrongFrame);
        EXPECT_FALSE(player.isEnding());
    }
}

TEST(Drops, APieceBesideEveryPlaceIsStillRightWhenItTouchesItsOwn)
{
    const struct {
        const char* game;
        const char* piece;
        const char* own;
        // What the places' names hold.
        const char* places;
        Sounds sounds = {};
    } drops[]{
        {"sort_shapes_42_4", "container1t1", "container1", "container"},
        {"jigsaw_9_30", "o1", "o1target", "target"},
        {"rides_50_2", "panel/obj_1", "Target_1", "Target_", {carnivalMiss, carnivalChime}},
    };

    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.game);
        OpenedGame game({.game = drop.game});
        Player& player = game.player;
        Clip& piece = pieceAt(player, drop.piece);
        const Clip& own = placeAt(player, drop.own);
        auto places = player.scene().clipsContaining(drop.places);
        // A piece's own name may hold the places' word, as "container1t1" holds "container". Left
        // in the list, its box would count as a place under its own middle.
        std::erase(places, &piece);
        auto isOnAPlace = [&](Point point) {
            return std::ranges::any_of(places, [&](const Clip* place) { return place->boxContains(point); });
        };

        Size stage{player.stage().stageWidth(), player.stage().stageHeight()};
        player.press(piece);
        bool isBeside = false;
        // Tries below, above, left and right of the own place. The middle walks 4 units at a time
        // until no place lies under it, so it ends just outside. The piece stays held between
        // tries.
        for (Point away : {Point{0, 1}, Point{0, -1}, Point{-1, 0}, Point{1, 0}}) {
            Point middle = Player::centreOf(own);
            while (isOnAPlace(middle))
                middle = middle + away * 4;
            Rect box = piece.stageBounds();
            Rect there{middle.x - box.width / 2, middle.y - box.height / 2, box.width, box.height};
            // Here the piece would hang over the edge of the stage, so this side is skipped. A
            // piece 100 wide with its middle at x 40 would begin at -10.
            if (there.x < 0 || there.y < 0 || there.right() > stage.width || there.bottom() > stage.height)
                continue;
            player.carry(piece, middle);
            // Checked again on the piece where it came to lie, since the walk looked at a single
            // point and not at whether the box still reaches its own place.
            isBeside = piece.overlaps(own) && !isOnAPlace(Player::centreOf(piece));
            if (isBeside)
                break;
        }
        ASSERT_TRUE(isBeside);
        player.release();
        EXPECT_EQ(player.timesHeard(drop.sounds.right ? drop.sounds.right : player.entry().right_sound), 1);
        EXPECT_EQ(player.timesHeard(drop.sounds.wrong ? drop.sounds.wrong : player.entry().wrong_sound), 0);
    }
}

TEST(Drops, APieceWhoseMiddleLiesOnItsOwnPlaceIsRightThoughAnotherPlaceLiesThereToo)
{
    // The base's place holds the place of the pillar that stands on it.
    OpenedGame game({.game = "builder_16_1"});
    Player& player = game.player;
    Clip& base = pieceAt(player, "o1");
    const Clip& pillarsPlace = player.child("o2Target");
    // Makes sure that the drop point lies on both places; on the pillar's place alone the drop
    // would test something else.
    ASSERT_TRUE(player.child("o1Target").boxContains(Player::centreOf(pillarsPlace)));

    player.drag(base, Player::centreOf(pillarsPlace));
    EXPECT_EQ(player.rightSoundsHeard(), 1);
    EXPECT_EQ(player.wrongSoundsHeard(), 0);
}

}
