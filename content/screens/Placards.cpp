/*
 * Draws four placards: a banner, a full-screen page, a card made of named parts, and a consent
 * form. Each is a plain clip built from shared panels, icons and lettering, and each gets a job of
 * its own that draws it and writes its movie. The badge is split into plate and text, because the
 * card needs them as separate children while the others join them.
 */
#include "screens/Placards.h"

#include "kit/Backdrops.h"
#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/Layout.h"
#include "kit/Lettering.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

namespace content {

namespace {

constexpr Size wholeStage{widestStage, stageHeight};
constexpr Size bannerSize{480, 75};
constexpr Size nativeSize{428, 468};
constexpr Size badgeSize{52, 30};

Art badgePlate()
{
    return fill(roundedRect(badgeSize, 9), palette::sun);
}

Art badgeText()
{
    return lettering("Ad", 15);
}

Art words(std::string_view text, double height, Point centre, Color color = palette::ink)
{
    return lettering(text, height, color, Weight::ExtraBold).moved(centre);
}

Clip banner()
{
    Clip clip;
    clip.add(fill(roundedRect(bannerSize, 16), palette::white)
        + fill(roundedRect(Size{bannerSize.width - 8, bannerSize.height - 8}, 13), palette::leaf.lighter(0.78))
        + icon("red-apple", 50).moved({-198, 0}) + words("Eat a rainbow every day", 18, {2, 0})
        + (badgePlate() + badgeText()).moved({201, 0}));
    return clip;
}

Clip interstitial()
{
    Clip clip;
    clip.add(backdrop(Backdrop::Meadow, screenBackdropWidth) + panel({720, 170}).moved({0, -150})
        + words("Time for a stretch!", 46, {0, -176}) + words("Reach up high, then touch your toes", 22, {0, -108})
        + icon("giraffe", 300).standingOn({-170, 290}) + icon("flamingo", 230).standingOn({190, 290})
        + (badgePlate() + badgeText()).scaled(1.5).moved({-410, -296}));
    clip.add("close", pressable(roundButton(Glyph::Cross, palette::coral, fingerSize))).at(408, -292);
    // Cuts off whatever part of the backdrop reaches beyond the stage.
    return clip.mask(rect(wholeStage));
}

// The app colours each named part.
Clip native()
{
    constexpr Point badge{-166, -192};
    constexpr Point headline{0, 96};
    constexpr Point action{0, 178};

    // Each background is added before its text, or it would cover the words. The card is 428 wide
    // and the picture's box 400, which leaves a margin of 14 at each side.
    Clip clip;
    clip.add("main_background", fill(roundedRect(nativeSize, 24), palette::cream));
    clip.add("secondary_background", sketch::box({-200, -220, 400, 272}, palette::sky.lighter(0.8), 16));
    clip.add(icon("open-book", 190).moved({62, -72}) + icon("owl", 170).moved({-92, -66}));
    clip.add("tertiary_background", badgePlate()).at(badge);
    clip.add("tertiary_text", badgeText()).at(badge);
    clip.add("primary_background", fill(roundedRect(Size{400, 64}, 16), palette::cream)).at(headline);
    // The words are moved within their own drawing, so this child's origin stays at the card's
    // centre, unlike that of the background, which is placed with at(). The same holds for the
    // text of the action.
    clip.add("primary_text", words("Share a story tonight", 24, headline));
    clip.add("call_to_action_background", fill(roundedRect(Size{300, 68}, 34), palette::sky)).at(action);
    clip.add("call_to_action_text", words("Happy reading!", 22, action, palette::white));
    return clip;
}

Button answer(std::string_view text, Color color)
{
    return pressable(pillButton({300, fingerSize}, color) + words(text, 26, {0, -3}, palette::white));
}

Clip consentForm()
{
    Clip clip;
    clip.add(fill(rect(wholeStage), palette::violet.lighter(0.75)) + panel({820, 520})
        + icon("locked", 84).moved({0, -186}) + words("A question for parents", 34, {0, -96})
        + words("Adverts keep Plinkwood free.", 20, {0, -28})
        + words("May the ad network keep data on this device", 20, {0, 14})
        + words("to choose and count them?", 20, {0, 56}));
    // Both answers have the same size and colour, and stand equally far from the middle, so
    // neither is favoured.
    clip.add("no", answer("Do not allow", palette::sky)).at(-175, 165);
    clip.add("yes", answer("Allow", palette::sky)).at(175, 165);
    return clip;
}

}

void addPlacards(Jobs& jobs)
{
    jobs.add("Kits/BannerPlacard.movie", "", [] { return writeMovie(banner()); });
    jobs.add("Kits/InterstitialPlacard.movie", "", [] { return writeMovie(interstitial()); });
    jobs.add("Kits/NativePlacard.movie", "", [] { return writeMovie(native()); });
    jobs.add("Kits/ConsentForm.movie", "", [] { return writeMovie(consentForm()); });
}

}
