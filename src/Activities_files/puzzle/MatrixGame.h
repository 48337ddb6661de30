#pragma once

#include "Activities_files/puzzle/MatrixTutorial.h"
#include "Activities_files/skeleton/PieceDrag.h"

#include <array>

namespace plinkwood {

// The child drops each piece where the row of its object meets the column of its colour. The three pieces come back in
// new colours until the twelve cells are full.
//
// The scene holds the row heads "obj_0" to "obj_2", with a frame for each object, and the column heads "color_0" to
// "color_3", with a frame for each colour. A cell such as "obj_2_3" is empty on frame 1, and on frame k + 1 holds
// "obj_col_<k>". The pieces lie in `objects`, and on frame k hold "obj_<k>". Both inner clips have a frame for each
// colour. The scene's own hand `hand_exp1` shows the first drop, from `_startPt` if there is one.
class MatrixGame final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    static constexpr int rowCount = 3;
    static constexpr int columnCount = 4;

    // Objects and colours are known by their frames.
    struct Piece {
        Clip* clip = nullptr;
        int object = 0;
        int color = 0;
        // Those that it has not had yet.
        std::vector<int> colorsLeft;
    };

    void start() override;
    void leave() override { m_tutorial.reset(); }
    std::vector<int> getRandomFrames(std::string_view headPrefix, int count);
    void dealFirstPass();
    void paint(Piece&, int color);
    Clip& cellFor(const Piece&) const;
    void handTween();

    void onMouseDown(Clip& piece);
    void onMouseUp(Clip& piece);
    void fill(Clip& cell, const Piece&);
    // Counts a filled cell, and ends the pass or the game when it was the last.
    void checkfordone();
    // Brings the pieces back in new colours and in a new order.
    void resetObjects();
    void shuffleYValues();
    int nextColor(const Piece&, const std::vector<int>& taken);
    void pulse(Clip&, double scale, Millis eachWay);

    std::vector<int> m_rowObjects;
    std::vector<int> m_columnColors;
    std::vector<Clip*> m_cells;
    std::array<Piece, rowCount> m_pieces;
    int m_placedCount = 0;

    Clip* m_hand = nullptr;
    Handle m_handTween;
    std::optional<MatrixTutorial> m_tutorial;
    PieceDrag m_drag{*this,
        {
            .look = PieceDrag::Look::Unchanged,
            .onPress = [this](Clip& piece) { onMouseDown(piece); },
            .onRelease = [this](Clip& piece) { onMouseUp(piece); },
        }};
};

}
