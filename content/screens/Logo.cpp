/*
 * Builds the logo from letter outlines, either whole or letter by letter. Both ways start from the
 * same tilted shapes and colour them by position, so a letter looks alike in each. They differ in
 * the sticker: the whole logo has one around the joined outlines.
 */
#include "screens/Logo.h"

#include "kit/Lettering.h"
#include "kit/PathOperations.h"

namespace content {

namespace {

constexpr double capitalHeight = 86;
constexpr double rimWidth = 13;
constexpr double spread = 1.03;

// They dance a little: up and leaning one way, then down and leaning the other.
std::vector<Path> letterShapes()
{
    auto letters = letterPaths("Plinkwood", capitalHeight);
    double side = 1;
    for (auto& letter : letters) {
        const Point centre = letter.bounds().centre();
        // The letter turns about its own centre, because it is moved to the origin first. Scaling
        // the centre's x by 1.03 then widens the gaps: a centre at 100 goes to 103.
        letter = letter.moved(-centre).turned(-4 * side).moved({centre.x * spread, centre.y - 3 * side});
        side = -side;
    }
    return letters;
}

Art sticker(const Path& letters)
{
    const Path edge = withoutHoles(grow(letters, rimWidth));
    return fill(edge.moved({0, 7}), palette::sky.mixed(palette::white, 0.15)) + fill(edge, palette::white);
}

Art painted(const Path& letter, std::size_t index)
{
    const Color color = palette::rainbow[index % palette::rainbow.size()];
    // The overlap with a copy 5 higher leaves the letter's lower edges in the darker colour, like
    // a thickness.
    return fill(letter, color.darker(0.16)) + fill(intersect(letter, letter.moved({0, -5})), color);
}

}

Art logo()
{
    Path all;
    Art faces;
    std::size_t index = 0;
    for (const auto& letter : letterShapes()) {
        all.add(letter);
        faces += painted(letter, index++);
    }
    return sticker(all) + faces;
}

std::vector<Art> logoLetters()
{
    std::vector<Art> letters;
    for (const auto& letter : letterShapes())
        letters.push_back(sticker(letter) + painted(letter, letters.size()));
    return letters;
}

}
