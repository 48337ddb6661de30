/*
 * Fills the vocabulary table with food and drink, one call to add for each kind. A row starts with
 * the word's name and goes on with what the games can use: a picture, a place, a color, a shape or
 * a partner. Traits are told apart by type and may be left out. The place is the one trait that
 * every row here has.
 */
#include "vocabulary/Tables.h"

namespace content::tables {

void addFood(Table& table)
{
    // The icon is named only where it differs from the word, as with the orange, which uses the
    // tangerine. Color and shape are given for some words only: the pineapple has neither, so it
    // offers nothing to sort by color or shape.
    add(table, Kind::Fruit,
        {
            {"apple", icon("red-apple"), Kitchen, Red},
            {"banana", Kitchen, Yellow},
            {"orange", icon("tangerine"), Kitchen, Orange, Circle},
            {"strawberry", Kitchen, Red},
            {"grapes", Kitchen, Purple},
            {"pear", Kitchen, Green},
            {"watermelon", Kitchen, Red},
            {"lemon", Kitchen, Yellow, Oval},
            {"cherries", Kitchen, Red},
            {"pineapple", Kitchen},
            {"peach", Kitchen, Orange},
            {"blueberries", Kitchen, Purple},
            {"kiwi", icon("kiwi-fruit"), Kitchen, Green, Circle},
            {"mango", Kitchen, Oval},
            {"melon", Kitchen, Green, Circle},
            {"lime", Kitchen, Green},
            {"coconut", Kitchen, Circle},
            {"avocado", Kitchen, Green},
        });

    // Grouped as in the kitchen and not by botany, so tomato, cucumber and pumpkin belong here.
    // The pumpkin is marked as drawn, so its picture is one of our own drawings and not an icon.
    add(table, Kind::Vegetable,
        {
            {"carrot", Kitchen, Orange},
            {"tomato", Kitchen, Red},
            {"broccoli", Kitchen, Green},
            {"corn", icon("ear-of-corn"), Kitchen},
            {"cucumber", Kitchen, Green},
            {"eggplant", Kitchen, Purple},
            {"potato", Kitchen, Oval},
            {"pumpkin", drawn, Kitchen, Orange},
            {"onion", Kitchen},
            {"pepper", icon("bell-pepper"), Kitchen, Green},
            {"lettuce", icon("leafy-green"), Kitchen, Green},
            {"peas", icon("pea-pod"), Kitchen, Green},
            {"mushroom", icon("brown-mushroom"), Kitchen, Brown},
            {"chili", icon("hot-pepper"), Kitchen, Red},
            {"garlic", Kitchen},
            {"sweet-potato", icon("roasted-sweet-potato"), Kitchen},
            {"beans", Kitchen, Brown},
            {"olive", Kitchen, Green},
        });

    // The widest group: it holds dishes, but also single foods such as butter, meat and peanuts. A
    // partner is named on one side only: bread goes with butter, while the butter row says nothing
    // of bread. Some partners, such as fork, spoon and chopsticks, are not food and so have no row
    // here.
    add(table, Kind::Meal,
        {
            {"bread", Kitchen, goesWith("butter")},
            {"cheese", icon("cheese-wedge"), Kitchen, Yellow},
            {"egg", Kitchen, Oval},
            {"pizza", Kitchen, Triangle},
            {"hamburger", Kitchen, goesWith("fries")},
            {"sandwich", Kitchen},
            {"hot-dog", Kitchen},
            {"fries", icon("french-fries"), Kitchen},
            {"spaghetti", Kitchen, goesWith("fork")},
            {"soup", icon("pot-of-food"), Kitchen, goesWith("spoon")},
            {"salad", icon("green-salad"), Kitchen},
            {"rice", icon("cooked-rice"), Kitchen},
            {"noodles", icon("steaming-bowl"), Kitchen, Red, goesWith("chopsticks")},
            {"taco", Kitchen},
            {"sushi", Kitchen},
            {"rice-ball", Kitchen, Triangle},
            {"dumpling", Kitchen},
            {"drumstick", icon("poultry-leg"), Kitchen},
            {"meat", icon("cut-of-meat"), Kitchen, Red},
            {"baguette", icon("baguette-bread"), Kitchen},
            {"croissant", Kitchen},
            {"pretzel", Kitchen},
            {"butter", Kitchen, Yellow},
            {"peanut", icon("peanuts"), Kitchen},
        });

    // Sweets are split between two places: ice cream, lollipop, candy, popcorn and snow cone
    // belong to the fair, the others to the kitchen. Take care with the icons: the one called
    // ice-cream shows the sundae, while the word ice-cream uses soft-ice-cream.
    add(table, Kind::Sweet,
        {
            {"cake", icon("birthday-cake"), Kitchen, goesWith("candle")},
            {"cupcake", Kitchen},
            {"cookie", Kitchen, Circle},
            {"doughnut", Kitchen, Brown, Circle},
            {"ice-cream", icon("soft-ice-cream"), Fair},
            {"lollipop", Fair},
            {"candy", Fair},
            {"chocolate", icon("chocolate-bar"), Kitchen, Brown},
            {"popcorn", Fair},
            {"pancakes", Kitchen},
            {"sundae", icon("ice-cream"), Kitchen},
            {"cake-slice", icon("shortcake"), Kitchen},
            {"pie", Kitchen, Circle},
            {"waffle", Kitchen},
            {"pudding", icon("custard"), Kitchen},
            {"snow-cone", icon("shaved-ice"), Fair},
            {"honey", icon("honey-pot"), Kitchen, Brown},
        });

    // The pictures are mostly of containers, so the icon names say little about the drink: juice
    // is a beverage box and cocoa a hot beverage. Color is given only for milk and juice.
    add(table, Kind::Drink,
        {
            {"milk", icon("glass-of-milk"), Kitchen, White},
            {"juice", icon("beverage-box"), Kitchen, Green},
            {"milkshake", icon("cup-with-straw"), Kitchen},
            {"cocoa", icon("hot-beverage"), Kitchen},
            {"baby-bottle", Kitchen},
        });
}

}
