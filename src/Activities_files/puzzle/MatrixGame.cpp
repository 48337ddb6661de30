/*
 * Runs a matching grid in passes: random frames on the row and column heads decide which object
 * and colour each cell stands for, and pieces are matched to cells by those frame numbers. A drop
 * runs from onMouseUp through cellFor to fill and checkfordone, which finishes the game or deals
 * the pieces again. A piece keeps its object throughout and loses each colour as it is painted, so
 * over four passes it fills one whole row. The heads must be set before the first deal, which
 * copies their frames.
 */
#include "Activities_files/puzzle/MatrixGame.h"

#include "Activities_files/skeleton/CommonSounds.h"
#include "Activities_files/skeleton/DropRules.h"
#include "core/Global.h"

#include <algorithm>
#include <numeric>

namespace plinkwood {

namespace {

constexpr Millis handRunTime = 1800ms;
// How often a piece tries for a colour that no other piece has in this pass.
constexpr int colorAttempts = 10;

// Two underscores tell a cell such as "obj_2_3" from a row head such as "obj_0" and from
// `objects`.
bool isCell(const Clip& child)
{
    return child.name().starts_with("obj") && std::ranges::count(child.name(), '_') == 2;
}

int indexIn(const std::vector<int>& values, int value)
{
    return static_cast<int>(std::ranges::find(values, value) - values.begin());
}

}

void MatrixGame::start()
{
    hand().hide();
    for (Clip* child : scene().clips()) {
        child->gotoAndStop(1);
        if (isCell(*child))
            m_cells.push_back(child);
    }
    m_columnColors = getRandomFrames("color_", columnCount);
    m_rowObjects = getRandomFrames("obj_", rowCount);
    dealFirstPass();

    m_hand = &scene().require("hand_exp1");
    // The flag is read here before it is marked below, so on the first run the hand stays hidden
    // until the film closes.
    m_hand->setVisible(Global::isMatrixTutorialShown());
    handTween();
    if (!Global::isMatrixTutorialShown()) {
        Global::markMatrixTutorialShown();
        m_tutorial.emplace(*this, [this] { m_hand->show(); });
    }
}

// Sends each of the heads to a different one of their frames.
std::vector<int> MatrixGame::getRandomFrames(std::string_view headPrefix, int count)
{
    // At least `count` candidates are made, so the draws cannot run out even if the first head has
    // fewer frames.
    std::vector<int> candidates(std::max(count, scene().require(numbered(headPrefix, 0)).totalFrames()));
    std::iota(candidates.begin(), candidates.end(), 1);
    std::vector<int> frames;
    for (int index = 0; index < count; ++index) {
        frames.push_back(random().draw(candidates));
        scene().require(numbered(headPrefix, index)).gotoAndStop(frames.back());
    }
    return frames;
}

void MatrixGame::dealFirstPass()
{
    // The draws use up these copies. The members must stay whole and in head order, since cellFor
    // turns a frame into a row or column by its index in them.
    auto objects = m_rowObjects;
    auto colors = m_columnColors;
    int number = 0;
    for (Piece& piece : m_pieces) {
        piece.clip = &scene().require("objects").require(numbered("obj", number++, "_drag"));
        piece.object = random().draw(objects);
        piece.colorsLeft = m_columnColors;
        // The inner clip "obj_<k>" that paint looks up is on frame k, so the piece has to be on
        // its object's frame first.
        piece.clip->gotoAndStop(piece.object);
        paint(piece, random().draw(colors));
        m_drag.arm(*piece.clip);
    }
}

void MatrixGame::paint(Piece& piece, int color)
{
    piece.color = color;
    std::erase(piece.colorsLeft, color);
    piece.clip->require(numbered("obj_", piece.object)).gotoAndStop(color);
}

Clip& MatrixGame::cellFor(const Piece& piece) const
{
    // With row objects {5, 2, 7} and column colours {3, 1, 4, 2}, a piece with object 7 and colour
    // 1 belongs in "obj_2_1".
    std::string row = numbered("obj_", indexIn(m_rowObjects, piece.object), "_");
    return scene().require(numbered(row, indexIn(m_columnColors, piece.color)));
}

void MatrixGame::handTween()
{
    Clip* from = scene().find("_startPt");
    if (!from)
        return;
    m_handTween = showTheWay(input(), *m_hand, from->position(), cellFor(m_pieces.front()).position(), handRunTime);
}

void MatrixGame::onMouseDown(Clip& piece)
{
    m_hand->hide();
    m_handTween.cancel();
    feedback().right();
    pulse(piece, 0.8, 200ms);
}

void MatrixGame::onMouseUp(Clip& clip)
{
    // The overlap is taken before sendHome moves the piece away from where it was let go.
    auto overlapped = std::ranges::find_if(m_cells, [&](const Clip* each) { return clip.overlaps(*each); });
    // Any cell under the piece's middle is the one judged, with the wrong sound if it is not the piece's.
    Clip* cell = placeJudged(
        clip, m_cells, [](const Clip&) { return true; }, overlapped == m_cells.end() ? nullptr : *overlapped);
    m_drag.sendHome();
    if (!cell)
        return;
    const Piece& piece = *std::ranges::find(m_pieces, &clip, &Piece::clip);
    // A cell that is already filled also counts as wrong, because a piece never gets the same
    // colour twice.
    if (cell != &cellFor(piece)) {
        feedback().wrong();
        return;
    }
    clip.hide();
    fill(*cell, piece);
    checkfordone();
}

void MatrixGame::fill(Clip& cell, const Piece& piece)
{
    playSound(bubbleBurst);
    cell.gotoAndStop(piece.object + 1);
    cell.require(numbered("obj_col_", piece.object)).gotoAndStop(piece.color);
    pulse(cell, 1.1, 300ms);
}

void MatrixGame::checkfordone()
{
    // Placed pieces are hidden, so every third find means that all three are used up. Finds 3, 6
    // and 9 start a new pass; 12 is also a multiple of three, so the end is tested first.
    if (++m_placedCount == rowCount * columnCount)
        finish({.praiseAfter = 400ms, .reportAfter = 3000ms});
    else if (m_placedCount % rowCount == 0)
        resetObjects();
}

void MatrixGame::resetObjects()
{
    shuffleYValues();
    std::vector<int> taken;
    for (Piece& piece : m_pieces) {
        paint(piece, nextColor(piece, taken));
        taken.push_back(piece.color);
        piece.clip->show();
    }
}

void MatrixGame::shuffleYValues()
{
    std::array<double, rowCount> heights;
    std::ranges::transform(m_pieces, heights.begin(), [](const Piece& piece) { return piece.clip->y(); });
    random().shuffle(heights);
    for (int index = 0; index < rowCount; ++index)
        m_pieces[index].clip->setY(heights[index]);
}

int MatrixGame::nextColor(const Piece& piece, const std::vector<int>& taken)
{
    for (int attempt = 0; attempt < colorAttempts; ++attempt) {
        int color = random().pick(piece.colorsLeft);
        if (std::ranges::count(taken, color) == 0)
            return color;
    }
    // Reached when the tries fail, as they must if the piece's last colour is already taken. Two
    // pieces may then share a colour, but their objects differ, so their cells do too. The list is
    // not empty here: one colour remains even in the fourth pass.
    return piece.colorsLeft.front();
}

// Takes twice `eachWay` in all and ends at scale 1, whatever scale the clip had before.
void MatrixGame::pulse(Clip& clip, double scale, Millis eachWay)
{
    auto goBack = [this, &clip, eachWay] { scope().tween(clip, {.scale = 1, .duration = eachWay}); };
    scope().tween(clip, {.scale = scale, .duration = eachWay, .onEnd = goBack});
}

}
