// The built client against the development server: the player's info names a
// loading-screen picture set ("preloader_atlas"). The client keeps it as the
// picture to fetch and show from the next start on, once; a later answer that
// names the same set changes nothing.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* ChosenLine = "New preloader atlas name getted: spring_fields";

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

class PreloaderAtlasScriptTest : public ::testing::Test {
protected:
    PreloaderAtlasScriptTest()
    {
        _server.Start({{"--scenario", "account-preloader-atlas"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"preloader-atlas"};
};

TEST_F(PreloaderAtlasScriptTest, ThePlayersInfoChoosesTheLoadingPictureOnce)
{
    std::string first;
    ASSERT_EQ(_run.Play(_server, "wait-loaded\nwait 0.5\nquit\n", 60, first), 0) << first;
    EXPECT_EQ(Count(first, ChosenLine), 1u) << first;

    std::string second;
    ASSERT_EQ(_run.Play(_server, "wait-loaded\nwait 0.5\nquit\n", 60, second), 0) << second;
    EXPECT_EQ(Count(second, ChosenLine), 0u) << "the stored set is the one named again";
}

} // namespace
