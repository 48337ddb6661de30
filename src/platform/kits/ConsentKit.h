#pragma once

#include "platform/Files.h"
#include "platform/kits/KitView.h"

namespace plinkwood {

class Storage;
class StoredObject;

// The main ad network's consent service. Its answers come in a later turn, through the scope, if at all.
class ConsentKit {
public:
    enum class Outcome { Succeeded, Failed };
    enum class Status { UNKNOWN, REQUIRED, NOT_REQUIRED, OBTAINED };

    virtual ~ConsentKit() = default;

    virtual void requestInformationUpdate(Scope&, std::function<void(Outcome)>) = 0;
    virtual Status status() const = 0;
    virtual bool isFormAvailable() const = 0;
    virtual void loadForm(Scope&, std::function<void(Outcome)>) = 0;
    // A loaded form is good for one showing, which may throw.
    virtual void showForm(Scope&, Callback onDismissed) = 0;
};

// A plain form with two answers. It is offered until the answer is yes, which is kept on the device.
class LocalConsent final : public ConsentKit {
public:
    LocalConsent(Folder assets, Storage& storage)
        : m_assets(std::move(assets))
        , m_storage(storage)
    {
    }

    void requestInformationUpdate(Scope&, std::function<void(Outcome)>) override;
    Status status() const override;
    bool isFormAvailable() const override { return status() == Status::REQUIRED; }
    void loadForm(Scope&, std::function<void(Outcome)>) override;
    void showForm(Scope&, Callback onDismissed) override;

private:
    StoredObject& record() const;

    Folder m_assets;
    Storage& m_storage;
    std::optional<KitView> m_form;
};

}
