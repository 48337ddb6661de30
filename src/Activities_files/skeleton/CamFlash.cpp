/*
 * Covers the given size in white and lowers the opacity once a frame, until the node takes itself
 * off its parent.
 */
#include "Activities_files/skeleton/CamFlash.h"

#include "runtime/Scope.h"

namespace plinkwood {

namespace {

constexpr int fadeFrames = 20;

}

CamFlash::CamFlash(Scope& scope, Size size)
    : m_framesLeft(fadeFrames)
{
    graphics().fill(Path::rectangle({0, 0, size.width, size.height}), {0xffffff});
    m_fading = scope.everyFrame([this] {
        // The count drops before the division: the first frame shows 19/20, the twentieth shows 0
        // and ends the flash.
        setAlpha(static_cast<double>(--m_framesLeft) / fadeFrames);
        if (m_framesLeft == 0)
            destroy();
    });
}

CamFlash::~CamFlash()
{
    // The frame callback holds `this`, and the scope may outlive the node.
    m_fading.cancel();
}

void CamFlash::destroy()
{
    m_fading.cancel();
    removeFromParent();
}

}
