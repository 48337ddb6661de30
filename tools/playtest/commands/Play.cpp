/*
 * Makes a task of each selected game, runs them apart and sums up the results.
 */
#include "playtest/Trial.h"
#include "playtest/Workers.h"
#include "playtest/commands/Commands.h"

namespace plinkwood::commands {

int play(const SessionOptions& options, const Selection& selection)
{
    std::vector<Task> tasks;
    for (const CatalogueGame& game : selectGames(selection)) {
        // The session is made within the task, hence in the child process. `options` is held by
        // reference, and outlives `runApart`.
        tasks.push_back({fmt::format("{} ({})", game.entry.swf_name, game.entry.class_name), [&options, game] {
                             Session session(options);
                             runAllTrials(session, game, options.seed);
                         }});
    }
    int failed = runApart(tasks);
    fmt::print("{} passed, {} failed\n", std::ssize(tasks) - failed, failed);
    // Selecting no game is a failure too.
    return failed == 0 && !tasks.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}
