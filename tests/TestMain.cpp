#include <gmock/gmock.h>

#include <cstdio>

// Runs the tests that the command line picks, and fails when it picks none: a filter that matches nothing, as one
// does once its suite is renamed, would otherwise pass without having tested anything.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    if (!GTEST_FLAG_GET(list_tests) && testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter \"%s\"\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    return status;
}
