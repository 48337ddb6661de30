#pragma once

#include "runtime/Shape.h"
#include "runtime/Subscription.h"

namespace plinkwood {

// A white rectangle that fades within 20 frames, like a camera's flash, and then removes itself.
class CamFlash final : public Shape {
public:
    CamFlash(Scope&, Size);
    ~CamFlash() override;

    // Ends the flash now. It may be called again.
    void destroy();

private:
    Handle m_fading;
    int m_framesLeft;
};

}
