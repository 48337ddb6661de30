/*
 * Checks that start-up asks for consent when it should and reaches the home screen exactly once,
 * whatever the consent flow does. The first tests use the default kits and answer the form by
 * touch. The later ones install a scripted kit that fails at a chosen step after a chosen delay.
 * Events are counted from the journal, which is cleared between phases so that each count covers
 * one start.
 */
#include "app/Preparations.h"
#include "platform/kits/AdMobKit.h"
#include "platform/kits/ConsentKit.h"
#include "platform/kits/Kits.h"
#include "runtime/Clip.h"
#include "services/UMPLoadingScene.h"

#include <gmock/gmock.h>

namespace plinkwood {
namespace {

using namespace testing;

constexpr auto android = R"({"device": {"manufacturer": "Android Linux"}})";

// Looks at the parameter values of each event and not at their names, and counts an event once
// even if several values match.
int homeScreensShown(const Session& session)
{
    return static_cast<int>(std::ranges::count_if(session.events(), [](auto& event) {
        return std::ranges::any_of(event.params, [](auto& param) { return param.second == "HomeScreen_Shown"; });
    }));
}

// Needs the form on the stage, and then leaves five seconds for start-up to go on to the home
// screen.
void answer(Session& session, std::string_view button)
{
    Clip& form = session.stage().require<Container>("ConsentForm").require("");
    session.tap(form.require<Container>(button).stageBounds().centre());
    session.wait(5s);
}

TEST(Consent, IsAskedForAtEveryStartUntilItIsGiven)
{
    Session session(withAdverts(AdNetwork::Main, {.settings = android}));
    for (auto* button : {"no", "yes"}) {
        session.wait(60s);
        // Back must not dismiss the form: the overlay is still active after a minute and this
        // press.
        session.back();
        EXPECT_TRUE(UMPLoadingScene::checkForLoadingActive());
        // From here the journal holds only what follows the answer.
        session.takeEvents();

        answer(session, button);
        bool isGiven = button == std::string("yes");
        EXPECT_EQ(homeScreensShown(session), 1);
        EXPECT_EQ(session.platform().storage.open("UMPStatus").has("status"), isGiven);
        // The flag converts to a count: exactly one load after "yes" and none after "no".
        EXPECT_THAT(session.namesOf(Journal::Kind::Ad), Contains("main interstitial loaded").Times(isGiven));
        // Storage outlasts the restart. After "no" it holds no status, so the next round finds the
        // form again; after "yes" the last checks find none.
        session.restart();
    }
    session.takeEvents();
    session.wait(20s);
    EXPECT_EQ(homeScreensShown(session), 1);
    EXPECT_THAT(session.namesOf(Journal::Kind::Ad), Not(Contains("consent form shown")));
}

TEST(Consent, IsNotAskedForOffAndroidOrUnderTheSecondNetwork)
{
    // Each set of options takes away one condition: the first lacks the Android settings, the
    // second has them but uses the other network.
    for (auto& options : {withAdverts(AdNetwork::Main), withAdverts(AdNetwork::Second, {.settings = android})}) {
        Session session(options);
        session.wait(5s);
        EXPECT_EQ(session.screen(), "Homescreen");
        EXPECT_THAT(session.namesOf(Journal::Kind::Ad), Not(Contains("consent form shown")));
    }
}

// Initialised at once, so that the consent flow can end before start-up does. It serves nothing.
class PromptAdMob final : public AdMobKit {
public:
    bool supports(AdFormat) const override { return false; }
    void initialise(Scope& scope, Callback onInitialised) override { scope.soon(onInitialised); }
    void setRequestConfiguration(const RequestConfiguration&) override {}
    std::unique_ptr<Advert> load(Runtime&, AdFormat, const std::string&, AdListener) override { return {}; }
};

// NoForm shows in isFormAvailable and ShowingFails in showForm. The other two failures are
// reported as outcomes through outcomeOf.
enum class Trouble { InformationFails, NoForm, FormFails, ShowingFails, None };

class ScriptedConsent final : public ConsentKit {
public:
    ScriptedConsent(Trouble trouble, Millis delay)
        : m_trouble(trouble)
        , m_delay(delay)
    {
    }

    void requestInformationUpdate(Scope& scope, std::function<void(Outcome)> onDone) override
    {
        // The callback holds a bare pointer to this kit, so the kit has to live until the scope
        // has run it or dropped it.
        scope.after(m_delay, [this, onDone] { onDone(outcomeOf(Trouble::InformationFails)); });
    }
    Status status() const override { return Status::REQUIRED; }
    bool isFormAvailable() const override { return m_trouble != Trouble::NoForm; }
    void loadForm(Scope& scope, std::function<void(Outcome)> onDone) override
    {
        scope.soon([this, onDone] { onDone(outcomeOf(Trouble::FormFails)); });
    }

    void showForm(Scope& scope, Callback onDismissed) override
    {
        // The throw leaves the call before anything is scheduled, so onDismissed never comes in
        // this case.
        if (m_trouble == Trouble::ShowingFails)
            throw std::runtime_error("out of order");
        scope.after(1s, onDismissed);
    }

private:
    Outcome outcomeOf(Trouble step) const { return m_trouble == step ? Outcome::Failed : Outcome::Succeeded; }

    Trouble m_trouble;
    Millis m_delay;
};

SessionOptions withConsentKit(Trouble trouble, Millis delay, bool isStored)
{
    // withAdverts runs this after its own storage entries, before the app starts, so the scripted
    // kits are in place when consent is first looked up.
    auto prepare = [=](Runtime&, Platform& platform) {
        platform.kits = std::make_shared<Kits>();
        platform.kits->adMob = std::make_shared<PromptAdMob>();
        platform.kits->consent = std::make_shared<ScriptedConsent>(trouble, delay);
        platform.storage.open("UMPStatus").setFlag("status", isStored);
    };
    return withAdverts(AdNetwork::Main, {.settings = android, .prepare = prepare});
}

TEST(Consent, StartUpIsHandedOnOnceHoweverAndWheneverTheFlowEnds)
{
    using enum Trouble;
    for (auto trouble : {InformationFails, NoForm, FormFails, ShowingFails, None}) {
        // The longest delay outlasts the ten seconds of the overlay, so the kit's answer arrives
        // after start-up has already gone on and must not hand on a second time.
        for (Millis delay : {100ms, 3000ms, 15'000ms}) {
            for (bool isStored : {false, true}) {
                SCOPED_TRACE(fmt::format("{}, {} ms, {}", static_cast<int>(trouble), delay.count(), isStored));
                Session session(withConsentKit(trouble, delay, isStored));
                // The four seconds on top of the delay cover the one second that the form stays
                // open.
                session.wait(delay + 4s);
                EXPECT_FALSE(UMPLoadingScene::checkForLoadingActive());
                // Leaves time for a second hand-over to turn up, which the count of one would
                // catch.
                session.wait(15s);
                EXPECT_EQ(homeScreensShown(session), 1);
                EXPECT_THAT(session.errors(), IsEmpty());
            }
        }
    }
}

TEST(Consent, TheOverlayGivesUpAfterTenSecondsWithoutAForm)
{
    // An hour's delay means that no answer comes within the test, so only the overlay's own limit
    // can end the wait.
    Session session(withConsentKit(Trouble::None, 1h, false));
    ASSERT_TRUE(session.waitUntil(UMPLoadingScene::checkForLoadingActive));
    // Counted from the moment the overlay was seen, it is still up after 10.4 s and the home
    // screen is there by 10.6 s.
    session.wait(10'400ms);
    EXPECT_TRUE(UMPLoadingScene::checkForLoadingActive());
    session.wait(200ms);
    EXPECT_EQ(session.screen(), "Homescreen");
}

}
}
