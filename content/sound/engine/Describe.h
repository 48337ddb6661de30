#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace content {

template<typename Value>
void describeInto(std::ostream& text, const Value& value)
{
    text << value << ',';
}

inline void describeInto(std::ostream& text, const std::vector<double>& values)
{
    text << '[';
    for (double value : values)
        describeInto(text, value);
    text << ']';
}

// Writes a step of a sound's making as a call, such as "gain(0.5,)".
template<typename... Values>
std::string describe(const char* name, const Values&... values)
{
    std::ostringstream text;
    text << name << '(';
    (describeInto(text, values), ...);
    text << ')';
    return text.str();
}

}
