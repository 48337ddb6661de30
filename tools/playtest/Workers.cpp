/*
 * Runs tasks in forked processes, with no more of them at a time than there are cores. The parent
 * fills the free places first, then waits for a child to end, and counts it as failed unless its
 * status is zero.
 */
#include "playtest/Workers.h"

#include <cstring>
#include <fmt/core.h>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace plinkwood {

namespace {

// Of processor time, so that a busy machine fails nothing.
constexpr rlim_t mostSeconds = 300;

void printFailure(const Task& task, std::string_view reason)
{
    fmt::print("FAILED {}: {}\n", task.name, reason);
    std::fflush(stdout);
}

pid_t launch(const Task& task)
{
    // Output still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    pid_t process = fork();
    if (process < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (process > 0)
        return process;

    // A task that uses up this limit is killed by a signal, and the parent reports it.
    rlimit limit{mostSeconds, mostSeconds};
    setrlimit(RLIMIT_CPU, &limit);
    int status = EXIT_SUCCESS;
    try {
        task.run();
    } catch (const std::exception& failure) {
        printFailure(task, failure.what());
        status = EXIT_FAILURE;
    }
    std::exit(status);
}

}

int runApart(const std::vector<Task>& tasks)
{
    std::map<pid_t, const Task*> running;
    int failures = 0;
    for (auto next = tasks.begin(); next != tasks.end() || !running.empty();) {
        // `hardware_concurrency` may give 0, which would leave no place for any task.
        if (next != tasks.end() && running.size() < std::max(1u, std::thread::hardware_concurrency())) {
            running[launch(*next)] = &*next;
            ++next;
            continue;
        }
        int status = 0;
        auto ended = running.extract(wait(&status));
        if (!ended || status == 0)
            continue;
        ++failures;
        // A child that caught an exception has printed its own line; one killed by a signal could
        // not.
        if (WIFSIGNALED(status))
            printFailure(*ended.mapped(), strsignal(WTERMSIG(status)));
    }
    return failures;
}

}
