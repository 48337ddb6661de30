#pragma once

#include "core/CatalogueShape.h"
#include "core/Singletons.h"

#include <string>

namespace plinkwood {

// One game of the catalogue. Movies are named without their folder and extension; sounds by their whole path.
struct GameEntry {
    // The activity movie, and the game's identity.
    std::string swf_name;
    std::string class_name;
    // The base name of the spoken instruction; empty for none.
    std::string instruction;
    // The activity's number n, as decimal text.
    std::string activity_num;
    // Empty for no background.
    std::string bg_name;
    std::string hand_exp;
    std::string star_num;
    std::string victory_num;
    std::string right_sound;
    std::string wrong_sound;
    std::string final_sound;
    // Plays as the victory starts.
    std::string end_star_sound;
    // Nothing depends on these two.
    std::string act_id;
    std::string bg_sound;

    bool nameContains(std::string_view part) const { return swf_name.find(part) != std::string::npos; }
    // An entry that could not be read keeps its place in its list, so that the tiles after it still open their games.
    bool isLeftOut() const { return swf_name.empty(); }
};

// The catalogue: the games of every list, in playing order.
class GameDataManager {
public:
    struct GameList {
        // The sub-category number, as decimal text.
        std::string id;
        std::vector<GameEntry> games;
    };

    static constexpr auto fileName = "AllButtons/Activity_DATA/game_data.json";

    struct Catalogue {
        std::vector<GameList> lists;
        // One line for each list or game that is left out.
        std::vector<std::string> faults;
        // Empty when the file does not describe its categories.
        std::vector<CatalogueCategory> shape;
    };

    static GameDataManager& getInstance() { return singleton<GameDataManager>(); }

    // A game with a field of the wrong kind, without its movie's name, with a class that the app lacks or with an
    // activity number that is no whole number is left out; so is a list without a number, a second list of a number,
    // and a list without a game that can be played. A list that a category names without an entry is a fault too.
    // Throws a JsonError for a file that is no catalogue, holds no game that can be read, or describes its categories
    // in a shape that cannot be read.
    static Catalogue read(std::string_view json);

    // A file that is missing or no catalogue is logged, and leaves no lists; each entry left out is logged. Loading
    // also tells the rest of the app the shape of the categories (core/CatalogueShape.h).
    void loadJSON();
    void parse(std::string_view json);

    const std::vector<GameList>& lists() const { return m_lists; }
    const std::vector<CatalogueCategory>& shape() const { return m_shape; }
    // None when there is no such list. Entries that were left out are in it.
    const std::vector<GameEntry>* getGamesArray(int number) const;
    // Game `index` of a list, from 1; none when there is no such game or it was left out.
    const GameEntry* find(int list, int index) const;
    // Counts only the games that were read.
    int getGameCountByID(std::string_view id) const;
    // For the rest of the run, as if it could not have been read: for a game that cannot start.
    void leaveOut(int list, int index);

private:
    std::vector<GameList> m_lists;
    std::vector<CatalogueCategory> m_shape;
};

}
