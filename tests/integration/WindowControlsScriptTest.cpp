// The built client against the development server, played by an input script
// in the sample scenarios: each window is opened as a player opens it, reads
// whole, and its control does what it shows. The workers notice's close
// button leads on to the shop at the workers house; the community offer
// closes by its close button and by a tap outside its panel, not by one on
// the panel, and leaving it moves no step; the cinema's Watch plays the test
// advert, whose reward the server pays ("adprtntr") and the received-items
// window shows, and uses up a show, after which Watch tells there is no video;
// the demolition man's information tells what he does, and closing it moves
// his offer on a step ("actionstep"). Each run keeps a screenshot of its window.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int COMMUNITY_OFFER = 1442;
constexpr int BOMBER_OFFER = 503;
// The cinema scenario's test partner of advert point 3, and the crystals it pays.
constexpr int CINEMA_PARTNER = 30;
constexpr int CINEMA_CRYSTALS = 2;
// The shows the scenario leaves the player.
constexpr int CINEMA_SHOWS = 3;

struct WindowControlCase {
    const char* name;
    // Empty for the stock sample.
    const char* scenario;
    // From the loaded farm to the open window.
    std::string open;
    const char* window;
    // The control a player uses, and what then shows.
    std::string use;
    // What the server must have heard and kept; `crystals` are the player's before the run.
    std::function<void(const DevServerProcess&, int crystals)> check;
};

std::ostream& operator<<(std::ostream& out, const WindowControlCase& c) { return out << c.name; }

std::string Shot(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("farm-window-" + name + ".png")).string();
}

const std::string COMMUNITY_ICON = hud_offers::IconButton("panelLeft", "hud_new_offer_icon_common[2]");

void NothingIsSent(const DevServerProcess& server, int /*crystals*/)
{
    EXPECT_TRUE(FarmScriptRun::Sent(server, "actionstep").empty()) << "leaving the offer is not joining the group";
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["action"][std::to_string(COMMUNITY_OFFER)].value("stp", -1), 0);
}

void TheAdvertIsPaid(const DevServerProcess& server, int crystals)
{
    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "adprtntr");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().value("id", 0), CINEMA_PARTNER) << sent.front().dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("2", 0), crystals + CINEMA_CRYSTALS);
    EXPECT_EQ(record["adverts"]["3"].value("cnt", -1), CINEMA_SHOWS - 1) << "the show is used up";
}

void TheOfferMovesOnAStep(const DevServerProcess& server, int /*crystals*/)
{
    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "actionstep");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().value("aid", 0), BOMBER_OFFER) << sent.front().dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["action"][std::to_string(BOMBER_OFFER)].value("stp", 0), 1);
}

const std::vector<WindowControlCase>& WindowControlCases()
{
    static const std::vector<WindowControlCase> cases{
        {"NeedWorkersClose", "buildings-workers",
            "tap-cell 27 73\nwait-ui contracts/contract0\nwait 1\ntap-ui contracts/contract0\n", "NeedWorkersWindow",
            "tap-ui NeedWorkersWindow/Content/Panel/btnClose\nwait-ui ShopScreen\nwait 1\n", {}},
        // Its icon can be tapped again only once the window has gone.
        {"CommunityOfferCloses", "", hud_offers::TapIcon("panelLeft", "hud_new_offer_icon_common[2]"),
            "OfferSocialGroupWindow",
            "tap-ui OfferSocialGroupWindow/Content/Panel/textDesc\nwait 1\ncheck-window OfferSocialGroupWindow\n"
            "tap 30 360\nwait 1.5\n"
            "tap-ui " + COMMUNITY_ICON + "\nwait-ui OfferSocialGroupWindow\nwait 1.5\n"
            "tap-ui OfferSocialGroupWindow/Content/Panel/closeButton\nwait 1.5\n"
            "tap-ui " + COMMUNITY_ICON + "\nwait-ui OfferSocialGroupWindow\nwait 1\n",
            &NothingIsSent},
        // The reward shows in the received-items window over the test advert, which
        // Escape then closes; the partner has no video left to offer, so the next
        // Watch only floats its reason over itself.
        {"CinemaWatch", "attractions-cinema", "tap-cell 21 77\n", "CinemaScreen",
            "tap-ui Panel/btn\nwait-text Panel/main Rewarded! Close the window\n"
            "wait-ui YouGotItemsWindow\nwait 1\nscreenshot " + Shot("CinemaReward") + "\n"
            "check-window YouGotItemsWindow\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\n"
            "key Escape\nwait 2\n"
            "tap-cell 21 77\nwait-ui CinemaScreen\nwait 1.5\ntap-ui Panel/btn\n"
            "wait-text btn/FloatingText No video right now\nwait 0.3\nscreenshot " + Shot("CinemaNoVideo") + "\n"
            // Gone again, it leaves the window as it was.
            "wait 2.5\ncheck-window CinemaScreen\n",
            &TheAdvertIsPaid},
        {"BomberInformation", "offers-bomber", "pinch 640 360 500 250 0.5\nwait 1\ntap-cell 22 59\n",
            "OfferBomber2Window",
            "wait-text _bubbleInfoText While my timer runs, I clear every piece of land you buy of its rubble, "
            "for free, the moment you buy it.\n"
            "tap-ui OfferBomber2Window/Content/Panel/_closeButton\nwait 2\n",
            &TheOfferMovesOnAStep},
    };
    return cases;
}

class WindowControlsScriptTest : public ::testing::TestWithParam<WindowControlCase> {
protected:
    WindowControlsScriptTest()
    {
        const std::string scenario = GetParam().scenario;
        _server.Start(scenario.empty() ? DevServerProcess::Options() : DevServerProcess::Options{{"--scenario", scenario}, {}});
        CrystalsBefore = ReadDataFile(_server.DataFolder() / "player.json")["items"].value("2", 0);
    }

    int CrystalsBefore = 0;
    DevServerProcess _server;
    FarmScriptRun _run{"window-controls"};
};

TEST_P(WindowControlsScriptTest, TheWindowReadsWholeAndItsControlDoesWhatItShows)
{
    const WindowControlCase& c = GetParam();
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / (std::string("farm-window-") + c.name + ".png");
    std::filesystem::remove(shot);
    const std::string script = "wait-loaded\nwait 1\n" + c.open + "wait-ui " + c.window + "\nwait 1.5\nscreenshot "
        + shot.string() + "\ncheck-window " + c.window + "\n" + c.use + "quit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    if (c.check) {
        c.check(_server, CrystalsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowControlsScriptTest, ::testing::ValuesIn(WindowControlCases()),
    [](const ::testing::TestParamInfo<WindowControlCase>& info) { return std::string(info.param.name); });

} // namespace
