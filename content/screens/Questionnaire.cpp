/*
 * Builds a questionnaire as two movies, one laid out for tablets and one for phones. The frames
 * run from a welcome through a choice of child and four picture questions to an analysis, and the
 * movie stops on the first. One function draws a page for a given frame and layout, and a small
 * helper ties whatever is added to a single frame of a clip. The tablet movie puts pages straight
 * on its own frames, apart from the welcome, while the phone movie wraps each one in an inner
 * clip.
 */
#include "screens/Questionnaire.h"

#include "kit/ArtOperations.h"
#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"
#include "screens/AnswerCards.h"
#include "screens/Dialog.h"
#include "screens/Logo.h"
#include "screens/Woodland.h"
#include "screens/emblems/Emblems.h"

// Each frame of the movie is one page. A page is drawn around the middle of the stage, and fits the narrowest.

namespace content {

namespace {

constexpr int welcomeFrame = 1;
constexpr int genderFrame = 2;
constexpr int questionCount = 5;
// The choice of child counts as the first of the five questions, so they take frames 2 to 6 and
// the analysis takes frame 7.
constexpr int analysingFrame = genderFrame + questionCount;
constexpr int analysisLength = 4 * framesPerSecond;

constexpr Size cardSize{900, 540};
constexpr Point cardPlace{0, -12};
constexpr double cardTop = cardPlace.y - cardSize.height / 2;
constexpr double bandHeight = 132;
constexpr Point answersPlace{0, 32};
constexpr Point continuePlace{0, 270};
constexpr Size continueSize{360, 100};
constexpr Color continueColor = rgb(0x2db35f);

// One colour for each frame from 2 to 7. Another question needs another entry here, as well as
// another set of answer pictures.
constexpr std::array bandColors{
    palette::violet, rgb(0x1ba3e6), rgb(0xf97c2b), rgb(0xfa5470), rgb(0x10b1ae), palette::violet};
constexpr std::array answerColors{palette::coral, palette::sun, palette::leaf, palette::sky};

// What differs between the tablet and the phone pages. Other measures are shared.
struct Layout {
    int answerColumns;
    Size answerSize;
    // The app's type sizes differ between the two layouts.
    double questionZoom;
    double answerZoom;
    double titleZoom;
    double descriptionZoom;
};

// Four cards of 204 with gaps of 14 take 858, which fits the card's width of 900. On the phone,
// two cards of 416 take 846.
constexpr Layout tablet{4, {204, 290}, 1.4, 1.1, 1.3, 1.15};
constexpr Layout phone{2, {416, 142}, 1.1, 1.2, 1.18, 1};

// Adds a page's children to a clip, on one frame of it.
class Page {
public:
    Page(Clip& clip, int frame)
        : m_clip(clip)
        , m_frame(frame)
    {
    }

    Child& add(Symbol symbol) { return m_clip.add(std::move(symbol)).on(m_frame); }
    Child& add(std::string name, Symbol symbol) { return m_clip.add(std::move(name), std::move(symbol)).on(m_frame); }
    void addField(std::string name, const Rect& box, Color color, double zoom)
    {
        dialog::addField(m_clip, std::move(name), box, color, zoom).on(m_frame);
    }

private:
    // A reference, so copies of a page add to the same clip, and that clip must outlive them.
    Clip& m_clip;
    int m_frame;
};

Clip switchableContinueButton()
{
    Clip button;
    // Grey on frame 1, green on frame 2, with one text field above both. It stops on the grey one
    // until it is sent to the other.
    button.add(pillButton(continueSize, palette::grey)).on(1);
    button.add(pillButton(continueSize, continueColor)).on(2);
    dialog::addField(button, "txt", Rect::around({0, -4}, {continueSize.width - 56, 76}), palette::white);
    return button.stopAt(1).solid();
}

// A star for each question, lit as far as the one on show.
Art progressStars(int litCount)
{
    Art art = sketch::box(Rect::around({}, {264, 58}), palette::white, 29);
    int index = 0;
    for (Point place : row(questionCount, {0, 1}, 47))
        art += fill(star(21, 5, 0.56, 4).moved(place), index++ < litCount ? palette::sun : rgb(0xe4e0ee));
    return art;
}

void addHeading(Page& page, const Layout& layout, int frame)
{
    // Frame 2 gives index 0 and one lit star. The analysis gives index 5 and asks for six, which
    // lights all five. The welcome frame must not come here: its index of -1 would make at()
    // throw.
    const int index = frame - genderFrame;
    page.add(dialog::card(cardSize, bandColors.at(index), bandHeight).moved(cardPlace)
        + progressStars(index + 1).moved({0, cardTop - 10}));
    page.addField("question1", Rect::around({0, cardTop + 73}, {850, 104}), palette::white, layout.questionZoom);
}

void addWelcome(Page& page, const Layout& layout)
{
    constexpr Size size{820, 280};
    constexpr Point place{0, 118};
    constexpr double edge = place.y - size.height / 2;
    constexpr double faceSize = 136;
    struct Host {
        std::string_view icon;
        Color fur;
    };
    constexpr std::array hosts{Host{"fox", rgb(0xff822d)}, Host{"bear", rgb(0xa56953)}, Host{"lion", rgb(0xffb02e)},
        Host{"panda", palette::ink}};

    page.add(playingOnce(logo(), motion::dropIn(40, 16))).at(0, -236);
    Art paws;
    const auto places = row(hosts.size(), {0, edge}, 190);
    for (std::size_t index = 0; index < hosts.size(); ++index) {
        // The animals come up one after another, with delays of 4, 8, 12 and 16 frames. Each
        // starts 130 lower, where the card hides it.
        const Motion rise = motion::slideIn({0, 130}, 10).delayed(4 + 4 * index);
        page.add(playingOnce(dialog::peeking(hosts[index].icon, faceSize), rise)).at(places[index]);
        paws += dialog::paws(hosts[index].fur, faceSize).moved(places[index]);
    }
    // The paws are collected in the loop and drawn here, because they must lie in front of the
    // card while the faces lie behind it.
    page.add(dialog::card(size).moved(place) + paws);
    page.addField("titleText", Rect::around({0, edge + 62}, {770, 70}), palette::violet, layout.titleZoom);
    page.addField("descriptionText", Rect::around({0, edge + 156}, {740, 112}), palette::ink, layout.descriptionZoom);
    page.add("continueBtn", dialog::labelledButton(continueSize, continueColor, "txt")).at(continuePlace);
}

void addChild(Page& page, const std::string& gender, double x, Color color)
{
    constexpr Size size{300, 300};
    page.add("option_" + gender, childCard(gender, size, color)).at(x, answersPlace.y);
    // Added after the picture card so that the name lies on top, near the card's lower edge.
    page.addField(gender, Rect::around({x, answersPlace.y + 112}, {270, 60}), palette::ink, 1.45);
}

Clip options(const std::array<AnswerPicture, 4>& answers, const Layout& layout)
{
    // The distance from one card to the next: the card's size plus a gap of 14 across and 20 down.
    const Size pitch{layout.answerSize.width + 14, layout.answerSize.height + 20};
    const auto places = grid(answers.size(), layout.answerColumns, {}, pitch);
    Clip clip;
    for (std::size_t index = 0; index < answers.size(); ++index) {
        const auto& [word, art] = answers[index];
        clip.add("option_" + word, answerCard(art, layout.answerSize, answerColors[index], layout.answerZoom))
            .at(places[index])
            .play(motion::bounce(14, 8), 1 + 2 * index);
    }
    // Keeps the bounce from repeating while the child chooses.
    return clip.stopAtEnd();
}

// A ring fills around the percentage, and the categories gather beside it.
Clip analysis()
{
    constexpr double radius = 150;
    constexpr double ringWidth = 30;
    constexpr std::array<Point, 6> places{{{262, -116}, {350, 0}, {262, 116}, {-262, 116}, {-350, 0}, {-262, -116}}};
    constexpr std::array categories{Category::Coloring, Category::Puzzles, Category::Cooking, Category::SortingSkills,
        Category::Cleaning, Category::FunGames};
    // The division should leave no remainder, so that part stays between 0 and 5. With a length of
    // 240, each part gets 40 frames.
    constexpr int framesEach = analysisLength / places.size();

    Clip clip;
    clip.add(fill(circle(radius), palette::white) + line(circle(radius), rgb(0xf0e6cf), ringWidth));
    // Each frame adds an arc from the start of its part to the present angle, beginning at the
    // top. With a length of 240, frame 60 falls in part 1 and draws from -30 to 0 degrees.
    for (int frame = 1; frame <= analysisLength; ++frame) {
        const int part = (frame - 1) / framesEach;
        const double start = -90 + 360.0 * part / places.size();
        const Art filled
            = line(arc({}, radius, start, -90 + 360.0 * frame / analysisLength), palette::rainbow[part], ringWidth);
        // An unfinished arc shows for its one frame and gives way to a longer one. The arc that
        // completes a part stays to the end, so the earlier colours remain while the next part
        // grows.
        clip.add(filled).during(frame, frame % framesEach == 0 ? analysisLength : frame);
    }
    for (std::size_t index = 0; index < places.size(); ++index) {
        // An emblem pops in on the frame where its part of the ring begins.
        const int start = 1 + index * framesEach;
        clip.add(categoryEmblem(categories[index], {124, 124}))
            .at(places[index])
            .from(start)
            .play(motion::popIn(), start);
    }
    dialog::addField(clip, "txt", Rect::around({}, {264, 130}), palette::ink);
    return clip.stopAtEnd();
}

void addPage(Page page, const Layout& layout, int frame)
{
    if (frame == welcomeFrame) {
        addWelcome(page, layout);
        return;
    }
    addHeading(page, layout, frame);
    // The analysis shares the heading, but returns before the continue button is added.
    if (frame == analysingFrame) {
        page.add("analyse_anim", analysis()).at(0, 58);
        return;
    }
    if (frame == genderFrame) {
        addChild(page, "girl", -170, palette::orange);
        addChild(page, "boy", 170, palette::leaf);
    } else {
        // Frame 3 takes the first set of pictures and frame 6 the fourth.
        page.add("options", options(answerPictures().at(frame - genderFrame - 1), layout)).at(answersPlace);
    }
    page.add("continueBtn", switchableContinueButton()).at(continuePlace);
}

void addInnerPage(Clip& main, const Layout& layout, int frame)
{
    Clip inner;
    // The inner clip has a single page, so its content goes on frame 1. The questionnaire's frame
    // still decides which page is drawn and where the main clip shows it.
    addPage({inner, 1}, layout, frame);
    main.add("innermatter", inner).on(frame);
}

// It looks towards the middle of the stage.
void addBystander(Clip& main, std::string_view iconName, double size, Point feet)
{
    // The icon is flipped on the left half of the stage. Standing it on the origin lets the same
    // point place both the feet and the shadow.
    const Art art = (feet.x < 0 ? icon(iconName, size).flipped() : icon(iconName, size)).standingOn({});
    main.add(groundShadow(art.width() * 0.9)).at(feet);
    // The delay depends on the size, so the rabbit waits 65 frames and the hedgehog 56, and they
    // do not bounce in step. The shadow is a separate child and stays on the ground.
    main.add(looping(art, motion::bounce(12, 10).repeated(2).delayed(size / 2))).at(feet);
}

Clip tabletLayout()
{
    Scene main;
    main.add(woodland());
    addBystander(main, "rabbit", 130, {-548, 300});
    addBystander(main, "hedgehog", 112, {548, 300});
    addInnerPage(main, tablet, welcomeFrame);
    for (int frame = genderFrame; frame <= analysingFrame; ++frame)
        addPage({main, frame}, tablet, frame);
    // Without the stop the movie would run through its pages by itself.
    return main.stopAt(welcomeFrame);
}

// The app centres each page between the marker and the stage's right edge, which leaves room for the giraffe.
Clip phoneLayout()
{
    Scene main;
    main.add(woodland());
    addBystander(main, "giraffe", 270, {-505, 300});
    main.mark("referencePoint", {-455, 0});
    for (int frame = welcomeFrame; frame <= analysingFrame; ++frame)
        addInnerPage(main, phone, frame);
    return main.stopAt(welcomeFrame);
}

}

void addQuestionnaire(Jobs& jobs)
{
    const std::string prefix = "Popups/PopupsSWFs/CustomCloud_Onboarding_";
    jobs.add(prefix + "ipad.movie", "", [] { return writeMovie("main", tabletLayout()); });
    jobs.add(prefix + "iphone.movie", "", [] { return writeMovie("main", phoneLayout()); });
}

}
