#pragma once

namespace plinkwood {

// The platform's rating service, of which only the in-app review is used.
class RateBox {
public:
    static void init();
    // Does nothing where there is no in-app review.
    static void requestReview();
};

}
