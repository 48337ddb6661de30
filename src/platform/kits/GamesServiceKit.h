#pragma once

#include "runtime/Forward.h"

#include <set>
#include <string>

namespace plinkwood {

class Storage;
class StoredObject;

// The platform's keeper of achievements. Its answers come in a later turn, through the scope, if at all.
class GamesServiceKit {
public:
    enum class Availability { Available, Unsupported, UserCanResolve, Unavailable };
    enum class Outcome { Succeeded, Failed };

    using PlainScreen = std::function<void(const std::set<std::string>& unlockedIds)>;

    virtual ~GamesServiceKit() = default;

    virtual Availability availability() const { return Availability::Available; }
    // The platform's own dialog for a fault that the user can resolve.
    virtual void showErrorDialog() {}
    virtual void initialise(Scope&, std::function<void(Outcome)>) = 0;

    virtual void signIn(Scope&) = 0;
    virtual bool isSignedIn() const = 0;

    virtual bool supportsAchievements() const { return true; }
    virtual void unlock(const std::string& id) = 0;
    // A service that has no screen of its own uses the one it is given.
    virtual void showAchievements(const PlainScreen&) = 0;
};

// Signs in without asking, and keeps the unlocked ids on the device.
class LocalGamesService final : public GamesServiceKit {
public:
    explicit LocalGamesService(Storage&);

    void initialise(Scope&, std::function<void(Outcome)>) override;
    // There is no account to wait for, so the streaks that start-up finds are not lost.
    void signIn(Scope&) override {}
    bool isSignedIn() const override { return true; }
    void unlock(const std::string& id) override;
    void showAchievements(const PlainScreen& screen) override { screen(unlockedIds()); }

private:
    std::set<std::string> unlockedIds() const;

    StoredObject& m_record;
};

}
