#include "Activities_files/puzzle/MemoryCards.h"

#include "runtime/SceneError.h"

#include <algorithm>
#include <span>

namespace plinkwood {

namespace {

constexpr Millis previewTime = 1800ms;
constexpr Millis judgingDelay = 700ms;
constexpr auto openLabel = "open";

// Beyond this width to height, cards are sized by the stage's width.
constexpr double wideStageRatio = 1.8;
// Fractions of the stage's width and height.
constexpr double cardWidthWhenWide = 0.13;
constexpr double cardHeight = 0.32;
// From the stage's edge to the middle of a row, in heights of a card.
constexpr double rowInsetWhenWide = 0.75;
constexpr double rowInset = 0.85;
// In the stage's corners lie Back (top left) and Next (bottom right), and a banner may come at the top in the middle.
// Fractions of the stage's height, but for the banner, which is in stage units.
constexpr double buttonCorner = 0.19;
constexpr Size bannerPlace{480, 75};
constexpr double rowGap = 0.03;

int pairOf(const Clip& card)
{
    return numberIn(card.name().substr(1, 1)).value_or(0);
}

bool liesFaceDown(const Clip& card)
{
    return card.currentFrame() == 1 && !card.isPlaying();
}

void showFace(Clip& card)
{
    card.require("mc").gotoAndStop(pairOf(card));
}

}

void MemoryCards::start()
{
    hand().root().hide();
    m_cards = root().clipsContaining("o");
    if (m_cards.size() != 6 && m_cards.size() != 8)
        throw SceneError("Movie \"" + root().movieName() + "\" holds neither six nor eight cards");

    random().shuffle(m_cards);
    for (Clip* card : m_cards) {
        card->gotoAndStop(openLabel);
        showFace(*card);
        input().on(*card, Touch::Tap, [this, card] { onTap(*card); });
    }
    layOut();
    input().after(previewTime, [this] { StartGame(); });
}

void MemoryCards::layOut() const
{
    bool isWide = width() / height() > wideStageRatio;
    int perRow = static_cast<int>(m_cards.size()) / 2;
    for (int position = 0; position < std::ssize(m_cards); ++position) {
        Clip& card = *m_cards[position];
        if (isWide)
            scalingwidth(card, cardWidthWhenWide);
        else
            scalingheight(card, cardHeight);
        double fromEdge = card.height() * (isWide ? rowInsetWhenWide : rowInset);
        card.setX(width() * (position % perRow + 1) / (perRow + 1));
        card.setY(position < perRow ? fromEdge : height() - fromEdge);
    }
    keepClearOfButtons();
}

// Where the rows would meet Back, Next or the banner, they move towards the middle, and the cards shrink as far as
// they must to fit between. A touch on a card must never leave the game.
void MemoryCards::keepClearOfButtons() const
{
    const double corner = buttonCorner * height();
    const std::array<Rect, 2> aboveTop{
        Rect{0, 0, corner, corner}, {(width() - bannerPlace.width) / 2, 0, bannerPlace.width, bannerPlace.height}};
    const Rect belowBottom{width() - corner, height() - corner, corner, corner};
    const auto perRow = static_cast<std::ptrdiff_t>(m_cards.size() / 2);
    const std::span<Clip* const> topRow(m_cards.data(), perRow);
    const std::span<Clip* const> bottomRow(m_cards.data() + perRow, perRow);
    auto reaches = [](std::span<Clip* const> row, const Rect& place) {
        return std::ranges::any_of(row, [&](const Clip* card) {
            Rect box = card->bounds();
            return box.x < place.right() && place.x < box.right();
        });
    };

    double top = 0;
    for (const Rect& place : aboveTop)
        top = reaches(topRow, place) ? std::max(top, place.bottom()) : top;
    double bottom = reaches(bottomRow, belowBottom) ? belowBottom.y : height();
    const Rect firstBox = topRow.front()->bounds();
    const Rect lastBox = bottomRow.front()->bounds();
    if (firstBox.y >= top && lastBox.bottom() <= bottom)
        return;

    const double room = (bottom - top - rowGap * height()) / 2;
    const double shrink = std::min(1.0, room / firstBox.height);
    for (Clip* card : m_cards) {
        const bool isAbove = card->y() < height() / 2;
        const Point middle = card->position();
        card->setScale(card->scaleX() * shrink, card->scaleY() * shrink);
        const Rect box = card->bounds();
        const double wanted = isAbove ? std::max(box.y, top) : std::min(box.bottom(), bottom) - box.height;
        card->setPosition({middle.x, middle.y + wanted - box.y});
    }
}

void MemoryCards::StartGame()
{
    for (Clip* card : m_cards)
        card->play();
    input().everyFrame([this] { enterFrame(); });
}

void MemoryCards::enterFrame()
{
    for (Clip* card : m_cards) {
        if (card->currentFrame() == card->totalFrames() - 1) {
            card->gotoAndStop(1);
            m_turned.clear();
        } else if (card->label() == openLabel) {
            card->stop();
        }
    }
}

void MemoryCards::onTap(Clip& card)
{
    if (m_turned.size() == 2 || !liesFaceDown(card))
        return;
    feedback().right();
    showFace(card);
    card.play();
    m_turned.push_back(&card);
    if (m_turned.size() == 2)
        input().after(judgingDelay, [this, first = m_turned.front(), &card] { checkStatus(*first, card); });
}

void MemoryCards::checkStatus(Clip& first, Clip& second)
{
    if (pairOf(first) == pairOf(second)) {
        feedback().final();
        vanish(first);
        vanish(second, [this] { onPairGone(); });
    } else {
        feedback().wrong();
        first.gotoAndPlay(openLabel);
        second.gotoAndPlay(openLabel);
    }
}

void MemoryCards::vanish(Clip& card, Callback onEnd)
{
    Tween shrink{.scale = card.scaleX() * 0.1, .duration = 300ms, .onEnd = std::move(onEnd)};
    scope().tween(card, {.scale = card.scaleX() * 1.2, .duration = 200ms, .onEnd = [this, &card, shrink] {
                             scope().tween(card, shrink);
                         }});
}

void MemoryCards::onPairGone()
{
    for (Clip* card : m_turned)
        card->hide();
    m_turned.clear();
    if (++m_pairsFound == std::ssize(m_cards) / 2)
        finish({.praiseAfter = 0ms});
}

}
