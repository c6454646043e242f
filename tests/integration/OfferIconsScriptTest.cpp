// The built client against the development server, played by an input
// script: the sample farm's offers show their icons in the HUD's offer
// panels, each made from the template its offer names, so none is missing
// from the log; a screenshot shows the panels.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class OfferIconsScriptTest : public ::testing::Test {
protected:
    OfferIconsScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"offer-icons"};
};

TEST_F(OfferIconsScriptTest, TheSampleFarmShowsItsOffersIconsInTheirPanels)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-offer-icons.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        "wait-ui panelLeft/Viewport/ScrollContent/OfferIconFlowers/button\n"
        "wait-ui panelLeft/Viewport/ScrollContent/OfferIconFlowers/progressObject\n"
        "wait-ui QuestsIcon/button\n"
        "wait 1\nscreenshot " + shot.string() + "\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(output.find("No offer icon"), std::string::npos) << output;
    EXPECT_EQ(output.find("is not assigned"), std::string::npos) << output;
}

} // namespace
