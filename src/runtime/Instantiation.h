#pragma once

#include "runtime/Symbols.h"

namespace plinkwood {

class Timelines;

// One copy of a movie, or of a library symbol. Its clips share it, and make their children through it.
class Instantiation : public std::enable_shared_from_this<Instantiation> {
public:
    Instantiation(std::shared_ptr<const MovieData>, std::shared_ptr<Timelines>, std::shared_ptr<Fonts>);

    // The symbol must be a clip or a button.
    Ref<Container> makeRoot(std::size_t symbol);
    Ref<Node> makeChild(std::size_t symbol) const;

    Timelines& timelines() const { return *m_timelines; }

private:
    Ref<Node> construct(std::size_t symbol) const;
    void begin(Node&) const;

    std::shared_ptr<const MovieData> m_data;
    std::shared_ptr<Timelines> m_timelines;
    std::shared_ptr<Fonts> m_fonts;
    std::weak_ptr<Container> m_root;
};

}
