#pragma once

namespace plinkwood {

// The animated button of one sibling app, at the lower left of the home screen.
class BimbleMoreApp {
public:
    // Takes the place of a button that is already there. Shows none while the settings do not name the sibling app's
    // store page.
    static void show();
    // Harmless when there is none.
    static void destroy();
    static void OpenMoreApp();
};

}
