/*
 * Tests the rules that a game must keep and the catalogue that is built from recipes. The first
 * group puts small scenes into an otherwise faultless game and compares what brokenRules reports
 * with the one finding expected, or with none. The second works through a fixture: recipes go into
 * a registry, makeCatalogue turns them into lists by way of a workshop, and the tests then read
 * the delivered JSON or the failures that the workshop has gathered.
 */
#include "ScratchFolder.h"
#include "games/CatalogueMaker.h"
#include "games/Checks.h"
#include "games/Packing.h"
#include "games/Plan.h"
#include "kit/Sketch.h"
#include "pipeline/Folders.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace content {

// Declared outside the unnamed namespace, because inside it the name would mean another function,
// local to this file, and the program would not link.
Recipe shadowMatch();

namespace {

Art square(double side)
{
    return fill(rect(Size{side, side}), palette::coral);
}

// The base that must break no rule by itself, so that a finding comes from what a test changes.
// The cast is a parameter because two games with the same cast count as duplicates.
Game plainGame(std::string cast = "cow")
{
    return {.className = "DragDrop_Act", .backdrop = Backdrop::Meadow, .tile = square(10), .cast = {std::move(cast)}};
}

// An empty expectation means no findings at all; the search for it then succeeds trivially.
// Otherwise there must be exactly one finding, and it need only contain the text, so a case can
// leave out coordinates.
void expectOnly(const std::vector<std::string>& findings, const std::string& expected)
{
    const auto all = fmt::format("{}", fmt::join(findings, "\n"));
    EXPECT_EQ(findings.size(), expected.empty() ? 0u : 1u) << expected << "\n" << all;
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
}

TEST(Checks, JudgeTouchTargetsWhereTheyEndUpOnTheStage)
{
    struct Case {
        Point place;
        double scale;
        int list;
        std::string finding;
    };
    // The square is 100 wide: a scale of 0.9 leaves 90, under the 96 that a touch target needs. At
    // (250, 260) the same square passes in list 1 and fails in list 21, where Next stands
    // elsewhere, so the list number is part of the judgement.
    const std::vector<Case> cases{
        {{0, 0}, 1, 1, ""},
        {{0, 0}, 0.9, 1, "mainAct/group/o1 is too small"},
        {{440, 0}, 1, 1, "outside the safe area"},
        {{0, 320}, 1, 1, "outside the safe area"},
        {{-400, -230}, 1, 1, "under the Back button"},
        {{320, 260}, 1, 1, "under the Next button"},
        {{0, -250}, 1, 1, "under the banner"},
        {{250, 260}, 1, 1, ""},
        {{250, 260}, 1, 21, "under the Next button"},
        // Clear of the buttons' boxes, but not by the margin from their discs at 4:3.
        {{300, 176}, 1, 1, "comes within 24 of a button"},
        {{-330, -190}, 1, 1, "comes within 24 of a button"},
        {{290, 168}, 1, 1, ""},
        // Where Next makes way for a palette, which it does not in other games.
        {{160, 176}, 1, 21, "comes within 24 of a button"},
        {{160, 176}, 1, 1, ""},
    };
    for (const auto& [place, scale, list, finding] : cases) {
        Clip group;
        group.add("o1", square(100)).touchTarget();
        // The target sits two levels down, moved and scaled by its parent, so a check that read
        // only its own size and place would miss these cases.
        Clip scene;
        scene.add("group", group).at(place).scaled(scale);
        auto game = plainGame();
        game.setScene(scene);
        expectOnly(brokenRules(game, list), finding);
    }
}

// A clear pad of 100 takes the touches of a thing, as a cake that taps decorate: its look, centred on the pad, reaches
// 30 below it, and a friend stands to its right.
TEST(Checks, KeepAClearPadByItsBoxAndWhatItStandsForByItsArtClearOfTheButtons)
{
    const std::vector<std::pair<Point, std::string>> cases{
        {{0, 0}, ""},
        // The right side of the pad passes 7 units left of Next, its look far from it.
        {{290, 260}, "mainAct/thing/(unnamed) comes within 24 of a button at x 338, y"},
        // The pad ends 28 units above Next, and its look on it.
        {{390, 150}, "mainAct/thing/(unnamed) comes within 24 of a button at x 374, y 210"},
        {{390, 120}, ""},
        // The friend is not centred on the pad, and stands on Next.
        {{200, 230}, ""},
    };
    for (const auto& [place, finding] : cases) {
        Clip thing;
        thing.add(fill(rect(Size{100, 100}), palette::clear)).touchTarget();
        // Spans y -30 to 80. Placed at 150 it reaches 230, past the top of Next at 228, although
        // the pad ends at 200; placed at 120 it ends at 200 and keeps 28 units, more than the 24
        // required.
        thing.add(fill(rect({-50, -30, 40, 110}), palette::coral)).untouchable();
        // Stands clear of the pad, from x 100 to 200, so it is not taken for the pad's look and
        // may overlap a button.
        thing.add(fill(rect({100, -50, 100, 100}), palette::violet)).untouchable();
        Clip scene;
        scene.add("thing", thing).at(place);
        auto game = plainGame();
        game.setScene(scene);
        expectOnly(brokenRules(game, 1), finding);
    }
}

// A button keeps its pressed look under the finger, transparent, and a touch lands on it.
TEST(Checks, KeepTheLooksThatAButtonHidesClearOfTheButtons)
{
    // Only the third look differs. At this place a square of 100 is just clear, as the table of
    // touch targets above shows; one of 130 reaches 15 further on every side and comes too near.
    const std::vector<std::pair<double, std::string>> cases{
        {100, ""},
        {130, "mainAct/choice comes within 24 of a button"},
    };
    for (const auto& [pressed, finding] : cases) {
        Clip scene;
        scene.add("choice", Button{square(100), square(100), square(pressed)}).at(290, 168).touchTarget();
        auto game = plainGame();
        game.setScene(scene);
        expectOnly(brokenRules(game, 1), finding);
    }
}

TEST(Checks, JudgeTheLayoutOfAScene)
{
    // The target spans -50 to 50. A square at 101 starts at 51 and is clear; at 90 it starts at 40
    // and overlaps by 10. Padding makes a small drawing easier to touch but does not make it large
    // enough to see, and a hidden one is excused from that rule, though not from sticking out.
    const std::vector<std::pair<std::string, std::function<void(Scene&)>>> cases{
        // A clear pad takes touches as near the buttons as what is painted.
        {"comes within 24 of a button",
            [](Scene& scene) { scene.add(fill(rect(playArea), palette::clear)).touchTarget(); }},
        {"comes within 24 of a button",
            [](Scene& scene) { scene.add(fill(rect(playArea), palette::sky)).touchTarget(); }},
        {"", [](Scene& scene) { scene.add("cell", square(60)).touchTarget(fineFingerSize); }},
        {"", [](Scene& scene) { scene.add("o1", square(100)).at(101, 0).apartFrom("target"); }},
        {"touches the box of target", [](Scene& scene) { scene.add("o1", square(100)).at(90, 0).apartFrom("target"); }},
        {"as soon as it is held",
            [](Scene& scene) {
                // The first look starts at 60 and is clear, but the second, 130 wide, starts at 45
                // and cuts 5 units into the target.
                scene.add("o1", looks({square(100), square(130)})).at(110, 0).apartFrom("target");
            }},
        {"drawn too small", [](Scene& scene) { scene.add("o1", padded(square(60))).at(200, 0).apartFrom("target"); }},
        {"", [](Scene& scene) { scene.add("o1", padded(square(60))).at(200, 0).apartFrom("target").hidden(); }},
        {"sticks out", [](Scene& scene) { scene.add(square(100)).at(0, 330).hidden(); }},
        {"sticks out", [](Scene& scene) { scene.add(square(100)).play(motion::dropIn(400)); }},
        {"",
            [](Scene& scene) {
                // A shift of 900 takes the square clean past the edge, whereas the one at 330
                // spans 280 to 380 and hangs across it.
                scene.add(square(100)).play(motion::slideBy({0, 900}));
            }},
    };
    for (const auto& [finding, arrange] : cases) {
        Scene scene;
        // Added before the case's own part, which names it in apartFrom.
        scene.add("target", square(100));
        arrange(scene);
        auto game = plainGame();
        game.setScene(scene);
        expectOnly(brokenRules(game, 1), finding);
    }
}

TEST(Checks, AskAGameWithoutABackdropToCoverTheWidestStage)
{
    struct Case {
        double width;
        std::optional<Backdrop> backdrop;
        std::string finding;
    };
    // The same narrow scenery is a fault without a backdrop and none with one, since the backdrop
    // then covers the rest.
    const std::vector<Case> cases{
        {screenBackdropWidth, std::nullopt, ""},
        {gameBackdropWidth, std::nullopt, "its scenery leaves the stage bare between x 432 and 855"},
        {gameBackdropWidth, Backdrop::Sea, ""},
    };
    for (const auto& [width, backdrop, finding] : cases) {
        Scene scene;
        // Starts at the left edge of the widest stage, so whatever is missing is missing on the
        // right: scenery that ends at x 432 leaves the strip up to 855 bare.
        scene.add(fill(rect(Rect{-widestStage / 2, -stageHeight / 2, width, stageHeight}), palette::sky));
        auto game = plainGame();
        game.backdrop = backdrop;
        game.setScene(scene);
        expectOnly(brokenRules(game, 1), finding);
    }
}

TEST(Checks, KeepWhatMemoryCardsHideOutOfSightAtEveryWidth)
{
    Clip card;
    card.add(fill(rect(Rect::around({}, {212, 221})), palette::violet));
    // The frame is 230 high and the painted card 221, so a card hides 9 units less than its frame
    // suggests.
    card.framedBy(Rect::around({}, {212, 230}));
    const std::vector<std::pair<Point, std::string>> cases{
        {{0, 180}, ""},
        {{0, -200}, ""},
        {{0, 0}, "mainAct shows at x"},
        {{300, 210}, "mainAct shows at x"},
        // Hidden while the rows keep their places, but not at 4:3, where they draw together clear of the buttons.
        {{0, 210}, "mainAct shows at x"},
    };
    for (const auto& [place, finding] : cases) {
        Scene scene;
        // A dot 40 across that belongs to the scenery; it must be covered wholly by the cards at
        // every stage width, or the finding says where it shows.
        scene.add(fill(circle(place, 20), palette::coral));
        auto game = plainGame();
        game.className = "MemoryCards";
        game.setScene(scene);
        // Three pairs, six cards in all, go onto the root itself and not into the scene that they
        // cover.
        for (const auto* name : {"o1", "o1Copy", "o2", "o2Copy", "o3", "o3Copy"})
            game.root.add(name, card);
        expectOnly(brokenRules(game, 1), finding);
    }
}

TEST(Checks, KeepThePictureOfJoinTheDotsOutOfItsSegments)
{
    const auto crayon = sketch::stroke("M-200 0 Q0 -150 200 0", palette::coral, 24);
    // The stray disc spans x -340 to -260. The expected text stops after \"-3\", so the test does
    // not depend on the exact point reported.
    const std::vector<std::pair<Art, std::string>> cases{
        {crayon, ""},
        {crayon + fill(circle({-300, 100}, 40), palette::violet), "mainAct/tar2 draws more than its line, at x -3"},
        // What the segment shows before it is finished does not count.
        {{}, ""},
    };
    for (const auto& [closing, finding] : cases) {
        Clip growing;
        // The disc shows on frame 1 alone and the line from frame 2. This segment is in every
        // case, so each one also proves that the early disc raises no finding.
        growing.add(fill(circle({}, 60), palette::violet)).on(1);
        growing.add(crayon).during(2, 3);
        Clip last;
        last.add(closing);
        Scene scene;
        scene.add("tar1", growing).hidden();
        scene.add("tar2", last.lasts(2));
        auto game = plainGame();
        game.className = "JoinTheDots_Act";
        game.setScene(scene);
        expectOnly(brokenRules(game, 1), finding);
    }
}

TEST(Checks, AskForATracingBandAsWideAsAFingerAllTheWayRound)
{
    // Two arcs that meet at x -200 and 200 and together close the loop; their widths are set apart
    // so that one half can be too thin while the other is not.
    const auto loop = [](double upperWidth, double lowerWidth) {
        return sketch::stroke("M-200 0 Q0 -280 200 0", palette::sky, upperWidth)
            + sketch::stroke("M200 0 Q0 280 -200 0", palette::sky, lowerWidth);
    };
    // 80 falls short of 96 everywhere. With 100 above and 60 below, the wide half must not make up
    // for the thin one, and the finding has to give a place.
    const std::vector<std::pair<Art, std::string>> cases{
        {loop(100, 100), ""},
        {loop(80, 80), "mainAct/path is narrower than 96 units"},
        {loop(100, 60), "mainAct/path is narrower than 96 units at x"},
    };
    for (const auto& [band, finding] : cases) {
        Clip path;
        // The picture inside is not part of the band, and the finger's clear reach beyond its edges is not seen.
        path.add(fill(circle(150), palette::coral)).untouchable();
        // The clear ring is 140 wide and would meet the 96 by itself if it counted, hiding the
        // thin bands from the check.
        path.add(line(circle(200), palette::clear, 140) + band);
        Scene scene;
        scene.add("path", path.solid());
        auto game = plainGame();
        game.className = "TraceTheLine_Act";
        game.setScene(scene);
        expectOnly(brokenRules(game, 1), finding);
    }
}

TEST(Recipes, GiveTheSameBytesEveryTime)
{
    // One job is made twice in the same process, so state left behind by the first run, or chance
    // that is not seeded alike, would show as a difference in files or notes.
    const auto job = gameJob(shadowMatch(), 1, 35, 36);
    const auto first = job.make();
    const auto second = job.make();
    EXPECT_TRUE(first.files == second.files && first.notes == second.notes);
}

class CatalogueTest : public testing::Test {
protected:
    // Puts sixteen sounds, right1 to victory4, through the workshop before a test builds its
    // catalogue. A sound missing from the table is a failure, as the mute game below shows, and
    // would spoil the exact comparisons.
    CatalogueTest()
    {
        Jobs sounds;
        for (const auto* kind : {"right", "wrong", "final", "victory"}) {
            for (int variant = 1; variant <= 4; ++variant)
                sounds.add(
                    fmt::format("CommonSounds/Feedback/{}{}.mp3", kind, variant), "", [] { return ""; }, m_source);
        }
        m_workshop.run(sounds);
    }

    Recipe recipe(
        const std::string& name, const std::function<void(Game&)>& change = [](Game&) {}) const
    {
        // Captures by value, since the recipe is called long after the name and the change passed
        // in here may be gone.
        const auto make = [=](Level& level) {
            // The cast holds name, list and number, such as \"a 7 1\", so no two games look alike
            // unless a change makes them so. The change runs last and can override anything.
            auto game = plainGame(fmt::format("{} {} {}", name, level.list, level.index));
            change(game);
            return game;
        };
        return {name, make, m_source};
    }

    Source m_source{"games/Game.cpp"};
    // Must stay above the workshop, whose paths are built from it: members are initialised in this
    // order, and destroyed in reverse, so the folder also outlives the workshop.
    ScratchFolder m_folder;
    Workshop m_workshop{{sourceFolder(), m_folder / "cache", m_folder / "out"}};
    Registry m_registry;
};

TEST_F(CatalogueTest, SpreadsRecipesEvenlyThroughTheirList)
{
    m_registry.add(List{7}, 4, recipe("a"));
    m_registry.add(List{7}, 2, recipe("b"));
    const auto catalogue = makeCatalogue(m_registry, m_workshop);
    // The catalogue is read from the output folder below, so it has to be delivered first.
    m_workshop.deliver();
    expectOnly(m_workshop.failures(), "");

    const auto lists = nlohmann::json::parse(readFile(m_folder / "out/" + cataloguePath)).at("categories");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].at("id"), "7");
    std::string names;
    for (const auto& entry : lists[0].at("games")) {
        EXPECT_EQ(entry.size(), 14u);
        names += entry.at("swf_name").get<std::string>() + " ";
    }
    // Four of one and two of the other fall as the midpoints of equal shares would: a at 1/8, 3/8,
    // 5/8 and 7/8, b at 1/4 and 3/4. The last number counts within the recipe, not within the
    // list.
    EXPECT_EQ(names, "a_7_1 b_7_1 a_7_2 a_7_3 b_7_2 a_7_4 ");
    EXPECT_EQ(catalogue.at(7).games.at(0).tile().width(), 10);
}

TEST_F(CatalogueTest, DealsNineMedleysWithNoGameInCommon)
{
    for (const int list : medleySources)
        m_registry.add(List{list}, plannedList(list).games, recipe("fun"));
    m_registry.add(List{53}, 3, recipe("endless"), Ending::None);
    const auto catalogue = makeCatalogue(m_registry, m_workshop);
    // A game without an end keeps its place in its own list, though the medleys must pass it over.
    EXPECT_EQ(catalogue.at(53).games.back().name, "endless_53_3");

    std::set<std::string> names;
    for (int medley = firstMedley; medley < firstMedley + medleyCount; ++medley) {
        std::set<std::string> sources;
        for (const auto& game : catalogue.at(medley).games) {
            EXPECT_FALSE(game.name.starts_with("endless")) << "a medley would stop at it";
            names.insert(game.name);
            // Cuts off the last number, so fun_35_2 counts as fun_35. The recipe is the same
            // throughout, so three sources mean three different lists.
            sources.insert(game.name.substr(0, game.name.rfind('_')));
        }
        EXPECT_GE(sources.size(), 3u) << medley;
    }
    // A set keeps a repeated name once, so a game dealt to two medleys would bring the number
    // below 90.
    EXPECT_EQ(names.size(), 90u);
}

TEST_F(CatalogueTest, NamesTheGameAndTheRuleThatItBreaks)
{
    // Both games of this recipe get the same cast in place of their own, and the second is
    // reported as the copy of the first.
    m_registry.add(List{1}, 2, recipe("twins", [](Game& game) { game.cast = {"cow", "pig"}; }));
    m_registry.add(List{2}, 1, recipe("mute", [](Game& game) { game.root.label(1, "PS_moo"); }));
    m_registry.add(List{3}, 1, recipe("tiny", [](Game& game) { game.root.add("o1", square(9)).touchTarget(); }));
    m_registry.add(List{4}, 2, recipe("named", [](Game& game) { game.name = "same"; }));
    m_registry.add(List{59}, 1, recipe("piano"), Ending::None);
    // These lists hold far fewer games than planned, yet no finding says so: the counts are judged
    // by checkPlannedCounts alone.
    makeCatalogue(m_registry, m_workshop);

    const std::vector<std::string> expected{
        "tiny_3_1: o1 is too small to touch (9 x 9, under 96)",
        R"(twins_1_2: has the same pictures in the same roles as twins_1_1: ["cow","pig"])",
        "mute_2_1: the sound table has no CommonSounds/moo.mp3",
        "named_4_2: has the same movie name as named_4_1",
    };
    // Compares order as well as wording, so the piano, which has no end and breaks no rule, must
    // add nothing.
    EXPECT_EQ(m_workshop.failures(), expected);
}

TEST_F(CatalogueTest, EveryListHoldsAsManyGamesWithAnEndAsPlannedNoMoreAndNoFewer)
{
    for (const auto& plan : plannedLists()) {
        // One game too many in list 19, one too few in list 1, and the planned number elsewhere;
        // list 35 is left out altogether by the next condition.
        const int count = plan.number == 19 ? plan.games + 1 : plan.number == 1 ? plan.games - 1 : plan.games;
        if (plan.number != 35 && count > 0)
            m_registry.add(List{plan.number}, count, recipe("planned"));
    }
    // Brings list 1 up to its planned number, but a game without an end does not count, so the
    // list is still reported one short.
    m_registry.add(List{1}, 1, recipe("endless"), Ending::None);
    checkPlannedCounts(m_registry, m_workshop);

    const auto planned = [](int list) { return plannedList(list).games; };
    const std::vector<std::string> expected{
        fmt::format("list 35: holds 0 games, but {} are planned", planned(35)),
        fmt::format("list 1: holds {} games, but {} are planned", planned(1) - 1, planned(1)),
        fmt::format("list 19: holds {} games, but {} are planned", planned(19) + 1, planned(19)),
    };
    EXPECT_EQ(m_workshop.failures(), expected);
}

TEST_F(CatalogueTest, TheShapeGivesEachCategoryItsListsAndItsDifferentGamesWithAnEnd)
{
    m_registry.add(List{36}, 2, recipe("soup"));
    m_registry.add(List{38}, 1, recipe("cake"));
    m_registry.add(List{50}, 3, recipe("fun"));
    m_registry.add(List{53}, 1, recipe("endless"), Ending::None);
    makeCatalogue(m_registry, m_workshop);
    m_workshop.deliver();

    const auto shape = nlohmann::json::parse(readFile(m_folder / "out/" + cataloguePath)).at("shape");
    ASSERT_EQ(shape.size(), 8u);
    // Taken from the plan and not from the registry: a category shows all its planned lists,
    // including those that hold no game here.
    const auto listsOf = [](Category category) {
        std::vector<int> lists;
        for (const auto& plan : plannedLists()) {
            if (plan.category == category)
                lists.push_back(plan.number);
        }
        return lists;
    };
    EXPECT_EQ(shape[0].at("label"), "cooking");
    EXPECT_EQ(shape[0].at("lists"), listsOf(Category::Cooking));
    // Two games from list 36 and one from 38, added up over the category.
    EXPECT_EQ(shape[0].at("games"), 3);
    // The medleys deal out the same games again, and a game without an end completes nothing.
    EXPECT_EQ(shape[7].at("label"), "fun_games");
    EXPECT_EQ(shape[7].at("lists"), listsOf(Category::FunGames));
    EXPECT_EQ(shape[7].at("games"), 3);
    // A category without games still has its entry, with 0.
    EXPECT_EQ(shape[1].at("games"), 0);
}

}
}
