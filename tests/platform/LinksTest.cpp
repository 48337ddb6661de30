/*
 * Checks which addresses Links opens. The journal is the witness: an opened address appears there
 * as an entry's name, and a refused one must leave no entry.
 */
#include "platform/Links.h"
#include "runtime/Journal.h"

#include <gtest/gtest.h>

namespace plinkwood {
namespace {

TEST(LinksTest, OpensOnlyWebMailAndStoreAddresses)
{
    Journal journal;
    std::vector<std::string> opened;
    journal.observe([&](const Journal::Entry& entry) { opened.push_back(entry.name); });
    Links links(journal);

    const std::vector<std::string> good{"https://a.example/?id=1", "mailto:a@b.example?subject=Hi", "amzn://apps?a=1"};
    for (const auto& url : good)
        EXPECT_TRUE(links.open(url)) << url;
    for (auto url : {"", "/store/apps/details?id=", "mailto:?subject=Hi", "https://", "file:///bin/sh", "--help"})
        EXPECT_FALSE(links.open(url)) << url;
    EXPECT_EQ(opened, good);
}

}
}
