/*
 * Turns the catalogue's JSON into lists of games, noting a fault line for what it drops, and then
 * answers lookups by list number and game index. Reading fills a local catalogue, which replaces
 * the stored lists and shape once it is complete; a file that fails as a whole empties both. A bad
 * game keeps its slot as a blank entry, so that indexes stay stable, while a bad list goes
 * entirely. Lookups hand out pointers into the stored lists, so these must not be kept across
 * another parse.
 */
#include "engine/GameDataManager.h"

#include "core/CatalogueShape.h"
#include "engine/ActivityRegistry.h"
#include "engine/SpecialLists.h"
#include "platform/JsonObject.h"
#include "platform/Platform.h"
#include "runtime/Log.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

namespace plinkwood {

// A missing field of a game keeps its empty default, while one of the wrong kind throws. A
// category must have all three of its fields.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameEntry, swf_name, class_name, instruction, activity_num, bg_name,
    hand_exp, star_num, victory_num, right_sound, wrong_sound, final_sound, end_star_sound, act_id, bg_sound)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CatalogueCategory, label, lists, games)

namespace {

// What the log calls an entry: its place, and whichever of its names can be read.
std::string nameOf(const nlohmann::json& game, std::size_t position, std::string_view list)
{
    std::string name = fmt::format("game {} of list {}", position, list);
    // The kind is checked before get(), because this also runs inside readGame()'s catch block,
    // where a second exception would escape.
    for (const char* field : {"swf_name", "class_name"}) {
        if (game.is_object() && game.contains(field) && game[field].is_string())
            return fmt::format("{} (\"{}\")", name, game[field].get<std::string>());
    }
    return name;
}

// The activity counts items, rounds or pairs with it; none counts as 0.
bool isWholeNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12a"
    // yields 12 but stops short and is refused. "-1" parses and fails the sign test, and a number
    // too large for an int sets the error.
    return text.empty() || (error == std::errc{} && end == text.data() + text.size() && number >= 0);
}

GameEntry readGame(const nlohmann::json& game, std::size_t position, std::string_view list,
    const ActivityRegistry& classes, std::vector<std::string>& faults)
{
    try {
        auto entry = game.get<GameEntry>();
        if (entry.isLeftOut())
            faults.push_back(
                fmt::format("The catalogue's {} names no movie, and is left out", nameOf(game, position, list)));
        else if (!classes.find(entry.class_name))
            faults.push_back(fmt::format("The catalogue's {} names the activity class \"{}\", which the app lacks, "
                                         "and is left out",
                nameOf(game, position, list), entry.class_name));
        else if (!isWholeNumber(entry.activity_num))
            faults.push_back(fmt::format("The catalogue's {} has the activity number \"{}\", which is no whole number, "
                                         "and is left out",
                nameOf(game, position, list), entry.activity_num));
        else
            return entry;
    } catch (const nlohmann::json::exception& error) {
        faults.push_back(fmt::format("The catalogue's {} is left out: {}", nameOf(game, position, list), error.what()));
    }
    // The blank entry is itself the mark of a game left out, through its empty movie name.
    return {};
}

// A list's number is a whole number above 0, or its decimal text as a tile's name gives it.
std::optional<int> numberOfList(const nlohmann::json& id)
{
    // A fraction such as 7.5 becomes empty text, which from_chars refuses.
    const std::string text = id.is_string() ? id.get<std::string>() : id.is_number_integer() ? id.dump() : "";
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Printing the number back refuses other spellings: "07" parses as 7 but prints as "7".
    // Lookups compare ids as text and rely on this one form.
    if (error != std::errc{} || end != text.data() + text.size() || number <= 0 || std::to_string(number) != text)
        return std::nullopt;
    return number;
}

// Each list that has a number is counted in `numbered`, also when it is left out for another fault.
std::optional<GameDataManager::GameList> readList(const nlohmann::json& category, std::size_t position,
    const ActivityRegistry& classes, std::set<int>& numbered, std::vector<std::string>& faults)
{
    // The const operator[] must not meet a missing key, so contains() comes first.
    const nlohmann::json* id = category.is_object() && category.contains("id") ? &category["id"] : nullptr;
    const std::optional<int> number = id ? numberOfList(*id) : std::nullopt;
    if (!number) {
        faults.push_back(fmt::format("The catalogue's list at place {} has no number ({}), and is left out", position,
            id ? id->dump() : "none"));
        return std::nullopt;
    }
    // The first list with a number claims it even if it is dropped further down, so a good second
    // list does not stand in for a broken first one.
    if (!numbered.insert(*number).second) {
        faults.push_back(fmt::format("The catalogue names list {} twice, and leaves out the second", *number));
        return std::nullopt;
    }
    GameDataManager::GameList list{std::to_string(*number), {}};
    auto games = category.find("games");
    if (games == category.end() || !games->is_array()) {
        faults.push_back(
            fmt::format("The catalogue's list {} has no array of games, and its tile is left out", list.id));
        return std::nullopt;
    }
    // Blank entries are pushed too, so if the second of three games is bad, the third is still
    // game 3.
    for (const auto& game : *games)
        list.games.push_back(readGame(game, list.games.size() + 1, list.id, classes, faults));
    // This also holds for an empty array, so a list without any games is dropped here.
    if (std::ranges::all_of(list.games, &GameEntry::isLeftOut)) {
        faults.push_back(
            fmt::format("The catalogue's list {} holds no game that can be played, and its tile is left out", list.id));
        return std::nullopt;
    }
    return list;
}

// A list that the categories name must have an entry of its own, or its tile would open nothing.
void findListsWithoutEntries(
    const std::vector<CatalogueCategory>& shape, const std::set<int>& numbered, std::vector<std::string>& faults)
{
    for (const CatalogueCategory& category : shape) {
        for (int list : category.lists) {
            // A list that was dropped for another fault is still in `numbered`, and so is not
            // reported a second time.
            if (list != SpecialList::surprise && !numbered.contains(list))
                faults.push_back(fmt::format(
                    "The catalogue's category \"{}\" names list {}, which has no entry, and its tile is left out",
                    category.label, list));
        }
    }
}

}

GameDataManager::Catalogue GameDataManager::read(std::string_view json)
{
    auto file = parseJsonObject(json);
    auto categories = file.find("categories");
    if (categories == file.end() || !categories->is_array())
        throw JsonError("it has no list of categories");
    Catalogue catalogue;
    // A fresh registry holds the families' own classes, without those that were added to the
    // shared one during the run.
    const ActivityRegistry classes;
    std::set<int> numbered;
    std::size_t position = 0;
    for (const auto& category : *categories) {
        if (auto list = readList(category, ++position, classes, numbered, catalogue.faults))
            catalogue.lists.push_back(std::move(*list));
    }
    // Each list that is kept holds a game that can be played.
    if (catalogue.lists.empty())
        throw JsonError("it holds no game that can be read");
    // The shape may be absent, which leaves it empty. One that is present but unreadable fails the
    // whole catalogue, good lists included.
    if (auto shape = file.find("shape"); shape != file.end()) {
        try {
            shape->get_to(catalogue.shape);
        } catch (const nlohmann::json::exception&) {
            // Rethrown as a JsonError, the kind that parse() catches.
            throw JsonError("the shape of its categories cannot be read");
        }
    }
    findListsWithoutEntries(catalogue.shape, numbered, catalogue.faults);
    return catalogue;
}

void GameDataManager::loadJSON()
{
    parse(thePlatform().files.application.read(fileName).value_or(""));
    // Copied after parse(), so a failed read passes on an empty shape instead of leaving the old
    // one in place.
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
    // The index counts from 1: in a list of 5, both 0 and 6 give none.
    if (!games || index < 1 || index > std::ssize(*games))
        return nullptr;
    const GameEntry& game = (*games)[index - 1];
    return game.isLeftOut() ? nullptr : &game;
}

int GameDataManager::getGameCountByID(std::string_view id) const
{
    auto list = std::ranges::find(m_lists, id, &GameList::id);
    // Of 5 entries with 2 blank, this counts 3, yet the last playable index may still be 5. The
    // count is therefore no upper bound for an index.
    return list == m_lists.end() ? 0 : static_cast<int>(std::ranges::count(list->games, false, &GameEntry::isLeftOut));
}

void GameDataManager::leaveOut(int list, int index)
{
    auto found = std::ranges::find(m_lists, std::to_string(list), &GameList::id);
    // Overwritten and not erased, since erasing would shift the index of every later game.
    if (found != m_lists.end() && index >= 1 && index <= std::ssize(found->games))
        found->games[index - 1] = {};
}

}
