/*
 * Checks how textOfPage turns HTML, however broken or long, into blocks of plain text with the
 * targets of links.
 */
#include "platform/kits/PageText.h"

#include <gmock/gmock.h>

namespace plinkwood {
namespace {

TEST(PageText, GivesWhatAReaderWouldSeeOfAnyPage)
{
    const std::pair<const char*, std::vector<PageBlock>> cases[]{
        {"<h1>Tom &amp;\n <b>Jo</b>!</h1>one<br>two", {{"Tom & Jo!"}, {"one"}, {"two"}}},
        {R"(Go <A href="/x?a=1&amp;b=2" download><img src=x>there</A> now)",
            {{"Go"}, {"there", "/x?a=1&b=2"}, {"now"}}},
        {"<title>No</title><script>if (a<b) c()</script><!-- <p>no -->yes", {{"yes"}}},
        {"cut <a href=", {{"cut"}}},
        {"<><", {}},
    };
    for (auto& [html, blocks] : cases)
        EXPECT_EQ(textOfPage(html), blocks) << html;
}

TEST(PageText, ReadsOnlyTheStartOfAnEndlessPageOrParagraph)
{
    // These give about a million short paragraphs, one paragraph without end, and one word without
    // a space to break at. The first tests the limit on blocks, the others the limit on a block's
    // length.
    for (std::string_view part : {"<p>short", "word ", "letters"}) {
        std::string html;
        while (html.size() < 8 << 20)
            html += part;
        auto blocks = textOfPage(html);
        ASSERT_THAT(blocks, testing::SizeIs(testing::AllOf(testing::Gt(0), testing::Lt(50'000)))) << part;
        EXPECT_LE(blocks.front().text.size(), 1000u) << part;
    }
}

}
}
