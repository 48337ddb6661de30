/*
 * Asks for consent with a form from the asset folder and keeps a yes in the storage. loadForm()
 * fills m_form, showForm() puts it over the whole stage, and either answer empties it again, so
 * each showing needs a load of its own.
 */
#include "platform/kits/ConsentKit.h"

#include "platform/Storage.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace plinkwood {

namespace {

constexpr auto obtainedKey = "obtained";

}

StoredObject& LocalConsent::record() const
{
    return m_storage.open("LocalConsent");
}

void LocalConsent::requestInformationUpdate(Scope& scope, std::function<void(Outcome)> onDone)
{
    scope.after(KitView::latency, [onDone] { onDone(Outcome::Succeeded); });
}

ConsentKit::Status LocalConsent::status() const
{
    // A refusal is not stored, so after it the status is still REQUIRED.
    return record().flag(obtainedKey).value_or(false) ? Status::OBTAINED : Status::REQUIRED;
}

void LocalConsent::loadForm(Scope& scope, std::function<void(Outcome)> onDone)
{
    scope.after(KitView::latency, [this, &scope, onDone] {
        try {
            // A throw leaves the optional empty, even if it held an earlier form, so m_form alone
            // tells the outcome below.
            m_form.emplace(scope.runtime(), m_assets, "ConsentForm", KitView::Level::FullScreen);
        } catch (const std::runtime_error& error) {
            Log::error("No consent form: {}", error.what());
        }
        onDone(m_form ? Outcome::Succeeded : Outcome::Failed);
    });
}

void LocalConsent::showForm(Scope& scope, Callback onDismissed)
{
    // Without a loaded form nothing is shown and onDismissed is not called.
    if (!m_form)
        return;
    Runtime& runtime = scope.runtime();
    auto dismiss = [this, &scope, onDismissed](const char* event) {
        m_form.reset();
        scope.runtime().journal().note({Journal::Kind::Ad, event});
        scope.soon(onDismissed);
    };
    scope.on(m_form->picture().require<Container>("no"), Touch::Tap, [dismiss] { dismiss("consent refused"); });
    scope.on(m_form->picture().require<Container>("yes"), Touch::Tap, [this, dismiss] {
        // Stored before the dismissal, so that onDismissed already finds the status OBTAINED.
        record().setFlag(obtainedKey, true);
        record().flush();
        dismiss("consent given");
    });
    m_form->show({0, 0, runtime.stage().stageWidth(), runtime.stage().stageHeight()});
    runtime.journal().note({Journal::Kind::Ad, "consent form shown"});
}

}
