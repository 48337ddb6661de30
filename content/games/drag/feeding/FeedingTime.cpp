#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/drag/feeding/Eater.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// An animal is fed from a market stall.

namespace content {

namespace {

using namespace sketch;

/// More of its favourite; one of each thing that it likes; or whatever it asks for.
enum class Meal { Favourite, Mixed, Asked };
constexpr std::array meals{Meal::Favourite, Meal::Mixed, Meal::Asked};

struct Diner {
    std::string name;
    Backdrop home;
    /// The stock sound of its thanks.
    std::string call;
    /// The favourite first. One is enough for an animal that gets no other kind of meal.
    Names likes;
};

/// Their number is no multiple of three, so that an animal that comes again has another kind of meal.
std::vector<Diner> diners()
{
    using enum Backdrop;
    return {
        {"monkey", Jungle, "monkey", {"banana", "mango", "pineapple", "grapes", "coconut"}},
        {"pig", Farm, "pig", {"corn", "apple", "carrot", "pumpkin", "potato"}},
        {"bear", Forest, "bear", {"honey", "fish", "strawberry", "blueberries", "pear"}},
        {"mouse", Kitchen, "mouse", {"cheese", "bread", "peanut", "strawberry", "corn"}},
        {"cow", Meadow, "cow", {"grass", "apple", "corn", "carrot", "clover"}},
        {"hippo", Savanna, "giggle", {"watermelon", "grass", "pumpkin", "banana", "lettuce"}},
        {"panda", Jungle, "giggle", {"bamboo", "apple", "carrot", "pear", "sweet-potato"}},
        {"puppy", Garden, "dog", {"bone", "meat", "drumstick", "cheese", "carrot"}},
        {"sheep", Farm, "sheep", {"grass", "carrot", "apple", "corn", "lettuce"}},
        {"polar-bear", Snow, "bear", {"fish", "shrimp", "meat", "egg", "blueberries"}},
        {"lion", Savanna, "lion", {"meat", "drumstick", "fish", "bone", "egg"}},
        {"fox", Forest, "giggle", {"drumstick", "egg", "strawberry", "blueberries", "fish"}},
        {"frog", Garden, "frog", {"fly", "worm", "beetle", "ant", "grasshopper"}},
        {"tiger", Jungle, "lion", {"meat", "fish", "drumstick", "egg", "bone"}},
        {"cat", Playroom, "cat", {"fish", "cheese", "shrimp", "drumstick", "meat"}},
        {"koala", Forest, "giggle", {"leaves"}},
        {"rabbit", Garden, "giggle", {"carrot", "lettuce", "apple", "broccoli", "strawberry"}},
        {"dog", Kitchen, "dog", {"bone", "drumstick", "apple", "meat", "cheese"}},
        {"elephant", Savanna, "elephant", {"peanut", "banana", "watermelon", "leaves", "orange"}},
        {"bimble", Space, "giggle", {"cookie", "doughnut", "cupcake", "ice-cream", "pizza"}},
    };
}

/// Nothing that anybody could take for food.
constexpr std::array notFood{
    "socks", "soccer-ball", "boot", "key", "alarm-clock", "car", "cap", "drum", "umbrella", "paintbrush"};

constexpr int mostOnStall = 6;
constexpr double foodSide = 112;
constexpr double eaterScale = 1.08;
constexpr double feetLine = 296;
constexpr Rect stallBox{150, -290, 322, feetLine + 290};
constexpr double lowestShelf = 196;
constexpr double shelfStep = 140;
constexpr Point bubbleCentre{36, -140};

int shelvesFor(int things)
{
    return std::max(2, (things + 1) / 2);
}

Art stall(int shelves, Color color)
{
    double const top = lowestShelf - shelves * shelfStep - 10;
    Rect const inside{stallBox.x + 12, top, stallBox.width - 24, lowestShelf - top};
    auto art = groundShadow(350).moved(stallBox.at(0.5, 1)) + box(inside, color.lighter(0.8))
        + repeated(
            box({stallBox.x + 4, top, 14, feetLine - top}, palette::wood.darker(0.12), 5), 2, {stallBox.width - 22, 0})
        + box({inside.x, lowestShelf, inside.width, 86}, palette::wood)
        + repeated(box({inside.x + 6, lowestShelf + 36, inside.width - 12, 4}, palette::wood.darker(0.12)), 2, {0, 25})
        + repeated(box({stallBox.x - 4, lowestShelf, stallBox.width + 8, 14}, palette::wood.darker(0.2), 7), shelves,
            {0, -shelfStep});
    constexpr int stripes = 7;
    double const width = (stallBox.width + 14) / stripes;
    for (int index = 0; index < stripes; ++index) {
        Point const corner{stallBox.x - 7 + index * width, top - 58};
        auto const stripe = rect({corner.x, corner.y, width, 46}).add(circle(corner + Point{width / 2, 46}, width / 2));
        art += fill(stripe, index % 2 ? palette::white : color);
    }
    return art + box({stallBox.x - 12, top - 66, stallBox.width + 24, 16}, color.darker(0.15), 8);
}

/// Each thing's middle, when it stands on a shelf.
std::vector<Point> placesOnStall(int things)
{
    int const shelves = shelvesFor(things);
    Point const centre{stallBox.centre().x, lowestShelf - foodSide / 2 - (shelves - 1) * shelfStep / 2};
    return grid(things, things <= 2 ? 1 : 2, centre, {144, shelfStep});
}

Clip onShelf(std::string const& name)
{
    auto const art = picture(name, foodSide);
    return looks(
        {fill(rect({foodSide, foodSide}), palette::clear) + art.standingOn({0, foodSide / 2}), held(art, 1.2)});
}

/// The eater's timeline: it waits on the frame before each mouthful.
Clip timelineOf(Eater const& eater, Names const& foods, Meal meal, bool marksBites)
{
    Clip clip;
    int frame = 1;
    for (int index = 0; index < (meal == Meal::Favourite ? 1 : std::ssize(foods)); ++index) {
        int const first = frame + 1;
        clip.add(eater.hungry()).on(frame);
        if (meal == Meal::Asked)
            clip.label(frame, "idle");
        if (meal == Meal::Mixed)
            clip.label(first, fmt::format("obj{}", index + 1)).label(first + Eater::mouthfulFrames, "stop");
        if (marksBites)
            clip.label(first + Eater::biteOffset, "PS_Stock/chew");
        frame = first + Eater::mouthfulFrames;
        clip.add(eater.mouthful(picture(foods[index], foodSide))).during(first, frame - 1);
    }
    clip.add(eater.hungry()).on(frame);
    return clip.stopAt(1);
}

void addRequests(Scene& scene, Names const& foods)
{
    auto const bubble = speechBubble({180, 170}, {-124, 92});
    std::vector<Symbol> requests;
    for (auto const& food : foods) {
        Clip request;
        request.add(bubble);
        request.add(looping(picture(food, 124), motion::pulse(1.1, 24)));
        requests.emplace_back(request);
    }
    scene.add("popup", onCue(bubble, motion::popIn(8))).at(bubbleCentre).hidden().untouchable();
    scene.add("box", looks(requests)).at(bubbleCentre).untouchable();
}

/// Gives the place of the first food.
Point addFoods(Scene& scene, Names const& foods, Names const& refused, Random& random)
{
    auto const places = random.shuffled(placesOnStall(static_cast<int>(foods.size() + refused.size())));
    auto place = places.begin();
    auto const add = [&](std::string const& childName, std::string const& name) {
        scene.add(childName, onShelf(name)).at(*place++).touchTarget().apartFrom("_target");
    };
    for (int index = 0; index < std::ssize(foods); ++index)
        add(fmt::format("obj{}", index + 1), foods[index]);
    for (auto const& name : refused)
        add("objwrong", name);
    return places.front();
}

Game makeGame(Level& level)
{
    auto const diner = level.cycle(diners());
    auto const meal = level.cycle(meals);
    auto const color = palette::rainbow[level.index * 5 % palette::rainbow.size()];
    Eater const eater(pet(diner.name), color);

    int const count = level.ramp(2, 5);
    Names foods;
    for (int index = 0; index < count; ++index)
        foods.push_back(diner.likes.at(meal == Meal::Favourite ? 0 : index));
    auto const refused = level.random.sample(notFood, std::min(level.ramp(0, 3), mostOnStall - count));
    bool const marksBites = meal == Meal::Mixed || (meal == Meal::Favourite && level.index % 2 == 1);
    Point const feet{meal == Meal::Asked ? -260 : -180, feetLine};

    Scene scene;
    scene.add(stall(shelvesFor(count + static_cast<int>(refused.size())), color) + groundShadow(380).moved(feet));
    scene.add("_target", timelineOf(eater, foods, meal, marksBites)).at(feet).scaled(eaterScale).untouchable();
    scene.add("_targetDone", eater.fed()).at(feet).scaled(eaterScale).hidden().untouchable();
    if (meal == Meal::Asked)
        addRequests(scene, foods);
    if (meal == Meal::Mixed)
        scene.mark("multiObj");
    auto const firstFood = addFoods(scene, foods, {refused.begin(), refused.end()}, level.random);
    scene.hand(firstFood, feet + eater.mouth() * eaterScale);

    Game game{
        .className = "FeedAnim_Act",
        .n = count,
        .instruction = meal == Meal::Asked ? "feed_what_is_asked" : "feed_the_animal",
        .backdrop = diner.home,
        .hand = Hand::Drag,
        .sounds = {.right = "CommonSounds/Stock/chew.mp3", .final = "CommonSounds/Stock/" + diner.call + ".mp3"},
        .tile = withRim(eater.gaping(), 8) + withRim(picture(foods.back(), 150), 8).moved({130, -200}),
        .cast = foods,
    };
    game.cast.push_back("eater:" + diner.name);
    game.setScene(scene);
    return game;
}

}

Recipe feedingTime()
{
    return {"feeding", makeGame};
}

}
