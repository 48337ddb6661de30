#pragma once

#include "platform/Files.h"
#include "platform/kits/AdReport.h"
#include "runtime/Color.h"
#include "runtime/Forward.h"
#include "runtime/Geometry.h"

#include <array>
#include <map>

namespace plinkwood {

// The place and the look of a native advert.
struct NativeTemplate {
    static constexpr std::array parts{"main_background", "call_to_action_background", "call_to_action_text",
        "primary_background", "primary_text", "secondary_background", "tertiary_background", "tertiary_text"};

    // In stage units.
    Rect box;
    // By part; one that is left out keeps the kit's own colour.
    std::map<std::string, Rgb> colors;
};

// One advert. Destroying it takes it off the screen and ends its reports; that is safe inside its own listener.
class Advert {
public:
    virtual ~Advert() = default;

    virtual bool isLoaded() const = 0;
    // One that is still loading appears once it has loaded. A banner stands at the top centre.
    virtual void show() = 0;
    virtual void showIn(const NativeTemplate&) = 0;
    virtual void hide() = 0;
};

// The main ad network. Whatever loads or shows an advert may throw.
class AdMobKit {
public:
    struct RequestConfiguration {
        bool isChildDirected = false;
        std::string maximumContentRating;
    };

    virtual ~AdMobKit() = default;

    virtual bool isSupported() const { return true; }
    virtual bool supports(AdFormat) const { return true; }
    // Calls back in a later turn, through the scope, if at all.
    virtual void initialise(Scope&, Callback onInitialised) = 0;
    virtual void setRequestConfiguration(const RequestConfiguration&) = 0;
    virtual std::unique_ptr<Advert> load(Runtime&, AdFormat, const std::string& unitId, AdListener) = 0;
};

// Serves our own placards, whatever the unit.
class LocalAdMob final : public AdMobKit {
public:
    explicit LocalAdMob(Folder assets)
        : m_assets(std::move(assets))
    {
    }

    void initialise(Scope&, Callback onInitialised) override;
    void setRequestConfiguration(const RequestConfiguration&) override;
    std::unique_ptr<Advert> load(Runtime&, AdFormat, const std::string& unitId, AdListener) override;

private:
    Folder m_assets;
};

}
