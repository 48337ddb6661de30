#pragma once

#include "core/TextFile.h"
#include "core/ui/MenuScreen.h"
#include "popups/Questions.h"

namespace plinkwood {

// The parent questionnaire of a first run: a welcome, five questions and an analysing page, after which the category
// screen opens. One that cannot be loaded is passed over, and asked again at the next start.
class OnboardingCloudCustom final : public MenuScreen {
public:
    static OnboardingCloudCustom& getInstance() { return singleton<OnboardingCloudCustom>(); }

    void loadText();
    void show();

private:
    // An answer of the question on show.
    struct Option {
        bool isChosen() const;
        void choose();
        void unchoose();

        Clip* clip;
        const Question::Answer* answer;
    };

    struct Response {
        std::string englishQuestion;
        std::string value;
    };

    void build(Clip& root) override;
    void onLayoutFailed() override;
    void onLeave() override;

    void setUpFrame(int step);
    void gotoNextFrame();
    Clip& page() const;
    void setInnerMatterPosition();
    std::string text(std::string_view key) const;
    void setText(TextField&, std::string text, double size) const;
    void announce(std::string_view journeyState, std::string_view voiceOver, Callback onEnd = {});

    void showWelcome();

    // None on the first and the last page.
    const Question* currentQuestion() const;
    void showQuestion(const Question&);
    // Labels the answers and listens to them.
    void optionHandler(const Question&);
    void onOptionTapped(Option&);
    // Keeps the chosen answers for dispatchFirebase, which sends them all to the analytics.
    void recordDataForFirebase(const Question&);

    Clip& continueBtn() const;
    // Lets it take taps.
    void setContinueBtn();
    void updateContinueBtn();
    void onContinueTapped();

    void showAnalysis();
    void updateProgress(Clip& animation);
    void dispatchFirebase() const;

    TextFile m_texts;
    bool m_isTablet = false;
    Clip* m_main = nullptr;
    // Also the frame of `m_main`.
    int m_step = 1;
    std::vector<Option> m_options;
    std::vector<Response> m_responses;
    // The listeners of the page on show; those of Continue exist only while it is on.
    Scope m_pageScope{theRuntime()};
    Scope m_continueScope{theRuntime()};
};

}
