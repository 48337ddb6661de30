#include "games/drag/placing/Onlooker.h"

#include "games/cast/Puppy.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

namespace content::placing {

Onlooker onlooker(std::string_view hat, Point feet, int variant)
{
    constexpr double scale = 0.46;
    std::array const pets{puppy(), dog(rgb(0xf4efe9), rgb(0x5b5368), palette::sky),
        dog(rgb(0xc98d5e), rgb(0x7a4a2e), palette::leaf), dog(rgb(0xc9c6d6), rgb(0x7d7893), palette::sun),
        dog(rgb(0xffe0a8), rgb(0xe39b4a), palette::violet)};
    auto const& pet = pets[variant % pets.size()];
    auto const worn = picture(hat, 190).standingOn(Pet::crown + Point{0, 40});

    Onlooker result;
    for (auto* clip : {&result.waiting, &result.cheering})
        clip->add(groundShadow(340 * scale)).at(feet);
    result.waiting.add(pet.idle()).at(feet).scaled(scale);
    result.waiting.add(worn).at(feet).scaled(scale);
    result.cheering.add(pet.joyful(worn)).at(feet).scaled(scale);
    return result;
}

}
