// The social group offer of the stock sample (offer 1442, a VK group, 10
// crystals) played by a player against the development server: its icon opens
// the offer, whose group button tells the server the player went to the
// group, opens the group's page and then offers the gift, whose take pays it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* JOIN_GIFT_CRYSTALS = "2";
constexpr int JOINED_GROUP_OFFER = 1442;
constexpr const char* JOIN_GIFT_TAKE = "YouGotItemsNewWindow/Content/Panel/getRwdBtn";

TEST(SocialGroupJoinScriptTest, TheGroupButtonStepsTheOfferOpensTheGroupsPageAndOffersTheGift)
{
    DevServerProcess server;
    server.Start();
    FarmScriptRun run("social-group-join");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "hud_new_offer_icon_common[2]")
            + "wait-ui OfferSocialGroupWindow/Content/Panel/_btnVk\nwait 1.5\n"
              "tap-ui OfferSocialGroupWindow/Content/Panel/_btnVk\n"
              "wait-ui " + JOIN_GIFT_TAKE + "\nwait 1.5\ntap-ui " + JOIN_GIFT_TAKE + "\nwait 2\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> steps = FarmScriptRun::Sent(server, "actionstep");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].value("aid", 0), JOINED_GROUP_OFFER);
    EXPECT_EQ(steps[0].value("link", std::string()), "vk");
    EXPECT_NE(output.find("[SystemBrowser] Open https://"), std::string::npos)
        << "the group's page opens from the settings' address";
    EXPECT_EQ(output.find("[OfferSocialGroupWindow] No link"), std::string::npos);

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("aid", 0), JOINED_GROUP_OFFER);
    std::ifstream sample(server.DataFolder() / "player.json");
    const engine::json::Value start = engine::json::Value::parse(sample)["items"];
    EXPECT_EQ(FarmScriptRun::SavedRecord(server)["items"].value(JOIN_GIFT_CRYSTALS, 0) - start.value(JOIN_GIFT_CRYSTALS, 0), 10);
}

} // namespace
