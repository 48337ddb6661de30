#pragma once

#include "playtest/FragileAssets.h"
#include "playtest/Session.h"
#include "runtime/Clip.h"

namespace plinkwood {

// Finds its way through the menus as a child does, by touches alone.
class Visitor : public Session {
public:
    struct FirstRun {};

    // The app has been through its first run. Returns once the home screen is at rest.
    explicit Visitor(SessionOptions = {});
    // Returns as the first screen appears.
    explicit Visitor(FirstRun, SessionOptions = {});

    // The topmost container on the stage whose name is `name`, or begins with it; throws when there is none.
    Clip& clip(std::string_view name) const;
    Container& button(std::string_view startOfName) const;

    // Each of these throws unless it arrives, and returns when the screen has stopped sliding.
    void awaitScreen(std::string_view identifier);
    void goToCategories();
    void goToPuzzles();
    void goToShadowMatch();

    // What a parent does: the gate, and one page of the questionnaire with its Continue.
    void openGate(std::string_view startOfButtonName);
    void typeYear(int year);
    void passGate(std::string_view startOfButtonName);
    void answer(std::initializer_list<std::string> words);

    // Drags the row until the tile is in view, and taps it.
    void choose(std::string_view tileName);
    void tapOn(const Node& node) { tap(node.stageBounds().centre()); }
    bool isInView(const Node&) const;
    // With a pause before the finger lifts, so that the row does not glide on.
    void dragBy(double distance);

    // The states of the user-journey events since they were last taken.
    std::vector<std::string> takeJourney();
};

}
