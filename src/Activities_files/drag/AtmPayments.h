#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// The child presses the keys that a cash machine's screen asks for. After n of them the machine pays out.
//
// The scene's timeline is an intro up to the frame labelled "stop", and the paying out from there on. The key to press
// k-th is "obj_<k>", up on frame 1 and pressed on frame 2; `AtmScreen` asks for it on frame k + 1.
class AtmPayments final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void awaitKeys();
    void onClick(Clip& key);
    void payOut();

    // The right keys so far.
    int m_count = 0;
};

}
