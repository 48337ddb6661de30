#pragma once

namespace plinkwood {

class Journal;

// This class itself moves nothing, and is the headless back end.
class Haptics {
public:
    enum class Kind { Impact, Click, Selection, Tap };

    explicit Haptics(const Journal& journal)
        : m_journal(journal)
    {
    }
    virtual ~Haptics() = default;

    virtual bool isSupported() { return true; }
    void pulse(Kind);

private:
    virtual void vibrate(Kind) {}

    const Journal& m_journal;
};

}
