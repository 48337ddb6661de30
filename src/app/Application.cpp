/*
 * Sets up the singletons and starts the app inside the runtime, then undoes this on destruction.
 */
#include "app/Application.h"

#include "app/AppDocument.h"
#include "core/Global.h"
#include "runtime/Runtime.h"

namespace plinkwood {

Application::Application(Runtime& runtime, Platform& platform)
    : m_runtime(runtime)
    , m_singletons(std::in_place, runtime, platform)
{
    m_singletons->provide<activities_MainDoc, AppDocument>();
    runtime.onError([] { theApp().recoverFromError(); });
    runtime.run([] { theApp().init(); });
}

Application::~Application()
{
    // Errors during teardown must not start a recovery. The play time is checked while the
    // singletons still exist.
    m_runtime.onError({});
    m_runtime.run(Global::checkPlayTime);
    m_runtime.run([this] {
        m_singletons.reset();
        m_runtime.stage().removeAll();
    });
}

}
