#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plinkwood {

struct Task {
    std::string name;
    // Fails by throwing.
    std::function<void()> run;
};

// Runs each task in a process of its own, on all cores, so that a crash or a hang fails only that task. Prints a line
// for each failure, and gives their number. No session may be running.
int runApart(const std::vector<Task>&);

}
