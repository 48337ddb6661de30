/*
 * Runs one game on the stage. The constructor starts the loading, show() then lays out the movies,
 * starts the activity and adds the buttons, and the activity's report of its end sets off the
 * victory. Listeners, the hand's tween and the frame callback hang on one scope, so that
 * tearDown() can end them together. The owner follows the course through Events; since a callback
 * may tear the game down, show() and onGameVictory() leave theirs to the end.
 */
#include "engine/RunningGame.h"

#include "core/FrameRates.h"
#include "core/Global.h"
#include "core/NumberedNames.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Buttons.h"
#include "engine/GameAudio.h"
#include "engine/SpecialLists.h"
#include "runtime/Runtime.h"

#include <utility>

namespace plinkwood {

namespace {

// From this width to height on, the background is scaled by its width.
constexpr double wideStageRatio = 1.8;
constexpr Millis handMoveDuration = 2s;

// Fractions of the stage's height.
constexpr double handSize = 0.15;
// On a stage 720 high the star is 21.6 high, the hand 108.
constexpr double starSize = 0.03;
constexpr double buttonSize = 0.12;
constexpr double tickSize = 0.1;

// In widths of the Next button.
constexpr double paletteWidth = 1.8;
constexpr double panelWidth = 2.1;

// A stage of 1280x720 has a ratio of 1.78 and keeps what fillStage() gives; 1280x700, at 1.83, is
// scaled by its width as well.
void coverStage(Clip& background)
{
    Utilities::fillStage(background);
    if (Global::_width() / Global::_height() >= wideStageRatio)
        Utilities::scalingwidth(background, Utilities::fullScreenFraction);
}

Ref<Container> addButton(EmbeddedAssets::Graphic graphic, std::string name)
{
    Container& button = addGraphic(theStage(), graphic, buttonSize);
    button.setName(std::move(name));
    return share(button);
}

}

RunningGame::RunningGame(int list, GameEntry entry, ActivityClass activityClass, Events events)
    : m_list(list)
    , m_entry(std::move(entry))
    , m_class(activityClass)
    , m_events(std::move(events))
    , m_container(make<Container>())
    , m_scope(theRuntime())
{
    theStage().add(m_container).setName(screenContainerName);
    // The callbacks come in a later turn, so show() cannot run before the constructor is done.
    m_movies.load(
        m_entry, [this] { show(); }, m_events.onFailed);
}

RunningGame::~RunningGame()
{
    tearDown();
}

void RunningGame::tearDown()
{
    // Set before anything else, so that a second call, such as the destructor's after an explicit
    // one, returns at once.
    if (std::exchange(m_isTornDown, true))
        return;
    theRuntime().stopAllSounds();
    // Ends the callbacks before the clips that they use are taken away.
    m_scope.clear();
    Utilities::clean(*m_container);
    m_movies.unload();
    // The hand and the buttons are still null when the game ends during loading.
    for (auto& child : {m_container, m_handLoader, m_back, m_next}) {
        if (child)
            child->removeFromParent();
    }
    // Comes after the unloading, as the contract promises the activity. The object is kept rather
    // than reset, because this call may come from inside one of its own callbacks.
    if (m_activity)
        m_activity->removeAllStuff();
}

void RunningGame::show()
{
    theStage().setFrameRate(FrameRate::usual);
    Global::setCurrentScreen(Screens::GAMESCREEN);
    layOutMovies();
    placeHand();
    m_scope.everyFrame([this] { keepHandOnStage(); });
    // In place before the activity is made, so that it can stop the hand from loadGame() on.
    m_scope.on(StageEvent::stopHandTween, [this] { m_handTween.cancel(); });
    setActivityClass();
    addButtons();
    // Comes after addButtons(), because onGameVictory() hides both buttons and relies on their
    // being there.
    m_reportListener = m_scope.on(StageEvent::backFromAct, [this] { onGameVictory(); });
    m_events.onShown();
}

void RunningGame::layOutMovies()
{
    if (auto& background = m_movies.root(GameMovies::Background))
        coverStage(m_container->add(background).require("bg"));

    if (Clip* scene = m_container->add(activityRoot()).find("mainAct"))
        Utilities::fillStage(*scene);

    m_victory.emplace(m_scope, m_container->add(m_movies.root(GameMovies::Victory)));

    m_handLoader = make<Container>();
    m_handLoader->setName(StageChild::hand);
    // The hand lies over the things it points at, and must not catch the taps meant for them.
    m_handLoader->setTouchable(false);
    Clip& handRoot = theStage().add(m_handLoader).add(m_movies.root(GameMovies::Hand));
    Utilities::scalingHeight(handRoot.require("hand_exp"), handSize);

    Clip& starRoot = m_container->add(m_movies.root(GameMovies::Star));
    starRoot.hide();
    starRoot.setTouchable(false);
    Clip& star = starRoot.require("tapAnim");
    star.gotoAndStop(1);
    Utilities::scalingHeight(star, starSize);
}

// Puts the hand on the scene's `_startPt` and, for a "dragHand", leads it to `_endPt` over and
// over. Without a start marker, and in the two lists excepted here, the hand stays where its movie
// has it.
void RunningGame::placeHand()
{
    Clip* scene = activityRoot()->find("mainAct");
    Clip* start = scene ? scene->find("_startPt") : nullptr;
    if (!start || m_list == SpecialList::dressUp || m_list == SpecialList::paintSplash)
        return;
    Clip& hand = m_movies.root(GameMovies::Hand)->require("hand_exp");
    // The markers only give positions, so they must not take touches from the game.
    start->setTouchable(false);
    hand.setPosition(start->stagePosition());

    Clip* end = scene->find("_endPt");
    if (!end || m_entry.hand_exp != "dragHand")
        return;
    end->setTouchable(false);
    Point to = end->stagePosition();
    hand.setRotation(hand.position().angleTo(to));
    m_handTween = m_scope.tween(
        hand, {.x = to.x, .y = to.y, .duration = handMoveDuration, .ease = Ease::QuadInOut, .repeats = Tween::forever});
}

// The fingertip lies at the hand's origin and the palm below it and to its right. Wherever the games lead it, near
// the right or the bottom edge the hand turns over to lie on the inner side, so that the child sees all of it.
void RunningGame::keepHandOnStage()
{
    Clip& hand = m_movies.root(GameMovies::Hand)->require("hand_exp");
    const Rect stage{0, 0, Global::_width(), Global::_height()};
    const double across = std::abs(hand.scaleX());
    const double down = std::abs(hand.scaleY());
    // The area of the hand's box that lies off the stage. A box of 100x100 at x = 1230 on a stage
    // 1280 wide has half of it inside: 10000 - 5000 = 5000.
    auto overhang = [&] {
        Rect box = hand.stageBounds();
        Rect inside = box.intersected(stage);
        return box.width * box.height - inside.width * inside.height;
    };
    // The present turn is the one to beat, and only a smaller overhang replaces it. On a tie the
    // hand therefore stays as it is instead of flipping from frame to frame.
    std::pair best{hand.scaleX(), hand.scaleY()};
    double leastOverhang = overhang();
    // The four candidates differ only in their signs, so the hand keeps its size.
    for (auto [x, y] : {std::pair{across, down}, {-across, down}, {across, -down}, {-across, -down}}) {
        if (leastOverhang <= 0)
            break;
        hand.setScale(x, y);
        if (double candidate = overhang(); candidate < leastOverhang)
            std::tie(best, leastOverhang) = std::pair{std::pair{x, y}, candidate};
    }
    // The trials turn the real clip, which may now stand in a losing position, so the best one has
    // to be set again.
    hand.setScale(best.first, best.second);
}

void RunningGame::setActivityClass()
{
    // Comes before the activity and the instruction start, since it would cut off their sounds
    // too.
    theRuntime().stopAllSounds();
    std::string voiceCode = voiceCodeOf(theApp().language);
    m_activity = m_class.create(theStage(), voiceCode);
    playInstructionAndTune(m_scope, m_entry, voiceCode);

    bool isGuided = m_list == SpecialList::firstSlides || m_entry.nameContains("tapblock");
    m_activity->loadGame({
        .activityRoot = activityRoot(),
        .starRoot = m_movies.root(GameMovies::Star),
        .handRoot = m_movies.root(GameMovies::Hand),
        .n = leadingNumber(m_entry.activity_num),
        .sounds = {m_entry.right_sound, m_entry.wrong_sound, m_entry.final_sound},
        .tutorialStart = isGuided ? 0 : 1,
        .gameCompleted = Global::gameCompleted,
    });
}

void RunningGame::addButtons()
{
    m_back = addButton(EmbeddedAssets::BackBtn, StageChild::back);
    placeInTopLeftCorner(*m_back);
    m_scope.on(*m_back, Touch::Tap, m_events.onBackTapped);

    m_next = addButton(EmbeddedAssets::NextBtn, StageChild::next);
    // With a button 100 wide on a stage 1280 wide, x is 1180 without a shift, 1280 - 100 * 2.8 =
    // 1000 beside a palette, and 970 beside a panel.
    m_next->setPosition(
        {Global::_width() - m_next->width() * (1 + nextButtonShift()), Global::_height() - m_next->height()});
    // Hidden rather than left out, so that addTick() can still line up with it and onGameVictory()
    // needs no special case.
    m_next->setVisible(m_list != SpecialList::piano);
    m_scope.on(*m_next, Touch::Tap, m_events.onNextTapped);
}

// In button widths: how far Next makes way for a palette or a panel along the right edge.
double RunningGame::nextButtonShift() const
{
    bool hasPalette = m_list == SpecialList::colorByNumber || m_entry.nameContains("colorbynum")
        || m_entry.swf_name == "Birthdayparty_cake_game2";
    bool hasPanel = m_entry.class_name == "CollectObjectsSoringWithPanel_Act";
    return (hasPalette ? paletteWidth : 0) + (hasPanel ? panelWidth : 0);
}

Ref<Container> RunningGame::addTick()
{
    Ref<Container> tick = share(addGraphic(*m_container, EmbeddedAssets::TickButton, tickSize));
    // Before addButtons() has run there is no Next to line up with, so the tick goes one width in
    // from the right edge.
    tick->setPosition({m_next ? m_next->x() : Global::_width() - tick->width(), tick->height()});
    return tick;
}

void RunningGame::onGameVictory()
{
    // Only the first report counts; another one would start the victory again.
    m_reportListener.cancel();
    m_back->hide();
    m_next->hide();
    if (m_list == SpecialList::coloringPages)
        m_movies.root(GameMovies::Victory)->raise();
    m_victory->play(m_entry.end_star_sound, *activityRoot(), m_events.onVictoryOver);
    m_events.onWon();
}

}
