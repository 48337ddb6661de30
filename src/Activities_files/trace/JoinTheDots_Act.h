#pragma once

#include "Activities_files/trace/NumberedDots.h"

namespace plinkwood {

// The child joins n numbered dots, and the movie draws the curves between them. It counts aloud in English only.
//
// "tar<k>" draws the way on from dot k, and is complete on its last frame but one; "tar<n>" closes the outline and is
// there from the start. Once all are drawn, the picture `done` appears. If its first frame is labelled "playAfter", the
// end waits for its last. The scene's label "white" asks for a white line under the finger instead of a black one.
class JoinTheDots_Act final : public NumberedDots {
public:
    using NumberedDots::NumberedDots;

private:
    void start() override;
    void connect(int from) override;
    void onLift() override;
    void watchSegments();
    void showPicture();

    Clip& segment(int number) const { return scene().require(numbered("tar", number)); }
    bool isEnglish() const { return voiceCode() == "en"; }

    std::vector<Clip*> m_drawingSegments;
    Handle m_watch;
};

}
