#pragma once

#include "games/Game.h"

namespace content {

struct List {
    int number = 0;
};

// Games without an end are in their list, but on top of its planned count.
enum class Ending { Victory, None };

// Which recipe makes how many games of which list.
class Registry {
public:
    struct Share {
        int list;
        int count;
        Recipe recipe;
        Ending ending;
    };

    struct Entry {
        Job job;
        Ending ending;
    };

    // Recipes that share a list are spread evenly through it, each one's games in their own order. A game without an
    // end leads on to no other, so it comes last in its stretch of the list.
    void add(List, int count, Recipe, Ending = Ending::Victory);

    // A list's games, in playing order.
    std::vector<Entry> entriesOf(int list) const;
    const std::vector<Share>& shares() const { return m_shares; }

private:
    std::vector<Share> m_shares;
};

void addDragGames(Registry&);
void addPuzzleGames(Registry&);
void addPaintGames(Registry&);
void addTapGames(Registry&);
void addTraceGames(Registry&);

}
