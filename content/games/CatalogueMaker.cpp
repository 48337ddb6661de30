#include "games/CatalogueMaker.h"

#include "games/Packing.h"
#include "games/Plan.h"
#include "kit/MovieReader.h"
#include "shared/Names.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <set>

namespace content {

namespace {

using nlohmann::json;

struct MadeGame {
    std::string jobName;
    json facts;
    std::string tileDigest;
    Ending ending;

    std::string field(char const* key) const { return facts.at("entry").at(key); }
};

using MadeLists = std::map<int, std::vector<MadeGame>>;

void checkCounts(Registry const& registry, Workshop& workshop)
{
    std::map<int, int> counts;
    for (auto const& share : registry.shares())
        counts[share.list] += share.ending == Ending::Victory ? share.count : 0;
    for (auto const& [list, count] : counts) {
        if (int const planned = plannedList(list).games; count > planned)
            workshop.fail(
                fmt::format("list {}", list), fmt::format("holds {} games, but {} are planned", count, planned));
    }
}

MadeLists makeGames(Registry const& registry, Workshop& workshop)
{
    Jobs jobs;
    std::vector<std::pair<int, Ending>> placeOfJob;
    for (auto const& plan : plannedLists()) {
        for (auto& [job, ending] : registry.entriesOf(plan.number)) {
            jobs.add(std::move(job));
            placeOfJob.emplace_back(plan.number, ending);
        }
    }
    workshop.run(jobs);

    MadeLists lists;
    for (size_t index = 0; index < placeOfJob.size(); ++index) {
        auto const& name = jobs.all()[index].name;
        if (auto const* receipt = workshop.receipt(name)) {
            auto facts = json::parse(workshop.cache().load(receipt->notes.at(factsNote)));
            auto const [list, ending] = placeOfJob[index];
            lists[list].push_back({name, std::move(facts), receipt->notes.at(tileNote), ending});
        }
    }
    return lists;
}

void checkGames(MadeLists const& lists, Workshop& workshop)
{
    std::map<std::string, std::string> ownerOfCast;
    std::map<std::string, std::string> ownerOfName;
    std::set<std::string> missingSounds;
    for (auto const& [list, games] : lists) {
        for (auto const& game : games) {
            auto const cast = game.facts.at("cast").dump();
            if (auto const [first, isNew] = ownerOfCast.emplace(game.field("class_name") + cast, game.jobName); !isNew)
                workshop.fail(
                    game.jobName, "has the same pictures in the same roles as " + first->second + ": " + cast);
            if (auto const [first, isNew] = ownerOfName.emplace(game.field("swf_name"), game.jobName); !isNew)
                workshop.fail(game.jobName, "has the same movie name as " + first->second);
            for (std::string const sound : game.facts.at("sounds")) {
                if (!workshop.hasFile(sound) && missingSounds.insert(sound).second)
                    workshop.fail(game.jobName, "the sound table has no " + sound);
            }
        }
    }
}

/// Deals games out to the medleys like cards, so that each mixes all the sources and runs from easy to hard.
void addMedleys(MadeLists& lists)
{
    std::multimap<double, MadeGame> byProgress;
    for (int const source : medleySources) {
        auto games = lists.contains(source) ? lists.at(source) : std::vector<MadeGame>{};
        std::erase_if(games, [](MadeGame const& game) { return game.ending == Ending::None; });
        for (size_t index = 0; index < games.size(); ++index)
            byProgress.emplace((index + 0.5) / games.size(), games[index]);
    }
    std::vector<MadeGame> pool;
    for (auto const& [progress, game] : byProgress)
        pool.push_back(game);

    size_t const deals = medleyCount * medleyLength;
    for (size_t deal = 0; !pool.empty() && deal < deals; ++deal)
        lists[firstMedley + deal % medleyCount].push_back(
            pool[deal * std::max(pool.size(), deals) / deals % pool.size()]);
}

void writeCatalogueFile(MadeLists const& lists, Workshop& workshop)
{
    auto categories = json::array();
    for (auto const& [list, games] : lists) {
        auto entries = json::array();
        for (auto const& game : games)
            entries.push_back(game.facts.at("entry"));
        categories.push_back({{"id", std::to_string(list)}, {"games", std::move(entries)}});
    }
    auto const text = json{{"categories", std::move(categories)}}.dump(1);

    Jobs jobs;
    jobs.add(cataloguePath, digest(text), [text] { return text; });
    workshop.run(jobs);
}

ListedGame listed(MadeGame const& game, Cache const& cache)
{
    ListedGame result{game.field("swf_name")};
    auto const background = game.field("bg_name");
    for (auto const kind : allBackdrops()) {
        if (backgroundMovie(kind) == background)
            result.backdrop = kind;
    }
    result.tile = [&cache, tileDigest = game.tileDigest] {
        return *readMovie(cache.load(tileDigest)).root.children().front().symbol().art();
    };
    return result;
}

}

Catalogue makeCatalogue(Registry const& registry, Workshop& workshop)
{
    checkCounts(registry, workshop);
    auto lists = makeGames(registry, workshop);
    checkGames(lists, workshop);
    addMedleys(lists);
    writeCatalogueFile(lists, workshop);

    Catalogue catalogue;
    for (auto const& [number, games] : lists) {
        auto& list = catalogue[number];
        for (auto const& game : games) {
            list.games.push_back(listed(game, workshop.cache()));
            list.key += game.field("swf_name") + game.field("bg_name") + game.tileDigest;
        }
    }
    return catalogue;
}

}
