#include "engine/GameDataManager.h"

#include "core/CatalogueShape.h"
#include "platform/JsonObject.h"
#include "platform/Platform.h"
#include "runtime/Log.h"

#include <nlohmann/json.hpp>

namespace plinkwood {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameEntry, swf_name, class_name, instruction, activity_num, bg_name,
    hand_exp, star_num, victory_num, right_sound, wrong_sound, final_sound, end_star_sound, act_id, bg_sound)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CatalogueCategory, label, lists, games)

namespace {

// What the log calls an entry: its place, and whichever of its names can be read.
std::string nameOf(const nlohmann::json& game, std::size_t position, std::string_view list)
{
    std::string name = fmt::format("game {} of list {}", position, list);
    for (const char* field : {"swf_name", "class_name"}) {
        if (game.is_object() && game.contains(field) && game[field].is_string())
            return fmt::format("{} (\"{}\")", name, game[field].get<std::string>());
    }
    return name;
}

GameEntry readGame(
    const nlohmann::json& game, std::size_t position, std::string_view list, std::vector<std::string>& faults)
{
    try {
        auto entry = game.get<GameEntry>();
        if (!entry.isLeftOut())
            return entry;
        faults.push_back(
            fmt::format("The catalogue's {} names no movie, and is left out", nameOf(game, position, list)));
    } catch (const nlohmann::json::exception& error) {
        faults.push_back(fmt::format("The catalogue's {} is left out: {}", nameOf(game, position, list), error.what()));
    }
    return {};
}

std::optional<GameDataManager::GameList> readList(
    const nlohmann::json& category, std::size_t position, std::vector<std::string>& faults)
{
    const nlohmann::json* id = category.is_object() && category.contains("id") ? &category["id"] : nullptr;
    if (!id || !(id->is_number() || id->is_string())) {
        faults.push_back(fmt::format("The catalogue's list {} has no number, and is left out", position));
        return std::nullopt;
    }
    GameDataManager::GameList list{id->is_number() ? fmt::format("{}", id->get<double>()) : id->get<std::string>(), {}};
    if (auto games = category.find("games"); games != category.end() && games->is_array()) {
        for (const auto& game : *games)
            list.games.push_back(readGame(game, list.games.size() + 1, list.id, faults));
    }
    return list;
}

}

GameDataManager::Catalogue GameDataManager::read(std::string_view json)
{
    auto file = parseJsonObject(json);
    auto categories = file.find("categories");
    if (categories == file.end() || !categories->is_array())
        throw JsonError("it has no list of categories");
    Catalogue catalogue;
    std::size_t position = 0;
    for (const auto& category : *categories) {
        if (auto list = readList(category, ++position, catalogue.faults))
            catalogue.lists.push_back(std::move(*list));
    }
    auto isPlayable = [](const GameEntry& game) { return !game.isLeftOut(); };
    if (std::ranges::none_of(
            catalogue.lists, [&](const GameList& list) { return std::ranges::any_of(list.games, isPlayable); }))
        throw JsonError("it holds no game that can be read");
    if (auto shape = file.find("shape"); shape != file.end()) {
        try {
            shape->get_to(catalogue.shape);
        } catch (const nlohmann::json::exception&) {
            throw JsonError("the shape of its categories cannot be read");
        }
    }
    return catalogue;
}

void GameDataManager::loadJSON()
{
    parse(thePlatform().files.application.read(fileName).value_or(""));
    CatalogueShape::getInstance().categories = m_shape;
}

void GameDataManager::parse(std::string_view json)
{
    try {
        Catalogue catalogue = read(json);
        for (const std::string& fault : catalogue.faults)
            Log::error("{}", fault);
        m_lists = std::move(catalogue.lists);
        m_shape = std::move(catalogue.shape);
    } catch (const JsonError& error) {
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

const GameEntry* GameDataManager::find(int list, int index) const
{
    const auto* games = getGamesArray(list);
    if (!games || index < 1 || index > std::ssize(*games))
        return nullptr;
    const GameEntry& game = (*games)[index - 1];
    return game.isLeftOut() ? nullptr : &game;
}

int GameDataManager::getGameCountByID(std::string_view id) const
{
    auto list = std::find_if(m_lists.rbegin(), m_lists.rend(), [&](const GameList& entry) { return entry.id == id; });
    return list == m_lists.rend() ? 0 : static_cast<int>(std::ranges::count(list->games, false, &GameEntry::isLeftOut));
}

}
