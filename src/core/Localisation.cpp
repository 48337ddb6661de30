/*
 * Chooses the app's language and font, stores the choice and looks up texts by it. LoadAllText has
 * to run before the lookups, since until then both text files are empty and give empty texts.
 * Button names and button texts are two sections of one file, while pop-up texts have their own,
 * nested the other way round.
 */
#include "core/Languages.h"
#include "core/PlatformAccess.h"
#include "core/Plurals.h"
#include "core/TextFile.h"
#include "core/activities_MainDoc.h"
#include "core/loadFont.h"

namespace plinkwood {

namespace {

constexpr auto languageRecord = "setlanguageSharedObject";
constexpr auto languageKey = "setlang";
constexpr auto english = TextFile::fallbackLanguage;

struct Texts {
    TextFile titleJSONdata;
    TextFile PopUpLabelData;
};

std::string buttonName(std::string_view key, std::string_view language)
{
    return singleton<Texts>().titleJSONdata.text("ButtonNames/" + std::string(key), language);
}

std::string buttonText(std::string_view key, std::string_view language)
{
    return singleton<Texts>().titleJSONdata.text("ButtonText/" + std::string(key), language);
}

}

void activities_MainDoc::detectLanguage()
{
    // Positions count from 1, so 0 can stand for nothing stored and fails the range check below,
    // as a number beyond the table does.
    int stored = storedObject(languageRecord).integer(languageKey).value_or(0);
    bool isValid = stored >= 1 && stored <= std::ssize(availableLanguages);
    // setLanguage also stores a detected position, so the next start takes that one and no longer
    // asks the device.
    setLanguage(isValid ? stored : languagePositionFor(thePlatform().device->facts().languages.front()));
}

void activities_MainDoc::setLanguage(int position)
{
    // A position outside the table makes at() throw before the language or the record has changed.
    language = availableLanguages.at(position - 1).code;
    languagectr = position;
    // Reads the language set above, so it must come after it.
    chooseFontNew();

    auto& record = storedObject(languageRecord);
    record.setInteger(languageKey, position);
    record.flush();
}

void activities_MainDoc::chooseFontNew()
{
    auto font = fontFor(language);
    customFont = font.name;
    customFontClass = font.exportName;
}

void activities_MainDoc::LoadAllText()
{
    singleton<Texts>() = {
        .titleJSONdata = {"TitleText.json", TextFile::Order::KeyThenLanguage},
        .PopUpLabelData = {"Localisation_PopUp.json", TextFile::Order::LanguageThenKey},
    };
}

std::string activities_MainDoc::getLocalizedTxt(std::string_view key) const
{
    return buttonName(key, language);
}

std::string activities_MainDoc::getSelectedBtnName(std::string_view key) const
{
    // American English whatever the chosen language is, so the result does not change with the
    // setting.
    return buttonName(key, english);
}

std::string activities_MainDoc::getMoreAppTxt(std::string_view key) const
{
    // British English is the one language that gets its own names here; the others are shown the
    // American ones.
    return buttonName(key, language == "en-gb" ? language : english);
}

std::string activities_MainDoc::getCategorizationBtnByFrameName(std::string_view label) const
{
    return getButtonText(label);
}

std::string activities_MainDoc::get_RefinedCatBtnName_English(std::string_view label) const
{
    return buttonText(label, english);
}

// The bare key holds the form that CLDR calls "other", and a key with the category's name after it each other form
// that the language's counts take. A language that lacks a form shows its "other" one.
std::string activities_MainDoc::getLocalizedGameText(int count) const
{
    const std::string word = "game_txt";
    // For "pl" and a count of 3 the category is "few", so the form is "game_txt_few".
    const std::string form = word + "_" + pluralCategory(language, count);
    // has() looks at this language alone. Asking for the text of a missing form directly would
    // fall back to the American one instead of this language's "other" form.
    return getButtonText(singleton<Texts>().titleJSONdata.has("ButtonText/" + form, language) ? form : word);
}

std::string activities_MainDoc::getButtonText(std::string_view key) const
{
    return buttonText(key, language);
}

std::string activities_MainDoc::getPopUpText(std::string_view key) const
{
    return singleton<Texts>().PopUpLabelData.text(key, language);
}

loadFont& activities_MainDoc::fontLoader1()
{
    return singleton<loadFont>();
}

}
