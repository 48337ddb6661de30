#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace content {

template<typename Value>
void describeInto(std::ostream& text, Value const& value)
{
    text << value << ',';
}

inline void describeInto(std::ostream& text, std::vector<double> const& values)
{
    text << '[';
    for (double value : values)
        describeInto(text, value);
    text << ']';
}

/// Writes a step of a sound's making as a call, such as "gain(0.5,)".
template<typename... Values>
std::string describe(char const* name, Values const&... values)
{
    std::ostringstream text;
    text << name << '(';
    (describeInto(text, values), ...);
    text << ')';
    return text.str();
}

}
