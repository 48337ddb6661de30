/*
 * Answers questions about the vocabulary from one static list that is filled from the topic tables
 * on first use. Lookups by name go through find; thing turns a miss into an exception, and picture
 * then takes either an icon or a drawing, depending on whether the icon name is empty. namesOf
 * filters the same list, and the last functions translate a hue or a form into paint or a path.
 */
#include "vocabulary/Vocabulary.h"

#include "kit/Icons.h"
#include "vocabulary/Drawings.h"
#include "vocabulary/Tables.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace content {

namespace {

constexpr std::string_view faceSuffix = "-face";

const Thing* find(std::string_view name)
{
    auto found = std::ranges::find(allThings(), name, &Thing::name);
    return found == allThings().end() ? nullptr : &*found;
}

[[noreturn]] void refuse(std::string_view name)
{
    std::string message = '"' + std::string(name) + "\" is not in the vocabulary";
    // Helps when the icon's name was used: with a sheep whose icon is ewe, asking for ewe names
    // sheep.
    if (auto known = std::ranges::find(allThings(), name, &Thing::icon); known != allThings().end())
        message += "; that icon is called \"" + known->name + '"';
    throw std::runtime_error(message);
}

const Art& drawing(const std::string& name)
{
    static const Drawings all = [] {
        Drawings drawings = indoorDrawings();
        drawings.merge(outdoorDrawings());
        return drawings;
    }();
    // at throws std::out_of_range if a thing has an empty icon but no drawing under its name.
    return all.at(name);
}

template<typename Fact>
bool matches(std::optional<Fact> wanted, Fact actual)
{
    return !wanted || wanted == actual;
}

}

bool Thing::isCreature() const
{
    return kind == Kind::Animal || kind == Kind::Bird || kind == Kind::Bug || kind == Kind::SeaAnimal;
}

bool Thing::isFood() const
{
    return kind == Kind::Fruit || kind == Kind::Vegetable || kind == Kind::Meal || kind == Kind::Sweet
        || kind == Kind::Drink;
}

const std::vector<Thing>& allThings()
{
    static const tables::Table all = [] {
        tables::Table table;
        tables::addCreatures(table);
        tables::addFood(table);
        tables::addHousehold(table);
        tables::addWorkAndPlay(table);
        tables::addWorld(table);
        return table;
    }();
    return all;
}

bool isInVocabulary(std::string_view name)
{
    return find(name) != nullptr;
}

const Thing& thing(std::string_view name)
{
    const Thing* found = find(name);
    if (!found)
        refuse(name);
    return *found;
}

Art picture(std::string_view name, double side)
{
    const Thing& shown = thing(name);
    return shown.icon.empty() ? drawing(shown.name).fitted(side) : icon(shown.icon, side);
}

Art picture(std::string_view name, double side, Facing wanted)
{
    Facing actual = thing(name).facing;
    // Only left against right flips: a picture seen from the front, or a wish for one, is left as
    // it is.
    bool facesAway = actual != wanted && actual != Facing::Front && wanted != Facing::Front;
    return facesAway ? picture(name, side).flipped() : picture(name, side);
}

Names namesOf(const Query& query)
{
    bool wantsFaces = query.body == Body::Face;
    Names names;
    for (const Thing& it : allThings()) {
        // The suffix marks faces of animals that also come whole, so a face without it stays
        // listed when the body is unset.
        if (it.name.ends_with(faceSuffix) && !wantsFaces)
            continue;
        if (matches(query.kind, it.kind) && matches(query.home, it.home) && matches(query.hue, it.hue)
            && matches(query.form, it.form) && matches(query.trade, it.trade) && matches(query.body, it.body))
            names.push_back(it.name);
    }
    return names;
}

Color colorOf(Hue hue)
{
    using namespace palette;
    // The order must follow Hue, since its number is the index: Yellow is 3 and gives lemon. A new
    // hue needs a colour here, or at throws.
    constexpr std::array inOrderOfHues{cream, red, orange, lemon, leaf, sky, violet, pink, brown, white, grey, ink};
    return inOrderOfHues.at(static_cast<size_t>(hue));
}

Path pathOf(Form form, double side)
{
    Size box{side, side};
    switch (form) {
    case Form::Circle:
        return circle(side / 2);
    case Form::Oval:
        return ellipse({side * 0.68, side});
    case Form::Square:
        return roundedRect(box, side / 12);
    case Form::Rectangle:
        return roundedRect(Size{side, side * 0.58}, side / 14);
    case Form::Triangle:
        return regularPolygon(3, side, side / 6).fitted(box);
    case Form::Star:
        return star(side, 5, 0.5, side / 8).fitted(box);
    case Form::Heart:
        return heart(side);
    case Form::Irregular:
        break;
    }
    // Reached for Irregular and for values outside the enum, as the switch has no default.
    throw std::runtime_error("an irregular form has no plain shape");
}

}
