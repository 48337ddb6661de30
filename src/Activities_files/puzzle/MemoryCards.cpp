#include "Activities_files/puzzle/MemoryCards.h"

#include "runtime/SceneError.h"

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
    int position = 0;
    for (Clip* card : m_cards) {
        card->gotoAndStop(openLabel);
        showFace(*card);
        layOut(*card, position++);
        input().on(*card, Touch::Tap, [this, card] { onTap(*card); });
    }
    input().after(previewTime, [this] { StartGame(); });
}

void MemoryCards::layOut(Clip& card, int position) const
{
    bool isWide = width() / height() > wideStageRatio;
    if (isWide)
        scalingwidth(card, cardWidthWhenWide);
    else
        scalingheight(card, cardHeight);

    int perRow = static_cast<int>(m_cards.size()) / 2;
    double fromEdge = card.height() * (isWide ? rowInsetWhenWide : rowInset);
    card.setX(width() * (position % perRow + 1) / (perRow + 1));
    card.setY(position < perRow ? fromEdge : height() - fromEdge);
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
