/*
 * Moves the game on with every movement of the tool: onToolMoved() rubs whatever the lather meets,
 * then asks whether the targets are done and, if so, celebrates. Beside this, countFallen() runs
 * on each frame and can end the game by itself. Both ways meet in end(). The scene's current frame
 * label decides whether rubbing adds or removes, and the movie's name selects the variations.
 */
#include "Activities_files/paint/BrushThrough_Act.h"

#include "Activities_files/skeleton/CommonSounds.h"

#include <algorithm>
#include <utility>

namespace plinkwood {

namespace {

constexpr double alphaStep = 0.02;
constexpr int fallsToFinish = 9;

constexpr auto blowDryGame = "Petcare_game03_hairblow_game";
constexpr auto towelGame = "Petcare_game07_waterdrop_game";
constexpr auto animatedToolGame = "Cleaning_game4_Elephant";
constexpr std::array dryingPuppyGames{blowDryGame, towelGame};
constexpr std::array bathingPuppyGames{"Petcare_game05_foam_game", "Petcare_game06_water_game"};
constexpr std::array mirroringGames{"Cleaning_game9_dog", blowDryGame, towelGame};
constexpr std::array stillTargetGames{
    "Cleaning_game2_bimble", "Cleaning_game8_dog", "Cleaning_game20_Pig", "Cleaning_game26_hippo"};
constexpr std::array animalAfterClearingGames{
    blowDryGame, towelGame, "Cleaning_game3_bimble", "Cleaning_game11_bear", "Cleaning_game27_hippo"};
constexpr std::array animalAfterSoapGames{"Cleaning_game1_bimble", "Cleaning_game5_Elephant", "Cleaning_game7_dog",
    "Cleaning_game19_Pig", "Cleaning_game25_hippo", "Cleaning_game28_cow"};

}

void BrushThrough_Act::start()
{
    // The frame is chosen first, because isSoaping() reads the label of the current frame and the
    // clips below are looked up in the scene.
    if (contains(movieName(), "Cleaning_game") || isAmong(movieName(), dryingPuppyGames))
        scene().gotoAndStop(1);
    prepareTool();
    hideChild(scene(), "final");
    parkChild(scene(), "starClip");
    rewindChild(scene(), "_animal");
    rewind(clipsNamed("_fall"));
    rewind(clipsNamed("obj"));
    for (Clip* target : clipsNamed("_target")) {
        if (isSoaping())
            target->setAlpha(0);
        if (isAmong(movieName(), stillTargetGames))
            target->gotoAndStop(1);
    }
    input().everyFrame([this] { countFallen(); });
}

void BrushThrough_Act::onToolLifted()
{
    if (movieName() == animatedToolGame)
        tool().play();
}

void BrushThrough_Act::onToolMoved()
{
    // The tool is flipped on the left half of the scene, its exact middle included, and unflipped
    // on the right.
    if (isAmong(movieName(), mirroringGames))
        tool().setScaleX(tool().stagePosition().x <= width() / 2 ? -1 : 1);
    if (movieName() != blowDryGame)
        playRubbingSound();
    rub();
    if (areTargetsDone())
        celebrate();
}

void BrushThrough_Act::onToolReturned()
{
    if (isAmong(movieName(), mirroringGames))
        tool().setScaleX(1);
}

void BrushThrough_Act::rub()
{
    for (Clip* target : clipsNamed("_target")) {
        // Each movement that meets a target changes it by 0.02, so going from 0 to 1 or back takes
        // about fifty of them.
        if (latherMeets(*target))
            target->setAlpha(target->alpha() + (isSoaping() ? alphaStep : -alphaStep));
    }
    for (Clip* object : clipsNamed("obj")) {
        if (latherMeets(*object))
            object->gotoAndStop(2);
    }
    for (Clip* falling : clipsNamed("_fall")) {
        if (latherMeets(*falling))
            falling->play();
    }
}

bool BrushThrough_Act::areTargetsDone()
{
    auto isDone = [this](const Clip* target) { return isSoaping() ? target->alpha() >= 1 : target->alpha() <= 0; };
    // A frame without targets keeps the previous answer, since all_of on an empty list would
    // report them done. The answer starts as false, so a scene that never had targets is not
    // finished this way.
    if (auto targets = clipsNamed("_target"); !targets.empty())
        m_wereTargetsDone = std::ranges::all_of(targets, isDone);
    return m_wereTargetsDone;
}

void BrushThrough_Act::celebrate()
{
    // Three outcomes follow. Soaping in a listed game goes straight to the animal, without the
    // star. Other soaping, and clearing in a game not listed for it, shows the star and ends.
    // Clearing in a listed game, such as "Cleaning_game3_bimble", shows the star, hides the tool
    // and then plays the animal.
    if (isSoaping() && isAmong(movieName(), animalAfterSoapGames)) {
        playAnimal();
        return;
    }
    playStarEffect();
    if (isSoaping() || !isAmong(movieName(), animalAfterClearingGames)) {
        end();
        return;
    }
    tool().hide();
    // Each movement that finds the targets done leads here, and exchange() sets the flag as it
    // reads it, so the bark is played once.
    if (isAmong(movieName(), dryingPuppyGames) && !std::exchange(m_hasBarked, true))
        playEffect(puppyBark);
    playAnimal();
}

void BrushThrough_Act::playAnimal()
{
    // The scene moves first, as `_animal` is looked up on frame 2.
    scene().gotoAndStop(2);
    playToEnd(input(), scene().require("_animal"), [this] { end(); });
}

void BrushThrough_Act::countFallen()
{
    auto fallingClips = clipsNamed("_fall");
    for (Clip* falling : fallingClips) {
        if (!falling->isOnLastFrame())
            continue;
        falling->hide();
        if (++m_fallCount == fallsToFinish) {
            // The whole list is hidden, including clips that have not finished falling, and the
            // return keeps the loop from counting on after the end.
            std::ranges::for_each(fallingClips, &Clip::hide);
            end();
            return;
        }
    }
}

void BrushThrough_Act::end()
{
    close(isAmong(movieName(), bathingPuppyGames) ? Praise::AfterBark : Praise::Plain);
}

}
