#include "Activities_files/skeleton/Names.h"

#include "runtime/Clip.h"

#include <charconv>

namespace plinkwood {

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string numbered(std::string_view prefix, int number, std::string_view suffix)
{
    return std::string(prefix).append(std::to_string(number)).append(suffix);
}

std::optional<int> numberIn(std::string_view text)
{
    int number = 0;
    auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::string_view textAfter(std::string_view text, std::string_view marker)
{
    auto position = text.find(marker);
    return position == std::string_view::npos ? std::string_view() : text.substr(position + marker.size());
}

std::vector<Clip*> requireClipsContaining(const Container& parent, std::string_view partOfName)
{
    auto clips = parent.clipsContaining(partOfName);
    return clips.empty() ? std::vector{&parent.require(partOfName)} : clips;
}

void hideChild(Container& parent, std::string_view name)
{
    if (Node* child = parent.find<Node>(name))
        child->hide();
}

void showChild(Container& parent, std::string_view name)
{
    if (Node* child = parent.find<Node>(name))
        child->show();
}

void parkChild(Container& parent, std::string_view name)
{
    if (Clip* child = parent.find(name)) {
        child->gotoAndStop(1);
        child->hide();
    }
}

void revealChild(Container& parent, std::string_view name)
{
    if (Clip* child = parent.find(name)) {
        child->show();
        child->gotoAndPlay(1);
    }
}

}
