/*
 * Makes the registry's games through the workshop, compares them with each other, deals some out
 * to the medleys, and derives both the JSON catalogue and the returned one from the same map of
 * lists. The order of these steps matters: a dealt game repeats one that is already in a list, so
 * checking after the deal would report it as a duplicate, and writing before it would leave the
 * medleys out. A separate check compares the registry's declared counts with the plan and makes no
 * games.
 */
#include "games/CatalogueMaker.h"

#include "games/Packing.h"
#include "games/Plan.h"
#include "kit/MovieReader.h"
#include "screens/MenuStyle.h"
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

    std::string field(const char* key) const { return facts.at("entry").at(key); }
};

using MadeLists = std::map<int, std::vector<MadeGame>>;

MadeLists makeGames(const Registry& registry, Workshop& workshop)
{
    Jobs jobs;
    // Entry i belongs to job i of `jobs`, which is how a made game finds its list again. Each add
    // therefore needs its own entry here, in the same order.
    std::vector<std::pair<int, Ending>> placeOfJob;
    for (const auto& plan : plannedLists()) {
        for (auto& [job, ending] : registry.entriesOf(plan.number)) {
            jobs.add(std::move(job));
            placeOfJob.emplace_back(plan.number, ending);
        }
    }
    workshop.run(jobs);

    MadeLists lists;
    for (size_t index = 0; index < placeOfJob.size(); ++index) {
        const auto& name = jobs.all()[index].name;
        // A job without a receipt is left out, and a list none of whose jobs has one gets no entry
        // in the map.
        if (const auto* receipt = workshop.receipt(name)) {
            // The notes hold cache digests, not contents. The facts are loaded now, while the tile
            // stays a digest until somebody asks for the picture.
            auto facts = json::parse(workshop.cache().load(receipt->notes.at(factsNote)));
            const auto [list, ending] = placeOfJob[index];
            lists[list].push_back({name, std::move(facts), receipt->notes.at(tileNote), ending});
        }
    }
    return lists;
}

void checkGames(const MadeLists& lists, Workshop& workshop)
{
    std::map<std::string, std::string> ownerOfCast;
    std::map<std::string, std::string> ownerOfName;
    std::set<std::string> missingSounds;
    for (const auto& [list, games] : lists) {
        for (const auto& game : games) {
            const auto cast = game.facts.at("cast").dump();
            // The first game keeps the entry and later ones are reported against it: if A, B and C
            // are alike, B and C both name A. The class is part of the key, so two classes may
            // share a cast.
            if (const auto [first, isNew] = ownerOfCast.emplace(game.field("class_name") + cast, game.jobName); !isNew)
                workshop.fail(
                    game.jobName, "has the same pictures in the same roles as " + first->second + ": " + cast);
            if (const auto [first, isNew] = ownerOfName.emplace(game.field("swf_name"), game.jobName); !isNew)
                workshop.fail(game.jobName, "has the same movie name as " + first->second);
            for (const std::string sound : game.facts.at("sounds")) {
                // A missing sound is reported once, for the first game that uses it.
                if (!workshop.hasFile(sound) && missingSounds.insert(sound).second)
                    workshop.fail(game.jobName, "the sound table has no " + sound);
            }
        }
    }
}

// Deals games out to the medleys like cards, so that each mixes all the sources and runs from easy to hard.
void addMedleys(MadeLists& lists)
{
    std::multimap<double, MadeGame> byProgress;
    for (const int source : medleySources) {
        auto games = lists.contains(source) ? lists.at(source) : std::vector<MadeGame>{};
        std::erase_if(games, [](const MadeGame& game) { return game.ending == Ending::None; });
        // Each game is keyed by how far through its own list it stands, so lists of different
        // lengths interleave evenly: two games get 0.25 and 0.75, four get 0.125, 0.375, 0.625 and
        // 0.875. Equal keys stay in the order of the sources.
        for (size_t index = 0; index < games.size(); ++index)
            byProgress.emplace((index + 0.5) / games.size(), games[index]);
    }
    std::vector<MadeGame> pool;
    for (const auto& [progress, game] : byProgress)
        pool.push_back(game);

    const size_t deals = medleyCount * medleyLength;
    // Successive deals go to successive medleys. A pool larger than the number of deals is sampled
    // evenly: 30 games for 10 deals gives places 0, 3, 6 and so on to 27. A smaller one is used in
    // order and starts again: with 8 games, deal 8 takes place 0. An empty pool must not get here,
    // as the remainder would divide by zero.
    for (size_t deal = 0; !pool.empty() && deal < deals; ++deal)
        lists[firstMedley + deal % medleyCount].push_back(
            pool[deal * std::max(pool.size(), deals) / deals % pool.size()]);
}

// The categories of the category screen, in the order of their frames: the label of each, its lists in the order of
// their tiles, and how many different games with an end those hold, which the progress record counts towards it.
json shapeOf(const MadeLists& lists)
{
    auto shape = json::array();
    for (const auto& style : categoryStyles()) {
        auto numbers = json::array();
        std::set<std::string> games;
        for (const auto& plan : plannedLists()) {
            if (plan.category != style.category)
                continue;
            // The number goes in even when the list has no games, so the lists after it keep their
            // places.
            numbers.push_back(plan.number);
            for (const auto& game : lists.contains(plan.number) ? lists.at(plan.number) : std::vector<MadeGame>{}) {
                // Counted by movie name in a set: lists holding a, b and b, c make 3, not 4.
                if (game.ending == Ending::Victory)
                    games.insert(game.field("swf_name"));
            }
        }
        shape.push_back({{"label", style.label}, {"lists", std::move(numbers)}, {"games", games.size()}});
    }
    return shape;
}

void writeCatalogueFile(const MadeLists& lists, Workshop& workshop)
{
    auto categories = json::array();
    for (const auto& [list, games] : lists) {
        auto entries = json::array();
        for (const auto& game : games)
            entries.push_back(game.facts.at("entry"));
        // The id is a string here, whereas the shape gives the same list as a number.
        categories.push_back({{"id", std::to_string(list)}, {"games", std::move(entries)}});
    }
    const auto text = json{{"categories", std::move(categories)}, {"shape", shapeOf(lists)}}.dump(1);

    Jobs jobs;
    // The text is complete before the job exists, so its own digest can serve as the key.
    jobs.add(cataloguePath, digest(text), [text] { return text; });
    workshop.run(jobs);
}

ListedGame listed(const MadeGame& game, const Cache& cache)
{
    ListedGame result{game.field("swf_name")};
    const auto background = game.field("bg_name");
    // A background that matches none of the app's backdrops leaves the field empty.
    for (const auto kind : allBackdrops()) {
        if (backgroundMovie(kind) == background)
            result.backdrop = kind;
    }
    // The digest is copied because the made games are gone once makeCatalogue returns. The cache
    // is only referred to and has to outlive the function.
    result.tile = [&cache, tileDigest = game.tileDigest] {
        return *readMovie(cache.load(tileDigest)).root.children().front().symbol().art();
    };
    return result;
}

}

Catalogue makeCatalogue(const Registry& registry, Workshop& workshop)
{
    auto lists = makeGames(registry, workshop);
    checkGames(lists, workshop);
    addMedleys(lists);
    writeCatalogueFile(lists, workshop);

    Catalogue catalogue;
    for (const auto& [number, games] : lists) {
        auto& list = catalogue[number];
        for (const auto& game : games) {
            list.games.push_back(listed(game, workshop.cache()));
            // Joined in playing order, so a mere change of order changes the key as well.
            list.key += game.field("swf_name") + game.field("bg_name") + game.tileDigest;
        }
    }
    return catalogue;
}

void checkPlannedCounts(const Registry& registry, Workshop& workshop)
{
    std::map<int, int> counts;
    // A share with another ending adds 0.
    for (const auto& share : registry.shares())
        counts[share.list] += share.ending == Ending::Victory ? share.count : 0;
    for (const auto& plan : plannedLists()) {
        // A planned list without shares counts as 0 and is reported unless 0 are planned. With 5
        // games that end in victory and 3 that do not, a plan of 8 is reported as holding 5.
        if (const int count = counts[plan.number]; count != plan.games)
            workshop.fail(fmt::format("list {}", plan.number),
                fmt::format("holds {} games, but {} are planned", count, plan.games));
    }
}

}
