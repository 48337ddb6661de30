#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace plinkwood {

// The one source of chance. A seed gives the same draws on every machine, which the standard distributions do not
// promise.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }

    // Uniform in [0, 1).
    double next();
    // Uniform in [low, high).
    double between(double low, double high) { return low + next() * (high - low); }
    // A whole number from 0 to count - 1.
    int below(std::size_t count) { return static_cast<int>(next() * static_cast<double>(count)); }
    // A whole number from low to high, both included.
    int range(int low, int high) { return low + below(high - low + 1); }

    // The list must not be empty.
    auto pick(const auto& list) { return *std::next(std::begin(list), below(std::size(list))); }

    // Picks an entry and takes it out of the list, which must not be empty.
    auto draw(auto& list)
    {
        auto position = list.begin() + below(list.size());
        auto entry = std::move(*position);
        list.erase(position);
        return entry;
    }

    void shuffle(auto& list)
    {
        for (auto count = std::size(list); count > 1; --count)
            std::swap(list[count - 1], list[below(count)]);
    }

private:
    std::uint64_t m_state;
};

}
