#include "engine/Victory.h"

#include "core/SoundManager.h"
#include "core/Utilities.h"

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

}

Victory::Victory(Scope& scope, Clip& root)
    : m_scope(scope)
    , m_root(root)
    , m_animation(root.require("bgameover"))
{
    m_animation.gotoAndStop(1);
    Utilities::fillStage(m_animation);
    for (Clip* bubble : m_animation.clipsContaining("mc"))
        rewind(*bubble);
    m_root.hide();
}

void Victory::play(const std::string& soundPath, Callback onEnd)
{
    m_root.show();
    for (Clip* bubble : m_animation.clipsContaining("mc"))
        launch(*bubble);
    m_scope.play(soundPath);

    m_animation.gotoAndPlay(1);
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
