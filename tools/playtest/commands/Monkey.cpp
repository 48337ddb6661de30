/*
 * Lets a `Monkey` loose on one session for the given virtual time, then prints what it reached or,
 * after an exception, the moment and the seed with which to repeat the run.
 */
#include "playtest/Monkey.h"

#include "playtest/commands/Commands.h"

#include <fmt/format.h>

namespace plinkwood::commands {

int monkey(const SessionOptions& options, double virtualMinutes)
{
    Session session(options);
    Monkey monkey(session, options.seed);
    try {
        monkey.play(1min * virtualMinutes);
    } catch (const std::exception& failure) {
        // Dividing by `1s` gives a plain number: 90500 ms is printed as 90.5.
        fmt::print("FAILED after {:.1f} s with seed {}: {}\n", session.now() / 1s, options.seed, failure.what());
        return EXIT_FAILURE;
    }
    fmt::print("{} minutes without a fault: {} games started; screens seen: {}\n", virtualMinutes,
        monkey.gamesStarted(), fmt::join(monkey.screensSeen(), ", "));
    fmt::print("journal digest: {}\n", monkey.digest());
    return EXIT_SUCCESS;
}

}
