#pragma once

#include "Activities_files/trace/NumberedDots.h"

namespace plinkwood {

// The child joins n numbered dots with straight white lines, and the picture `real` appears in their place. The line
// from the last dot back to the first is there from the start.
class DotToDot_Act final : public NumberedDots {
public:
    using NumberedDots::NumberedDots;

private:
    void start() override;
    void connect(int from) override { drawBetween(from, from + 1); }
    void onLastDotReached() override;
    void onTap() override { soundFirstTouch(); }
    void drawBetween(int from, int to);

    Drawing* m_lines = nullptr;
};

}
