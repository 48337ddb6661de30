/*
 * Fits text to a width that the caller's function measures, either by wrapping it at spaces or by
 * replacing its middle with an ellipsis. Both ways measure whole candidate strings rather than
 * adding up the widths of pieces. Cuts fall only where a UTF-8 character begins.
 */
#include "platform/LineBreaking.h"

namespace plinkwood {

namespace {

constexpr std::string_view ellipsis = "…";

bool isContinuationByte(char byte)
{
    // Continuation bytes have the form 10xxxxxx, so the top two bits tell them from the first byte
    // of a character.
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// Where each character of UTF-8 text begins, and the text's end.
std::vector<std::size_t> characterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (!isContinuationByte(text[index]))
            starts.push_back(index);
    }
    starts.push_back(text.size());
    return starts;
}

}

std::vector<std::string> breakAtSpaces(std::string_view text, double width, const TextWidth& widthOf)
{
    std::vector<std::string> lines;
    std::string line;
    // The last word ends at text.size(), which puts start one past it and ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        // Leading, trailing and repeated spaces give empty words, so they leave no trace in the
        // lines.
        if (word.empty())
            continue;
        const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (line.empty() || widthOf(longer) <= width) {
            line = longer;
        } else {
            lines.push_back(std::move(line));
            line = std::string(word);
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::string cutInTheMiddle(std::string_view text, double width, const TextWidth& widthOf)
{
    if (widthOf(text) <= width)
        return std::string(text);
    const std::vector<std::size_t> starts = characterStarts(text);
    // The extra entry for the text's end is not a character.
    const std::size_t characters = starts.size() - 1;
    // Fewer and fewer characters are kept, as many of the end as of the beginning, until they fit.
    for (std::size_t kept = characters - 1; kept > 0; --kept) {
        // The beginning gets the odd character: of 10 characters with 5 kept, head is 3 and tail
        // is 2, so the cut joins characters 0 to 2 and 8 to 9.
        const std::size_t head = (kept + 1) / 2;
        const std::size_t tail = kept - head;
        std::string cut = std::string(text.substr(0, starts[head])) + std::string(ellipsis)
            + std::string(text.substr(starts[characters - tail]));
        if (widthOf(cut) <= width)
            return cut;
    }
    // Given even when the ellipsis alone is wider than the width.
    return std::string(ellipsis);
}

}
