/*
 * Turns one game of a recipe into the files and notes that a build job yields. gameJob only wraps
 * the work in a closure. When the job runs, the closure makes the game, fills in a missing name
 * and hands it to pack, which checks the layout before it writes a movie. The catalogue entry
 * comes before the list of needed sounds, because that list is read partly out of it.
 */
#include "games/Packing.h"

#include "games/Checks.h"
#include "kit/MovieWriter.h"
#include "shared/Names.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace content {

namespace {

// List and index together pick the variant, so that neighbouring games differ. With 4 variants,
// list 36 gives number 1 to index 0, number 2 to index 1 and number 1 again to index 4.
std::string feedbackSound(const char* kind, int variants, const Level& level)
{
    return fmt::format("CommonSounds/Feedback/{}{}.mp3", kind, (level.list + level.index) % variants + 1);
}

nlohmann::json entryOf(const Game& game, const Level& level)
{
    return {
        {"swf_name", game.name},
        {"class_name", game.className},
        {"instruction", game.instruction},
        {"activity_num", std::to_string(game.n)},
        {"bg_name", game.backdrop ? backgroundMovie(*game.backdrop) : ""},
        {"hand_exp", game.hand == Hand::Drag ? dragHandMovie : tapHandMovie},
        {"star_num", starMovie},
        {"victory_num", victoryMovie((level.list + level.index) % victoryMovieCount)},
        {"right_sound", game.sounds.right.value_or(feedbackSound("right", 4, level))},
        {"wrong_sound", game.sounds.wrong.value_or(feedbackSound("wrong", 2, level))},
        {"final_sound", game.sounds.final.value_or(feedbackSound("final", 3, level))},
        {"end_star_sound", feedbackSound("victory", 3, level)},
        {"act_id", ""},
        {"bg_sound", ""},
    };
}

std::string labelSoundFolder(const Game& game)
{
    return game.className == "TapToPlay_Act" ? "CommonSounds/TapToPlay/Music/" : "CommonSounds/";
}

void collectLabelSounds(const Clip& clip, const std::string& folder, std::vector<std::string>& sounds)
{
    constexpr std::string_view prefix = "PS_";
    for (const auto& [frame, label] : clip.traits().labels) {
        // A numbered label, such as the piano's "PS_4_Boing11", only marks a moment.
        if (label.starts_with(prefix) && !std::isdigit(static_cast<unsigned char>(label[prefix.size()])))
            sounds.push_back(folder + label.substr(prefix.size()) + (label.ends_with(".mp3") ? "" : ".mp3"));
    }
    for (const auto& child : clip.children()) {
        if (const auto* inner = child.symbol().clip())
            collectLabelSounds(*inner, folder, sounds);
    }
}

std::vector<std::string> soundsOf(const Game& game, const nlohmann::json& entry)
{
    auto sounds = game.sounds.others;
    collectLabelSounds(game.root, labelSoundFolder(game), sounds);
    // Read from the finished entry and not from the game, so that the stock sounds chosen for
    // unset fields are included.
    for (const auto* key : {"right_sound", "wrong_sound", "final_sound", "end_star_sound"})
        sounds.push_back(entry.at(key));
    if (!game.instruction.empty()) {
        for (const auto* voice : {"en", "es", "pt", "fr"})
            sounds.push_back(fmt::format("CommonSounds/zz_Games/{}/{}.mp3", voice, game.instruction));
    }
    // A sound set to "" means silence, so there is no file to ask for.
    std::erase(sounds, "");
    return sounds;
}

Products pack(Game game, const Level& level)
{
    if (const auto rules = brokenRules(game, level.list); !rules.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(rules, "; ")));

    Products products;
    products.files[activityMoviePath(game.name)] = writeMovie(game.root);
    for (const auto& [path, root] : game.extraMovies)
        products.files[path] = writeMovie(root);

    // The cast comes in any order, so it is sorted to make equal casts equal as text.
    std::ranges::sort(game.cast);
    const auto entry = entryOf(game, level);
    products.notes[tileNote] = writeMovie("", game.tile);
    products.notes[factsNote]
        = nlohmann::json{{"entry", entry}, {"cast", game.cast}, {"sounds", soundsOf(game, entry)}}.dump();
    return products;
}

}

Job gameJob(const Recipe& recipe, int list, int index, int count)
{
    const auto name = fmt::format("{}_{}_{}", recipe.name, list, index + 1);
    // Captures a copy of the recipe, so the job does not depend on the caller's. Each run seeds
    // its random numbers from the name again.
    const auto make = [=] {
        Level level{list, index, count, Random(name)};
        auto game = recipe.make(level);
        if (game.name.empty())
            game.name = name;
        return pack(std::move(game), level);
    };
    // The count changes what `ramp` returns but does not show in the name, so the job is given it
    // separately.
    return {name, std::to_string(count), make, recipe.source};
}

}
