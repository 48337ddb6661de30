/*
 * Makes feeding games in which food is dragged from a larder to an animal. makeGame picks the
 * animal and the kind of meal, and from these a list of foods, which drives everything else: the
 * eater's timeline, the requests in the speech bubble, and the numbered things on the shelves. The
 * lists must keep the same order, because food number n is matched by its place in each. Things to
 * be refused only fill up the larder and have no mouthful.
 */
#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Pets.h"
#include "games/drag/feeding/Eater.h"
#include "games/drag/feeding/Larder.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// An animal is fed from a larder.

namespace content {

namespace {

// More of its favourite; one of each thing that it likes; or whatever it asks for.
enum class Meal { Favourite, Mixed, Asked };
constexpr std::array meals{Meal::Favourite, Meal::Mixed, Meal::Asked};

struct Diner {
    std::string name;
    Backdrop home;
    // The stock sound of its thanks.
    std::string call;
    // The favourite first. One is enough for an animal that gets no other kind of meal.
    Names likes;
};

// Their number is no multiple of three, so that an animal that comes again has another kind of meal.
std::vector<Diner> diners()
{
    using enum Backdrop;
    // An animal that gets a mixed or asked meal needs as many likes as the game has foods, up to
    // five, because makeGame reads them with at, which throws beyond the end. The koala has a
    // single one and can only have its favourite. Moving or adding rows can change which meal an
    // animal gets.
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

// Nothing that anybody could take for food.
constexpr std::array notFood{
    "socks", "soccer-ball", "boot", "key", "alarm-clock", "car", "cap", "drum", "umbrella", "paintbrush"};

constexpr double mouthfulSide = 112;
constexpr double eaterScale = 1.08;
constexpr Point bubbleCentre{36, -140};

Clip onShelf(const std::string& name, double side)
{
    const auto art = picture(name, side);
    // The clear square makes the waiting look equally large for all foods, and the food stands on
    // its lower edge. Larder::places gives the middles of such squares, so that edge lies on the
    // shelf.
    return looks(
        {fill(rect({side, side}), palette::clear) + withRim(art, 4).standingOn({0, side / 2}), held(art, 1.15)});
}

// The eater's timeline: it waits on the frame before each mouthful.
Clip timelineOf(const Eater& eater, const Names& foods, Meal meal, bool marksBites)
{
    Clip clip;
    int frame = 1;
    // All foods of a favourite meal are alike, so one mouthful serves for them all.
    for (int index = 0; index < (meal == Meal::Favourite ? 1 : std::ssize(foods)); ++index) {
        // A round takes 37 frames, one of waiting and 36 of eating. The first waits on 1 and eats
        // on 2 to 37, the second waits on 38 and eats on 39 to 74.
        const int first = frame + 1;
        clip.add(eater.hungry()).on(frame);
        if (meal == Meal::Asked)
            clip.label(frame, "idle");
        if (meal == Meal::Mixed)
            clip.label(first, fmt::format("obj{}", index + 1)).label(first + Eater::mouthfulFrames, "stop");
        if (marksBites)
            clip.label(first + Eater::biteOffset, "PS_Stock/chew");
        frame = first + Eater::mouthfulFrames;
        clip.add(eater.mouthful(picture(foods[index], mouthfulSide))).during(first, frame - 1);
    }
    // The loop leaves frame just after the last mouthful, where the eater needs a waiting picture
    // too.
    clip.add(eater.hungry()).on(frame);
    return clip.stopAt(1);
}

void addRequests(Scene& scene, const Names& foods)
{
    const auto bubble = speechBubble({180, 170}, {-124, 92});
    // One look per food, in the order of the obj numbers, so that look 2 asks for obj2.
    std::vector<Symbol> requests;
    for (const auto& food : foods) {
        Clip request;
        request.add(bubble);
        request.add(looping(picture(food, 124), motion::pulse(1.1, 24)));
        requests.emplace_back(request);
    }
    scene.add("popup", onCue(bubble, motion::popIn(8))).at(bubbleCentre).hidden().untouchable();
    scene.add("box", looks(requests)).at(bubbleCentre).untouchable();
}

// Gives the place of the first food.
Point addFoods(Scene& scene, const Larder& larder, const Names& foods, const Names& refused, Random& random)
{
    // The places are shuffled, not the foods, so the numbers keep their order while the things lie
    // anywhere. Each add uses up one place without a check, so the larder must be built for foods
    // and refused things together.
    const auto places = random.shuffled(larder.places());
    auto place = places.begin();
    const auto add = [&](const std::string& childName, const std::string& name) {
        scene.add(childName, onShelf(name, larder.foodSide())).at(*place++).touchTarget().apartFrom("_target");
    };
    for (int index = 0; index < std::ssize(foods); ++index)
        add(fmt::format("obj{}", index + 1), foods[index]);
    for (const auto& name : refused)
        add("objwrong", name);
    // The foods are added before the refused things, so the first place is that of obj1.
    return places.front();
}

Game makeGame(Level& level)
{
    const auto diner = level.cycle(diners());
    const auto meal = level.cycle(meals);
    // Goes through the rainbow five colors at a time and wraps round at its end.
    const auto color = palette::rainbow[level.index * 5 % palette::rainbow.size()];
    const Eater eater(pet(diner.name), color);

    const int count = level.ramp(2, 5);
    Names foods;
    // With a count of 3 the monkey gets three bananas as its favourite, or else a banana, a mango
    // and a pineapple.
    for (int index = 0; index < count; ++index)
        foods.push_back(diner.likes.at(meal == Meal::Favourite ? 0 : index));
    // The foods come first, and refused things get only the room that is left up to mostThings.
    const auto refused = level.random.sample(notFood, std::min(level.ramp(0, 3), Larder::mostThings - count));
    const bool marksBites = meal == Meal::Mixed || (meal == Meal::Favourite && level.index % 2 == 1);
    // An eater that asks stands 80 further left, which leaves more room for the bubble beside it.
    const Point feet{meal == Meal::Asked ? -260 : -180, Larder::footLine};
    const Larder larder{count + static_cast<int>(refused.size())};

    Scene scene;
    scene.add(larder.art(diner.home, color) + groundShadow(380).moved(feet));
    scene.add("_target", timelineOf(eater, foods, meal, marksBites)).at(feet).scaled(eaterScale).untouchable();
    if (meal == Meal::Asked)
        addRequests(scene, foods);
    if (meal == Meal::Mixed)
        scene.mark("multiObj");
    const auto firstFood = addFoods(scene, larder, foods, {refused.begin(), refused.end()}, level.random);
    // Has the same place and scale as _target, so that the animal does not jump when one takes
    // over from the other.
    scene.add("_targetDone", eater.fed()).at(feet).scaled(eaterScale).hidden().untouchable();
    // The mouth is given in the eater's own coordinates and has to grow with it: a mouth 200 above
    // the feet is 216 above them on the stage.
    scene.hand(firstFood, feet + eater.mouth() * eaterScale);

    Game game{
        .className = "FeedAnim_Act",
        .n = count,
        .instruction = meal == Meal::Asked ? "feed_what_is_asked" : "feed_the_animal",
        .backdrop = diner.home,
        .hand = Hand::Drag,
        .sounds = {.right = stockSound("chew"), .final = stockSound(diner.call)},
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
