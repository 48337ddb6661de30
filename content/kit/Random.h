#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace content {

// Seeded chance that gives the same results with every compiler, which the standard distributions do not.
// Draw once per statement: the order in which a call's arguments are worked out is not fixed.
class Random {
public:
    explicit Random(std::string_view seed);

    // From 0 to `count` - 1.
    int below(int count);
    // Both ends included.
    int between(int least, int most) { return least + below(most - least + 1); }
    double real(double least = 0, double most = 1);
    bool chance(double probability = 0.5) { return real() < probability; }

    template<typename Items>
    auto pick(const Items& items)
    {
        return *std::next(std::begin(items), below(static_cast<int>(std::size(items))));
    }

    template<typename Items>
    auto shuffled(const Items& items)
    {
        std::vector<std::iter_value_t<decltype(std::begin(items))>> result(std::begin(items), std::end(items));
        for (int count = static_cast<int>(result.size()); count > 1; --count)
            std::swap(result[count - 1], result[below(count)]);
        return result;
    }

    // That many different ones, in a random order.
    template<typename Items>
    auto sample(const Items& items, int count)
    {
        auto result = shuffled(items);
        if (count > std::ssize(result))
            throw std::runtime_error("there are too few things to choose from");
        result.erase(result.begin() + count, result.end());
        return result;
    }

    // The numbers from 0 to `count` - 1 with none in its own place, so that no piece starts by its target.
    std::vector<int> derangement(int count);

private:
    std::uint64_t next();

    std::uint64_t m_state = 0;
};

}
