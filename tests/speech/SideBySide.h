#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace content {

// Runs a task for every index below `count` on up to eight threads. Each thread first calls `start`, which gives the
// task that the thread runs, with whatever the thread keeps of its own. The first failure of any thread is thrown here.
inline void sideBySide(size_t count, const std::function<std::function<void(size_t index)>()>& start)
{
    std::atomic<size_t> next = 0;
    std::vector<std::exception_ptr> failures(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::thread> workers;
    for (auto& failure : failures) {
        workers.emplace_back([&] {
            try {
                const auto task = start();
                for (size_t index = next++; index < count; index = next++)
                    task(index);
            } catch (...) {
                failure = std::current_exception();
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
    for (const auto& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

}
