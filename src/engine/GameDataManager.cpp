#include "engine/GameDataManager.h"

#include "core/CatalogueShape.h"
#include "platform/Platform.h"
#include "runtime/Log.h"

#include <nlohmann/json.hpp>

namespace plinkwood {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameEntry, swf_name, class_name, instruction, activity_num, bg_name,
    hand_exp, star_num, victory_num, right_sound, wrong_sound, final_sound, end_star_sound, act_id, bg_sound)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CatalogueCategory, label, lists, games)

namespace {

GameDataManager::GameList readList(const nlohmann::json& category)
{
    const nlohmann::json& id = category.at("id");
    GameDataManager::GameList list{id.is_number() ? fmt::format("{}", id.get<double>()) : id.get<std::string>(), {}};
    if (auto games = category.find("games"); games != category.end() && games->is_array())
        games->get_to(list.games);
    return list;
}

}

void GameDataManager::loadJSON()
{
    parse(thePlatform().files.application.read(fileName).value_or(""));
    CatalogueShape::getInstance().categories = m_shape;
}

void GameDataManager::parse(std::string_view json)
{
    m_lists.clear();
    m_shape.clear();
    try {
        auto catalogue = nlohmann::json::parse(json);
        for (const auto& category : catalogue.at("categories"))
            m_lists.push_back(readList(category));
        if (auto categories = catalogue.find("shape"); categories != catalogue.end())
            categories->get_to(m_shape);
    } catch (const nlohmann::json::exception& error) {
        Log::error("Cannot read the catalogue {}: {}", fileName, error.what());
        m_lists.clear();
        m_shape.clear();
    }
}

const std::vector<GameEntry>* GameDataManager::getGamesArray(int number) const
{
    auto list = std::ranges::find(m_lists, std::to_string(number), &GameList::id);
    return list == m_lists.end() ? nullptr : &list->games;
}

int GameDataManager::getGameCountByID(std::string_view id) const
{
    auto list = std::find_if(m_lists.rbegin(), m_lists.rend(), [&](const GameList& entry) { return entry.id == id; });
    return list == m_lists.rend() ? 0 : static_cast<int>(list->games.size());
}

}
