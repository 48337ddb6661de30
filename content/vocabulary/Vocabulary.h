#pragma once

#include "kit/Art.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pictures that games may use, and what is known about each. The tables are beside this file, one for each topic.

namespace content {

enum class Kind {
    Animal, // On land, and neither bird nor bug.
    Bird,
    Bug,
    SeaAnimal,
    Fruit,
    Vegetable,
    Meal, // Savoury food and ingredients.
    Sweet,
    Drink,
    Kitchenware,
    Toiletry,
    Household,
    Clothing,
    Stationery,
    Tool,
    Toy,
    Ball,
    Instrument,
    Festive,
    Vehicle,
    Building,
    Flower,
    Plant,
    Weather, // And all else in the sky.
    Outdoors,
    Person,
};

// Where a child would look for it. A vehicle's home is where it travels.
enum class Home {
    Anywhere,
    Farm,
    Forest,
    Jungle,
    Savanna,
    Desert,
    Pond,
    Sea,
    Beach,
    Snow,
    Garden,
    Sky,
    Space,
    Road,
    Rails,
    Town,
    Fair,
    House,
    Kitchen,
    Bathroom,
    Bedroom,
    Playroom,
    School,
    Workshop
};

// `Mixed` unless the picture is clearly of one colour.
enum class Hue { Mixed, Red, Orange, Yellow, Green, Blue, Purple, Pink, Brown, White, Grey, Black };
// `Irregular` unless the picture clearly has that shape.
enum class Form { Irregular, Circle, Oval, Square, Rectangle, Triangle, Star, Heart };
enum class Trade {
    Nobody,
    Cook,
    Doctor,
    Firefighter,
    Police,
    Farmer,
    Builder,
    Mechanic,
    Artist,
    Musician,
    Scientist,
    Teacher,
    Astronaut,
    Pilot,
    Cleaner,
    Tailor,
    Postman
};
enum class Facing { Front, Left, Right };
enum class Body { Whole, Face };

struct Thing {
    // In lower case with hyphens: "cow", "fire-engine". The face of an animal that also comes whole is "cow-face".
    std::string name;
    Kind kind = Kind::Animal;
    Home home = Home::Anywhere;
    Hue hue = Hue::Mixed;
    Form form = Form::Irregular;
    // Whose tool, vehicle or dress it is; for a person, their own trade.
    Trade trade = Trade::Nobody;
    Facing facing = Facing::Front;
    Body body = Body::Whole;
    // The name of what it likes to eat, if any. Several animals may like the same.
    std::string food;
    // The name of what it belongs with, if any. The partner does not point back, and no two things share one.
    std::string partner;
    // Its name in the icon set, unless it is drawn here.
    std::string icon;

    bool isCreature() const;
    bool isFood() const;
};

using Names = std::vector<std::string>;

inline constexpr double pictureSide = 200;

// A name outside the vocabulary throws std::runtime_error.

// Centred on the origin and fitted into a square.
Art picture(std::string_view name, double side = pictureSide);
// Flipped if it faces the other way.
Art picture(std::string_view name, double side, Facing);
const Thing& thing(std::string_view name);

bool isInVocabulary(std::string_view name);
const std::vector<Thing>& allThings();

// Whatever is set must match: `namesOf({.kind = Kind::Fruit, .hue = Hue::Red})`.
struct Query {
    std::optional<Kind> kind;
    std::optional<Home> home;
    std::optional<Hue> hue;
    std::optional<Form> form;
    std::optional<Trade> trade;
    std::optional<Body> body;
};
// In the order of the tables. An animal that comes both whole and as a face is listed once: whole, unless faces are
// asked for.
Names namesOf(const Query&);

// The paint for a basket or a label of that hue.
Color colorOf(Hue);
// The plain shape, centred on the origin and fitted into a square.
Path pathOf(Form, double side);

}
