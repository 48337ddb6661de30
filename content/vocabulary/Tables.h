#pragma once

#include "vocabulary/Vocabulary.h"

#include <initializer_list>

// The notation of the tables. A row is a name and then, in any order, the facts that hold:
//
//     {"sheep", icon("ewe"), Farm, Left, eats("grass"), goesWith("yarn")},
//
// The name is also that of the icon, unless another is given or the thing is `drawn` here.

namespace content::tables {

using enum Home;
using enum Hue;
using enum Form;
using enum Trade;
using enum Facing;
using enum Body;

struct Reference {
    std::string Thing::*field;
    const char* name;
};

constexpr Reference eats(const char* food)
{
    return {&Thing::food, food};
}
constexpr Reference goesWith(const char* partner)
{
    return {&Thing::partner, partner};
}
constexpr Reference icon(const char* name)
{
    return {&Thing::icon, name};
}
inline constexpr Reference drawn = icon("");

class Row {
public:
    Row(const char* name, auto... facts)
        : Row(name)
    {
        (note(facts), ...);
    }
    Row(const char* name);

    const Thing& thing() const { return m_thing; }

private:
    void note(Home home) { m_thing.home = home; }
    void note(Hue hue) { m_thing.hue = hue; }
    void note(Form form) { m_thing.form = form; }
    void note(Trade trade) { m_thing.trade = trade; }
    void note(Facing facing) { m_thing.facing = facing; }
    void note(Body body) { m_thing.body = body; }
    void note(Reference reference);

    Thing m_thing;
};

using Table = std::vector<Thing>;
void add(Table&, Kind, std::initializer_list<Row>);

void addCreatures(Table&);
void addFood(Table&);
void addHousehold(Table&);
void addWorkAndPlay(Table&);
void addWorld(Table&);

}
