// The submarine lobby's tabs on the sample farm against the development
// server: the fuel tab's first ticket trades its coins for fuel with
// "submarine_start_contract" sent alone and turns to its timer, the rewards
// tab's first threshold gives its free fuel with "submarine_threshold_reward"
// sent alone, and the station's upgrade window raises the hull with a batched
// "submarine_upgrade". Headless screenshots of the fuel and rewards tabs.

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelTicketItem.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowFuel.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewards.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewardsScrollController.h"
#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeWindow.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

class SubmarineLobbyTabsScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int FUEL = 1601;
    static constexpr int COIN = 1602;

    // Coins for the contract and the hull, parts for the hull, and the second
    // map reached so the upgrade button works. The first run and the fuel tab
    // are behind the player; the second run waits for fuel and the upgrade's
    // tutorial, the first-reward one's condition, is still ahead.
    SubmarineLobbyTabsScriptTest() : ScreenScriptFixture("submarine-tabs", "minigames-submarine-upgrade") {}

    // Every request that carried the command held it alone.
    bool SentAlone(const std::string& action) const
    {
        const auto requests = devserver_wire::Json::parse(
            devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}").Body, nullptr, false);
        bool seen = false;
        for (const auto& entry : requests.value("requests", devserver_wire::Json::array())) {
            const auto sent = entry.value("sent", devserver_wire::Json::array());
            const bool has = std::any_of(sent.begin(), sent.end(),
                [&action](const auto& command) { return command.value("action", "") == action; });
            if (has && sent.size() != 1U) {
                return false;
            }
            seen = seen || has;
        }
        return seen;
    }
};

TEST_F(SubmarineLobbyTabsScriptTest, AFuelContractAndAThresholdRewardGoAloneAndAnUpgradeIsBatched)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE) + "wait 3\ntap-ui bookmark2\nwait 1\n"));
    SubmarineMainWindow* lobby = Open<SubmarineMainWindow>();
    ASSERT_NE(lobby, nullptr) << "a tap on the icon opens the lobby";
    ASSERT_NE(lobby->fuelPanel.Get(), nullptr);
    SubmarineFuelTicketItem* ticket = lobby->fuelPanel->GetItems().front().Get();
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->State(), SubmarineFuelTicketItem::STATE_INACTIVE);

    const std::filesystem::path fuelShot = std::filesystem::temp_directory_path() / "d165_fuel.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui ticket0/exchangeSide/btnStart\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("submarine_start_contract").empty(); }));
    const auto started = Sent("submarine_start_contract");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].value("slot", 0), 1) << started[0].dump();
    EXPECT_TRUE(SentAlone("submarine_start_contract"));
    ASSERT_TRUE(RunUntil([ticket] { return ticket->State() == SubmarineFuelTicketItem::STATE_PROCESSING; }))
        << "the answer's cooldown turns the ticket to its timer";
    ASSERT_TRUE(Play(*host, view, "wait 2\nscreenshot " + fuelShot.string() + "\n"));

    const std::filesystem::path rewardsShot = std::filesystem::temp_directory_path() / "d165_rewards.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui bookmark4\nwait 2\nscreenshot " + rewardsShot.string() + "\n"));
    ASSERT_NE(lobby->rewardContent.Get(), nullptr);
    SubmarineMainWindowRewardsScrollController* track = lobby->rewardContent->scrollController.Get();
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->thresholdItems.size(), 3u) << "one item a threshold of the sample room";
    ASSERT_TRUE(Play(*host, view, "tap-ui MiniGameMainPassThresholdItem/freeChest/takeButton\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("submarine_threshold_reward").empty(); }));
    const auto claimed = Sent("submarine_threshold_reward");
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].value("tid", 0), 1) << claimed[0].dump();
    EXPECT_FALSE(claimed[0].contains("ptid"));
    EXPECT_TRUE(SentAlone("submarine_threshold_reward"));
    MiniGameMainPassThresholdItem* first = track->GetThresholdItemById(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(RunUntil([first] { return first->Data()->EndFree; })) << "the answer marks the reward taken";

    ASSERT_TRUE(Play(*host, view, "tap-ui bookmark1\nwait 1\ntap-ui upgradeButton\nwait 2\n"));
    ASSERT_NE(Open<SubmarineUpgradeWindow>(), nullptr) << "the station's upgrade button opens the window";
    ASSERT_TRUE(Play(*host, view, "tap-ui SubmarineUpgradeItemClip/button\nwait 2\n"));
    EXPECT_EQ(Open<SubmarineUpgradeWindow>(), nullptr) << "the upgrade closes the window";
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("submarine_upgrade").empty(); }));
    EXPECT_EQ(Sent("submarine_upgrade").front().value("p", 0), 1);

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(FUEL), -1), 1 + 2) << "one fuel from the contract, two from the threshold";
    EXPECT_EQ(record["items"].value(std::to_string(COIN), -1), 200 - 5 - 120) << record["items"].dump();
    EXPECT_EQ(record["mini_games"]["submarine"]["Data"]["players"]["1"]["upgrd"]["1"], 3);
    EXPECT_TRUE(render_test::Image(fuelShot).Loaded());
    EXPECT_TRUE(render_test::Image(rewardsShot).Loaded());
}

} // namespace
