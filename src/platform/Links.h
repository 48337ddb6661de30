#pragma once

#include <string>

namespace plinkwood {

class Journal;

// Hands addresses to the system. This class itself opens nothing, and is the headless back end.
class Links {
public:
    explicit Links(const Journal& journal)
        : m_journal(journal)
    {
    }
    virtual ~Links() = default;

    // Opens a web, mail or store address. Anything else, such as an empty address, one without a scheme or a local
    // file, opens nothing and gives false.
    bool open(const std::string& url);

private:
    virtual bool launch(const std::string&) { return true; }

    const Journal& m_journal;
};

}
