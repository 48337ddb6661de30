/*
 * Stretches a text seed into a repeatable stream of 64-bit numbers and maps these to ranges,
 * fractions and orders.
 */
#include "kit/Random.h"

#include <numeric>

namespace content {

Random::Random(std::string_view seed)
{
    for (const unsigned char byte : seed)
        m_state = next() ^ byte;
}

// SplitMix64
std::uint64_t Random::next()
{
    auto bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::below(int count)
{
    if (count < 1)
        throw std::runtime_error("there is nothing to choose from");
    return static_cast<int>(next() % count);
}

double Random::real(double least, double most)
{
    // The top 53 bits are as many as a double holds exactly, so the fraction stays below 1.
    return least + (most - least) * (static_cast<double>(next() >> 11) * 0x1p-53);
}

std::vector<int> Random::derangement(int count)
{
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Drawing below `last`, never `last` itself, is what moves every item; a single item stays
    // where it is.
    for (int last = count - 1; last > 0; --last)
        std::swap(order[last], order[below(last)]);
    return order;
}

}
