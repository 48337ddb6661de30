#include "engine/Victory.h"

#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"
#include "runtime/Drawing.h"

#include <algorithm>
#include <array>

namespace plinkwood {

namespace {

constexpr auto popSound = "CommonSounds/other sounds/BubbleBurst1.mp3";

// A bubble holds its body, `mc2`, which holds the burst, `mc3`.
Clip* burstOf(Clip& bubble)
{
    Clip* body = bubble.find("mc2");
    return body ? body->find("mc3") : nullptr;
}

void rewind(Clip& bubble)
{
    bubble.gotoAndStop(1);
    for (Clip* part : {bubble.find("mc2"), burstOf(bubble)}) {
        if (part)
            part->gotoAndStop(1);
    }
}

// Clear pads that only catch touches do not count, nor does scenery as wide as half the stage, such as a wall or a
// table, on which a prize may well stand.
bool paintsAt(const Node& node, Point stagePoint)
{
    const Rect box = node.stageBounds();
    if (!node.isVisible() || node.alpha() <= 0 || !box.contains(stagePoint))
        return false;
    const Drawing* drawing = node.drawing();
    if (drawing && box.width < Global::_width() / 2 && drawing->paints(node.fromStage(stagePoint)))
        return true;
    const auto* container = node.as<Container>();
    return container && std::ranges::any_of(container->childList(), [&](const Ref<Node>& child) {
        return paintsAt(*child, stagePoint);
    });
}

// The game's reward often stands at the top in the middle, so the prize takes whichever top corner less of the game
// is drawn in; Back is hidden while the victory plays. It drops in from above, so it passes over nothing else.
void placePrize(Clip& prize, const Node& game)
{
    constexpr double inset = 0.02;
    constexpr int samples = 12;
    const double margin = inset * Global::_height();
    const Rect box = prize.stageBounds();
    const std::array corners{Point{margin, margin}, Point{Global::_width() - margin - box.width, margin}};
    const auto drawnIn = [&](Point corner) {
        int drawn = 0;
        for (int row = 0; row < samples; ++row) {
            for (int column = 0; column < samples; ++column) {
                const Point offset{box.width * (column + 0.5) / samples, box.height * (row + 0.5) / samples};
                drawn += paintsAt(game, corner + offset) ? 1 : 0;
            }
        }
        return drawn;
    };
    const Point corner = std::ranges::min(corners, {}, drawnIn);
    prize.setStagePosition(prize.stagePosition() + corner - box.topLeft());
}

}

Victory::Victory(Scope& scope, Clip& root)
    : m_scope(scope)
    , m_root(root)
    , m_animation(root.require("bgameover"))
    , m_prize(m_animation.find("prize"))
{
    m_animation.gotoAndStop(1);
    if (m_prize)
        m_prize->gotoAndStop(1);
    Utilities::fillStage(m_animation);
    for (Clip* bubble : m_animation.clipsContaining("mc"))
        rewind(*bubble);
    m_root.hide();
}

void Victory::play(const std::string& soundPath, const Node& game, Callback onEnd)
{
    if (m_prize)
        placePrize(*m_prize, game);
    m_root.show();
    for (Clip* bubble : m_animation.clipsContaining("mc"))
        launch(*bubble);
    m_scope.play(soundPath);

    m_animation.gotoAndPlay(1);
    if (m_prize)
        m_prize->gotoAndPlay(1);
    if (m_animation.totalFrames() > 1)
        m_scope.onceAtLastFrame(m_animation, std::move(onEnd));
    else
        m_scope.soon(std::move(onEnd));
}

void Victory::launch(Clip& bubble)
{
    bubble.play();
    if (Clip* body = bubble.find("mc2"))
        body->play();
    for (Touch kind : {Touch::Tap, Touch::Move})
        m_scope.on(bubble, kind, [this, &bubble] { popBubbles(bubble); });
}

void Victory::popBubbles(Clip& bubble)
{
    Clip* burst = burstOf(bubble);
    if (!burst || std::ranges::count(m_popped, &bubble))
        return;
    m_popped.push_back(&bubble);
    SoundManager::getInstance().playSound(popSound);
    burst->gotoAndPlay(1);
    m_scope.onceAtFrame(*burst, burst->totalFrames() - 1, [&bubble] {
        rewind(bubble);
        bubble.hide();
    });
}

}
