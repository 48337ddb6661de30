/*
 * Turns names and pictures into what a round of choosing needs: buttons that react to a finger, a
 * set of names whose pictures can be told apart, and the sound that goes with a name. touchable
 * makes the button and choice wraps it in a clip. unlikeOnes checks each candidate with
 * areLookAlikes against the names already kept, and each check draws both pictures anew.
 */
#include "games/puzzle/finding/Choices.h"

#include "kit/ArtOperations.h"
#include "kit/Scene.h"

#include <algorithm>

namespace content::finding {

Button touchable(const Art& art, double tilt)
{
    // The rim goes on before the scaling and turning, so it grows and tilts with the picture.
    const auto touched = withRim(art, 6).scaled(1.04).turned(tilt);
    const auto resting = padded(art);
    return {resting, resting, touched};
}

Clip choice(const Art& art, double tilt)
{
    Clip clip;
    clip.add(touchable(art, tilt));
    return clip;
}

std::vector<Art> picturesOf(const Names& names)
{
    std::vector<Art> pictures;
    for (const auto& name : names)
        pictures.push_back(picture(name));
    return pictures;
}

bool areLookAlikes(const std::string& first, const std::string& second)
{
    constexpr double sameColor = 0.12;
    constexpr double sameOutline = 0.62;
    const auto one = picture(first);
    const auto other = picture(second);
    // Both tests must hold, so the same shape in another colour counts as different, and so does
    // another shape in the same colour. Only the first entry of colorsOf is compared, so that list
    // must not be empty.
    return likeness(one, other) > sameOutline && difference(colorsOf(one).front(), colorsOf(other).front()) < sameColor;
}

Names unlikeOnes(const Names& candidates, int count)
{
    Names chosen;
    // Earlier candidates win, so the order of the list is a ranking. A name is compared with the
    // kept ones alone: if B is like A, and C is like B but not like A, then A and C are kept.
    for (const auto& name : candidates) {
        if (std::ssize(chosen) == count)
            break;
        if (std::ranges::none_of(chosen, [&](const auto& other) { return areLookAlikes(name, other); }))
            chosen.push_back(name);
    }
    return chosen;
}

std::string callOf(const std::string& name)
{
    static const std::map<std::string, Names> callers{
        {"bear", {"bear", "polar-bear", "dinosaur", "hippo", "rhino"}},
        {"bee", {"bee", "fly"}},
        {"bell", {"bell", "bicycle", "tram"}},
        {"bird", {"bird", "parrot", "dove", "peacock"}},
        {"boing", {"rabbit", "kangaroo"}},
        {"bubbles", {"fish", "octopus", "tropical-fish", "submarine", "turtle"}},
        {"cat", {"cat"}},
        {"chick", {"chick", "penguin"}},
        {"cow", {"cow"}},
        {"dog", {"dog", "puppy", "fox", "poodle", "seal"}},
        {"drum", {"drum", "bongo"}},
        {"duck", {"duck", "goose", "swan", "flamingo"}},
        {"elephant", {"elephant", "mammoth"}},
        {"engine", {"tractor", "racing-car", "motorcycle", "moped", "small-airplane", "speedboat"}},
        {"flute", {"flute"}},
        {"frog", {"frog"}},
        {"giggle", {"bimble", "koala", "panda"}},
        {"goat", {"goat", "deer"}},
        {"guitar", {"guitar", "banjo"}},
        {"helicopter", {"helicopter"}},
        {"hen", {"hen", "turkey"}},
        {"horn", {"car", "bus", "truck", "taxi", "lorry", "pickup", "van", "ship"}},
        {"horse", {"horse", "donkey", "zebra"}},
        {"lion", {"lion", "tiger", "leopard", "t-rex", "dragon"}},
        {"magic", {"flying-saucer", "alien"}},
        {"monkey", {"monkey", "gorilla"}},
        {"mouse", {"mouse", "squirrel", "hedgehog", "bat"}},
        {"owl", {"owl"}},
        {"piano", {"piano"}},
        {"pig", {"pig"}},
        {"puff", {"hot-air-balloon", "pufferfish"}},
        {"rooster", {"rooster"}},
        {"sheep", {"sheep"}},
        {"siren", {"fire-engine", "police-car", "ambulance"}},
        {"snake", {"snake"}},
        {"snip", {"crab", "lobster"}},
        {"splash", {"whale", "dolphin", "shark", "otter"}},
        {"train_whistle", {"train"}},
        {"trumpet", {"trumpet"}},
        {"violin", {"violin"}},
        {"whoosh", {"airplane", "rocket", "comet"}},
        {"xylophone", {"xylophone"}},
    };
    // Looks backwards from the thing to its sound, so "taxi" gives "horn". The map is walked in
    // the order of its keys, so a name put into two groups would get the alphabetically first
    // sound.
    for (const auto& [call, names] : callers) {
        if (std::ranges::count(names, name) > 0)
            return call;
    }
    return {};
}

}
