/*
 * Reads the command line and runs one of the five commands. Options write straight into variables
 * of `main`, and the callback of the chosen subcommand, called from within `parse`, uses them and
 * leaves its result in `status`. Exceptions from the parser and from the commands end in the same
 * handlers.
 */
#include "platform/WindowSize.h"
#include "playtest/commands/Commands.h"

#include <CLI/CLI.hpp>

using namespace plinkwood;

namespace {

// Fills `options` during parsing, so the object must live until then. An option that is not given
// leaves its default.
void declareCommonOptions(CLI::App& program, SessionOptions& options)
{
    auto setSize = [&options](const std::string& text) { options.size = parseWindowSize(text); };
    program.add_option_function<std::string>("--size", setSize, "Device pixels (1280x720)")->type_name("WxH");
    program.add_option("--seed", options.seed, "The seed of all chance (1)")->type_name("N");
    program.add_option("--data", options.dataFolder, "The data folder (a fresh one)")->type_name("DIR");
    program.add_option("--settings", options.settingsFile, "A JSON file to lay over the shipped settings")
        ->type_name("FILE");
    program.add_option("--lang", options.language, "The system's language (en-US)")->type_name("TAG");
    // The empty description keeps the range out of the help text; the check itself still applies.
    program.add_option("--dpi", options.dpi, "The screen's dots per inch (96)")
        ->type_name("N")
        ->check(CLI::Range(1, 2000).description(""));
    program.add_flag_callback(
        "--verbose", [] { startLogging(Log::Level::Debug); }, "Log the course of events");
}

// Adds a subcommand that needs at least one way of selecting games; several may be combined.
// `--all` stores nothing: it only meets that demand, and the untouched selection stands for every
// game.
CLI::App& addGameCommand(CLI::App& program, const char* name, const char* description, Selection& selection)
{
    CLI::App& command = *program.add_subcommand(name, description);
    auto& group = *command.add_option_group("Selection");
    group.add_flag("--all")->description("Every game of the catalogue");
    group.add_option("--list", selection.list, "The games of one list")->type_name("N");
    group.add_option("--class", selection.className, "The games of one activity class")->type_name("NAME");
    group.add_option("--game", selection.game, "One game")->type_name("SWF_NAME");
    group.require_option();
    return command;
}

}

int main(int argc, char** argv)
{
    startLogging(Log::Level::Warning);

    CLI::App program("Runs Plinkwood without a window, on a virtual clock.", "playtest");
    // Exactly one subcommand has to be given. `fallthrough` lets the common options follow it, as
    // in "play --all --seed 7"; subcommands take this setting over when they are added, so it has
    // to come first.
    program.require_subcommand(1)->fallthrough();
    SessionOptions options;
    declareCommonOptions(program, options);

    int status = EXIT_SUCCESS;
    program.add_subcommand("drive", "Answer each line of standard input with one line of JSON")
        ->footer("Lines: wait MS, down X Y, move X Y, up X Y, tap X Y, back, deactivate, activate, game SWF_NAME,\n"
                 "shot FILE.png, tree")
        ->callback([&] { status = commands::drive(options); });

    // Shared by "play" and "sheet", of which only one can run.
    Selection selection;
    addGameCommand(program, "play", "Play games to their victories, and leave them half-way", selection).callback([&] {
        status = commands::play(options, selection);
    });

    std::string folder;
    addGameCommand(program, "sheet", "Write contact sheets: each game at its start, middle and end", selection)
        .callback([&] { status = commands::sheet(options, selection, folder); })
        ->add_option("--out", folder, "The folder for the sheets")
        ->type_name("DIR")
        ->required();

    double minutes = 0;
    program.add_subcommand("monkey", "Tap, drag, press Back and deactivate at random")
        ->callback([&] { status = commands::monkey(options, minutes); })
        ->add_option("--minutes", minutes, "How long, in virtual time")
        ->type_name("M")
        ->check(CLI::PositiveNumber.description(""))
        ->required();

    program.add_subcommand("bench", "Print how long frames take, as JSON")->callback([&] {
        status = commands::bench(options);
    });

    // A request for help arrives as `CLI::Success`, which is itself a `std::exception`, so it has
    // to be caught first; `exit` prints the help and gives 0. Anything else becomes one line on
    // standard error.
    try {
        program.parse(argc, argv);
        return status;
    } catch (const CLI::Success& request) {
        return program.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
