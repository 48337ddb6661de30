/*
 * Holds the look that the menu screens share. A fixed table gives each category its labels, colour
 * and backdrop, and helpers draw tiles, set up captions and rows, and write the finished layout.
 * The table's order matters, since styles are looked up by position.
 */
#include "screens/MenuStyle.h"

#include "kit/Layout.h"
#include "kit/MovieWriter.h"
#include "kit/PathOperations.h"

namespace content {

namespace {

constexpr Color coral = rgb(0xfa5470);
constexpr Color orange = rgb(0xf97c2b);
constexpr Color green = rgb(0x2db35f);
constexpr Color teal = rgb(0x10b1ae);
constexpr Color azure = rgb(0x1ba3e6);
constexpr Color blue = rgb(0x5580f0);
constexpr Color pink = rgb(0xe95cb4);

}

const std::array<CategoryStyle, 8>& categoryStyles()
{
    static constexpr std::array<CategoryStyle, 8> styles{{
        {Category::Cooking, "cooking", "CookingColorful", orange, Backdrop::Kitchen},
        {Category::Puzzles, "puzzles", "CognitiveSkillColorful", palette::violet, Backdrop::Playroom},
        {Category::Profession, "profession", "ProfessionColorful", blue, Backdrop::Town},
        {Category::MotorSkills, "motor_skills", "LiteracySkillsColorful", green, Backdrop::Beach},
        {Category::Coloring, "coloring", "ColoringColorful", coral, Backdrop::Garden},
        {Category::SortingSkills, "sorting", "SortingColorful", azure, Backdrop::Farm},
        {Category::Cleaning, "cleaning", "CleaningColorful", teal, Backdrop::Bathroom},
        {Category::FunGames, "fun_games", "FunEventsColorful", pink, Backdrop::Fair},
    }};
    return styles;
}

const CategoryStyle& styleOf(Category category)
{
    // Category values count from 1 in the table's order, so value 1 reads entry 0. A value outside
    // the table makes at() throw.
    return categoryStyles().at(static_cast<int>(category) - 1);
}

Color tileColor(int index)
{
    constexpr std::array colors{coral, azure, orange, green, palette::violet, teal, pink, blue};
    // Colours repeat after eight tiles, so index 9 gives azure again, like index 1.
    return colors[index % colors.size()];
}

Art tileBody(const Path& shape, Color color)
{
    // The edge reaches 7 beyond the shape on each side and the shadow 17 below it, so neighbouring
    // tiles need a gap that allows for both.
    const Path edge = grow(shape, 7);
    return fill(edge.moved({0, 10}), palette::ink.withAlpha(0.16)) + fill(edge, palette::white) + fill(shape, color);
}

Text caption(Size size)
{
    return {.size = size, .wrap = true};
}

Clip emptyRow(double width)
{
    return Clip().framedBy({0, 0, width, stageHeight});
}

std::string writeLayout(const Art& background, Clip row)
{
    // The background goes in first and so lies behind the row.
    Clip main;
    main.add("bg", background);
    main.add("btns", std::move(row));
    return writeMovie("main", std::move(main));
}

}
