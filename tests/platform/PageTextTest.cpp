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

}
}
