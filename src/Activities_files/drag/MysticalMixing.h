#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// The child pours ingredients into a cauldron, brings the spoon and holds it to stir, until a surprise comes out.
//
// The ingredients are any of "obj1" to "obj5"; on frame 2 each holds its pouring, as "obj11" in "obj1". The cauldron
// `mixture` takes them on frame 1, is stirred on frame 2 (`spoon1`, `mixing`) while `cmpBar` fills, and on frame 3
// plays `ready`, whose `surprise` has one on each of four frames. Its optional `spoonHint` shows once the spoon is
// welcome.
class MysticalMixing final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    static constexpr int surpriseCount = 4;

    void start() override;
    void armObjects();
    void onUp(Clip& object);
    void pour(Clip& ingredient);

    void startStirring();
    void showStirringHint();
    void clearIngredientsAway();
    void holdSpoon();
    void releaseSpoon();
    void stepProgress();

    void completeMixing();
    void revealSurprise(Clip& ready);
    void end(Clip& ready);

    Clip& mixture() const { return scene().require("mixture"); }
    Clip& stirringSpoon() const { return mixture().require("spoon1"); }
    Clip& loadingBar() const { return scene().require("cmpBar").require("loadingBar"); }

    PieceDrag m_drag{*this,
        {.look = PieceDrag::Look::Unchanged,
            .onPress = [this](Clip&) { hand().hide(); },
            .onRelease = [this](Clip& object) { onUp(object); }}};
    std::vector<Clip*> m_ingredients;
    int m_pours = 0;
    // A frame of `surprise`.
    int m_surprise = random().range(1, surpriseCount);

    // Where the stirring loop stopped when the spoon was last let go.
    int m_spoonFrame = 1;
    Handle m_stirringWatch;
    Stroke m_stirring{*this};
    Channel m_stirringSound;
};

}
