/*
 * Checks how settings are layered and how bad ones are reported. A shipped file sets the known
 * names and their types, an overlay replaces some of the values, and DeviceFacts then takes its
 * overrides from the result.
 */
#include "platform/Settings.h"
#include "platform/Device.h"
#include "platform/Fixtures.h"
#include "platform/StartError.h"
#include "platform/WindowSize.h"

namespace plinkwood {
namespace {

using namespace testing;

class SettingsTest : public WithFolder {
protected:
    Settings shipped()
    {
        // The empty text and the zero still matter: they make the names known and fix the type
        // that an overlay must give.
        folder.write("settings.json", R"({"host": "", "device": {"manufacturer": "", "os": "shipped", "dpi": 0}})");
        return Settings(folder);
    }
};

TEST_F(SettingsTest, AnOverlayChangesOnlyWhatItNames)
{
    Settings settings = shipped();
    folder.write("mine.json", R"({"host": "https://a.example", "device": {"dpi": 326.5}, "hots": ""})");
    settings.overlayFile(folder.pathOf("mine.json"));

    EXPECT_EQ(settings.text("host"), "https://a.example");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("no setting \"hots\"")));
    // Shows all three sources: the empty manufacturer leaves the default of DeviceFacts, os comes
    // from the shipped file and dpi from the overlay.
    DeviceFacts facts;
    facts.overrideWith(settings);
    EXPECT_EQ(facts.manufacturer, "Linux");
    EXPECT_EQ(facts.os, "shipped");
    EXPECT_EQ(facts.dpi, 326.5);
}

TEST_F(SettingsTest, ABadOverlayIsOneClearLine)
{
    // The first text is 10 bytes long, so byte 11 is the place just past its end, where a value
    // was still expected.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"host\": \n", "mine: not valid JSON at byte 11"},
        {"[]", "mine: not a JSON object"},
        {R"({"host": 5})", R"(mine: "host" must be a JSON string)"},
        {R"({"device": "phone"})", R"(mine: "device" must be a JSON object)"},
        {R"({"device": {"dpi": "96"}})", R"(mine: "device.dpi" must be a JSON number)"},
    };
    for (auto [text, message] : cases)
        EXPECT_THAT(([&, text = text] { shipped().overlay(text, "mine"); }), ThrowsMessage<StartError>(StrEq(message)));
    EXPECT_THROW(shipped().overlayFile(folder.pathOf("missing.json")), StartError);
}

TEST(WindowSizeTest, TakesOnlySensibleSizes)
{
    EXPECT_EQ(parseWindowSize("1024x768"), (Size{1024, 768}));
    // The last width does not fit an int and must be refused, not wrapped round to some other
    // size.
    for (const char* text : {"", "1024", "x768", "1024x", "0x0", "-800x600", "800x600x2", "99999999999x600"})
        EXPECT_THROW(parseWindowSize(text), StartError) << text;
}

}
}
