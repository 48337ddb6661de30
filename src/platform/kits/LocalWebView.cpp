/*
 * Draws a fetched page on the stage as a column of text blocks and link pills, with a close
 * button. A load and a change of viewport both end in rebuild(), which makes the whole view anew
 * from the stored blocks, so they may come in either order. Taps on links and on the button only
 * tell the listener a location; loading or closing is left to it.
 */
#include "platform/kits/LocalWebView.h"

#include "platform/Http.h"
#include "platform/Url.h"
#include "platform/kits/PageText.h"
#include "runtime/Drawing.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace plinkwood {

namespace {

constexpr Rgb paper = 0xfff8e7;
constexpr Rgb ink = 0x3b2f4a;
constexpr Rgb white = 0xffffff;
constexpr Rgb linkColor = 0x1ba3e6;
constexpr Rgb closeColor = 0xff5d73;

constexpr auto font = "Linotte-Bold";
constexpr double fontSize = 32;
constexpr double columnWidth = 680;
constexpr double padding = 16;
constexpr double blockGap = 18;
constexpr double topMargin = 48;
constexpr double closeRadius = 48;
constexpr double crossReach = 17;
constexpr double crossWidth = 11;

class LocalWebView final : public WebView {
public:
    LocalWebView(Runtime& runtime, Http& http)
        : m_http(http)
        , m_loading(runtime)
        , m_touches(runtime)
    {
    }

    ~LocalWebView() override { m_view->removeFromParent(); }

    void loadURL(const std::string& url) override
    {
        // Drops a request still under way, so that a late answer cannot replace the newer page.
        m_loading.clear();
        m_http.get(m_loading, url, [this, url](const HttpResponse& response) {
            // After a failure the page shown before, if there is one, stays.
            if (!response.ok())
                return;
            // Changes together with the blocks, since their relative links are resolved against
            // it.
            m_url = url;
            m_blocks = textOfPage(response.body);
            rebuild();
        });
    }

    void setViewport(Rect viewport) override
    {
        m_viewport = viewport;
        rebuild();
    }

    void onLocationChanging(OnLocationChanging listener) override { m_listener = std::move(listener); }

private:
    void rebuild();
    Container& addBlock(const PageBlock&);
    void addCloseButton();
    void navigateOnTap(Container&, std::string location);

    Http& m_http;
    // Apart from m_touches, so that a rebuild during a load does not cancel the request.
    Scope m_loading;
    Scope m_touches;
    OnLocationChanging m_listener;
    Rect m_viewport;
    std::string m_url;
    std::vector<PageBlock> m_blocks;
    // Never null, so it can be taken off the stage without a check.
    Ref<Container> m_view = make<Container>();
};

void LocalWebView::rebuild()
{
    // Ends the old view's tap handlers and its frame callback, which would otherwise pile up with
    // each rebuild.
    m_touches.clear();
    m_view->removeFromParent();
    m_view = make<Container>();
    // An empty viewport hides the page: the new container stays off the stage.
    if (m_viewport.isEmpty())
        return;

    m_touches.runtime().stage().add(m_view).setName("webView");
    m_view->graphics().fill(Path::rectangle(m_viewport), {paper});
    // A device's own view lies over all that the app draws.
    m_touches.everyFrame([this] { m_view->raise(); });

    // In a viewport of 720 by 1280 at 0, 0 the column starts at 20, 48.
    Point next{m_viewport.centre().x - columnWidth / 2, m_viewport.y + topMargin};
    for (auto& block : m_blocks) {
        // Asks for room for one line and a pill's padding, 32 + 32 = 64, so with a bottom of 1280
        // no block starts below 1216. The first that fails ends the page, even if a later one is
        // shorter.
        if (next.y + fontSize + 2 * padding > m_viewport.bottom())
            break;
        Container& shown = addBlock(block);
        shown.setPosition(next);
        next.y += shown.height() + blockGap;
    }
    addCloseButton();
}

Container& LocalWebView::addBlock(const PageBlock& block)
{
    bool isLink = !block.link.empty();
    auto& holder = m_view->addNew<Container>();
    auto& field = holder.addNew<TextField>(m_touches.runtime().fonts(), Size{columnWidth - 2 * padding, fontSize});
    field.setFormat({.font = font, .size = fontSize, .color = isLink ? white : ink, .bold = true});
    field.setWrap(Fonts::Wrap::AtWords);
    field.setText(block.text);
    // The height can be measured only once format, wrapping and text are set. The width stays at
    // 680 - 32 = 648.
    field.setBox({field.box().width, field.textHeight()});
    field.setPosition({padding, isLink ? padding : 0});

    if (isLink) {
        // Text 40 high gives a pill of 72, and the next block starts 90 further down.
        Rect pill{0, 0, columnWidth, field.textHeight() + 2 * padding};
        holder.graphics().fill(Path::roundedRectangle(pill, 2 * padding), {linkColor});
        navigateOnTap(holder, resolvedUrl(m_url, block.link));
    }
    return holder;
}

void LocalWebView::addCloseButton()
{
    Path cross;
    // Each pass draws one diagonal: from -17, -17 to 17, 17, then from -17, 17 to 17, -17.
    for (double lean : {-crossReach, crossReach}) {
        cross.moveTo({-crossReach, lean});
        cross.lineTo({crossReach, -lean});
    }

    auto& button = m_view->addNew<Container>();
    button.setName("close");
    button.graphics().fill(Path::circle({}, closeRadius), {closeColor});
    button.graphics().stroke(std::move(cross), {white}, crossWidth);
    button.setPosition({m_viewport.right() - closeRadius - padding, m_viewport.y + closeRadius + padding});
    navigateOnTap(button, "about:blank");
}

void LocalWebView::navigateOnTap(Container& target, std::string location)
{
    // The listener is looked up at the tap, so one set after the view was built is heard too.
    // Without one the tap does nothing.
    m_touches.on(target, Touch::Tap, [this, location = std::move(location)] {
        // A copy, since the listener may destroy the view.
        if (auto listener = m_listener)
            listener(location);
    });
}

}

std::unique_ptr<WebView> LocalWebViewKit::createView(Runtime& runtime)
{
    return std::make_unique<LocalWebView>(runtime, m_http);
}

}
