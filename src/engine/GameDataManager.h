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

    static GameDataManager& getInstance() { return singleton<GameDataManager>(); }

    // A file that is missing or no catalogue is logged, and leaves no lists. Loading also tells the rest of the app
    // the shape of the categories (core/CatalogueShape.h).
    void loadJSON();
    void parse(std::string_view json);

    const std::vector<GameList>& lists() const { return m_lists; }
    const std::vector<CatalogueCategory>& shape() const { return m_shape; }
    // None when there is no such list.
    const std::vector<GameEntry>* getGamesArray(int number) const;
    int getGameCountByID(std::string_view id) const;

private:
    std::vector<GameList> m_lists;
    std::vector<CatalogueCategory> m_shape;
};

}
