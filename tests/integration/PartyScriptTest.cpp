// The sample Hawaii party played by an input script against the development
// server. The invitation scenario's player has not started the party's
// island yet, so once the party's files have come and the game has loaded,
// the invitation opens by itself; closed, it opens again from the party's
// icon, and accepting it takes the player to the party island. When the
// server moves the party's timers past their ends, the island sends the
// player home to the end timer; the icon then runs the end chain, each of its
// windows closed by a tap, and the storage is cleared before the party ends.

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerFixture.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/MapLoaderView.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/PartyEndTimerWindow.h"
#include "UI/Screens/Party/PartyInviteWindow.h"
#include "UI/Screens/Party/PartyKitchenWindow.h"
#include "UI/Screens/Party/PartyRoomRewardWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/GuestTask.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"
#include "Utils/Utils.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class PartyScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int PARTY = 1551;
    static constexpr int ISLAND = 3000;

    PartyScriptTest() : ScreenScriptFixture("party", "party-invite") {}

    static bool OnIsland()
    {
        const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
        return map != nullptr && map->Id() == ISLAND;
    }
    static std::string TopWindow()
    {
        WindowsController* windows = Game::Windows();
        const auto open = windows != nullptr ? windows->OpenWindows() : std::vector<AbstractWindow*>{};
        return open.empty() ? std::string() : open.back()->ClassName();
    }
    // The invitation opens by itself after loading; its button takes the player to the island.
    ::testing::AssertionResult AcceptTheInvitation(engine::EngineHost& host, GameInputScriptView& view)
    {
        if (::testing::AssertionResult opened = RunUntil([] { return Open<PartyInviteWindow>() != nullptr; }); !opened) {
            return opened << " (the invitation did not open)";
        }
        if (::testing::AssertionResult accepted =
                Play(host, view, "wait 1\ntap-ui PartyInviteWindow/Content/Panel/goToButton\nwait 2\n");
            !accepted) {
            return accepted;
        }
        return RunUntil([] { return OnIsland(); }) << " (the island did not load)";
    }
    // The actions the server heard, in order, among those named.
    std::vector<std::string> Heard(const std::set<std::string>& names) const
    {
        std::vector<std::string> heard;
        const auto list = devserver_wire::Json::parse(
            devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}").Body, nullptr, false);
        for (const auto& entry : list.value("requests", devserver_wire::Json::array())) {
            for (const auto& command : entry.value("sent", devserver_wire::Json::array())) {
                const std::string action = command.value("action", "");
                if (names.count(action) != 0) {
                    heard.push_back(action);
                }
            }
        }
        return heard;
    }
};

TEST_F(PartyScriptTest, TheInvitationTakesThePlayerToTheIslandAndTheEndChainClearsTheStorageBeforeTheEnd)
{
    // Tall enough that the party's icon, low in the farm's column of offer
    // icons, is on screen.
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 960);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;

    ASSERT_TRUE(RunUntil([] { return Open<PartyInviteWindow>() != nullptr; })) << "the invitation opens by itself";
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui PartyInviteWindow/Content/Panel/closeButton\nwait 1\n"));
    ASSERT_EQ(Open<PartyInviteWindow>(), nullptr);
    ASSERT_TRUE(Play(*host, view,
        hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait-ui PartyInviteWindow/Content/Panel/goToButton\nwait 1\n"
            + "tap-ui PartyInviteWindow/Content/Panel/goToButton\nwait 2\n"));
    ASSERT_TRUE(RunUntil([] { return OnIsland() && !MapLoaderView::IsVisible().Value(); }))
        << "accepting goes to the party island, shown once the loading curtain opens";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "e172r_party.png";
    ASSERT_TRUE(Play(*host, view, "wait 3\nscreenshot " + shot.string() + "\n"));
    EXPECT_TRUE(std::filesystem::exists(shot));

    std::vector<std::vector<std::string>> partyFiles;
    for (const engine::json::Value& sent : Sent("getfiles")) {
        std::vector<std::string> names;
        for (const engine::json::Value& file : sent["files"]) {
            names.push_back(file.value("name", ""));
        }
        if (std::find(names.begin(), names.end(), "party.json") != names.end()) {
            partyFiles.push_back(names);
        }
    }
    ASSERT_EQ(partyFiles.size(), 1u) << "one \"getfiles\" for the party";
    const std::vector<std::string> nine = {"party.json", "party_store_levels.json", "party_beauty_saloon.json",
        "party_submarine.json", "party_submarine_presets.json", "party_submarine_settings.json",
        "party_submarine_maps.json", "party_forest_tools.json", "party_forest_settings.json"};
    EXPECT_EQ(partyFiles.front(), nine);
    const std::vector<engine::json::Value> started = Sent("story_init");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started.front().value("id", 0), ISLAND);

    // Both timers end a few seconds apart: the island sends the player home to the end timer.
    const std::string uid = FarmScriptRun::SavedRecord(_server)["info"].value("uid", "");
    const std::int64_t now = WallSecondsNow();
    const auto moved = devserver_wire::Post(_server.HttpPort(), "/devserver/party_times",
        devserver_wire::Json{{"uid", uid}, {"tm", now - 5}, {"ctm", now + 4}}.dump());
    ASSERT_EQ(moved.Status, 200u) << moved.Body;
    ASSERT_TRUE(RunUntil([] { return !OnIsland() && Open<PartyEndTimerWindow>() != nullptr; }))
        << "the main timer's end moves the player home to the end timer";
    ASSERT_TRUE(Play(*host, view, "tap-ui PartyEndTimerWindow/Content/Panel/closeButton\nwait 1\n"));
    const auto party = OffersController::GetStoryOfferParty();
    ASSERT_NE(party, nullptr) << "an ended party is still the running one";
    ASSERT_TRUE(RunUntil([&party] { return party->NeedEnd(); })) << "both timers run out";

    ASSERT_TRUE(Play(*host, view, hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 2\n"));
    // Each window of the end chain reads whole (the host's goodbye by the
    // host's name, though the sample has no portrait of her), then goes by its
    // close button, in turn.
    const std::vector<std::pair<std::string, std::string>> chain = {
        {"PartyRoomRewardWindow", "PartyRoomRewardWindow/Content/Panel/closeButton"},
        {"PartyGlobalRatingRewardWindow", "PartyGlobalRatingRewardWindow/Content/Panel/closeButton"},
        {"PartyBuyPremiumPassWindow", "PartyBuyPremiumPassWindow/Content/Panel/closeButton"},
        {"YouGotItemsWindow", "YouGotItemsWindow/Content/Panel/getRwdBtn"},
        {"StoryEndDialogWindow", "StoryEndDialogWindow/Content/btnClose"},
    };
    for (const auto& [window, close] : chain) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(RunUntil([&window] { return TopWindow() == window; })) << "now on top: " << TopWindow();
        ASSERT_TRUE(Play(*host, view, "wait 1\ncheck-window " + window + "\ntap-ui " + close + "\nwait 1\n"));
    }
    ASSERT_TRUE(UntilAnswered([this] { return !Heard({"story_action_end"}).empty(); }));
    const std::vector<std::string> heard = Heard({"story_action_room_reward", "story_action_rating_reward",
        "story_action_battlepass", "story_action_clear_store", "story_action_end"});
    const std::vector<std::string> order = {"story_action_room_reward", "story_action_rating_reward",
        "story_action_battlepass", "story_action_clear_store", "story_action_end"};
    EXPECT_EQ(heard, order);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["story_actions"][std::to_string(PARTY)].value("id", -1), 0) << "the party has ended on the server";
    EXPECT_EQ(record["items"].value("1760", -1), 0) << "the storage was sold";
}

// The kitchen stands at cells 3..4 of the island; the poke bowl, first on its
// board, takes a pineapple and a tuna, which the sample player holds.
TEST_F(PartyScriptTest, TheKitchenCooksADishAndAGuestIsGivenItsGoodsFromItsBubble)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(AcceptTheInvitation(*host, view));

    const std::filesystem::path kitchen = std::filesystem::temp_directory_path() / "farm_party_kitchen.png";
    ASSERT_TRUE(Play(*host, view, "wait 3\ntap-cell 4 4\nwait 2\nscreenshot " + kitchen.string() + "\n"));
    ASSERT_NE(Open<PartyKitchenWindow>(), nullptr) << "a tap on the kitchen opens it";
    const std::string panel = "PartyKitchenWindow/Content/Panel/";
    ASSERT_TRUE(Play(*host, view, "tap-ui " + panel + "cookBtn\nwait 3\ntap-ui " + panel + "takeDishBtn\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("itembuy").empty(); }));
    const std::vector<engine::json::Value> bought = Sent("itembuy");
    ASSERT_EQ(bought.size(), 1u) << "one cooking, paid with its ingredients";
    EXPECT_EQ(bought.front()["buys"][0].value("id", 0), 1581) << bought.front().dump();
    ASSERT_TRUE(Play(*host, view, "tap-ui " + panel + "closeButton\nwait 2\n"));
    EXPECT_EQ(Open<PartyKitchenWindow>(), nullptr);

    const std::filesystem::path bubbles = std::filesystem::temp_directory_path() / "farm_party_bubbles.png";
    ASSERT_TRUE(Play(*host, view, "wait-ui PartyGuestBubbleSmall/button\nwait 1\nscreenshot " + bubbles.string()
            + "\ntap-ui PartyGuestBubbleSmall/button\nwait-ui PartyGuestBubbleBig/button\nwait 1\n"
            + "tap-ui PartyGuestBubbleBig/button\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Heard({"story_action_subtask_end"}).empty(); }))
        << "the big bubble's button hands the goods over";
    EXPECT_TRUE(std::filesystem::exists(kitchen));
    EXPECT_TRUE(std::filesystem::exists(bubbles));
}

// The golden tools the kitchen sells come once: the payment's answer brings
// them, and the client's count stays the server's.
TEST_F(PartyScriptTest, TheKitchensGoldenToolsBoughtFromItsOfferAreCountedOnce)
{
    const Screen screen = LoadAt({1280, 720});
    engine::EngineHost& host = *screen.Host;
    GameInputScriptView view;
    ASSERT_TRUE(AcceptTheInvitation(host, view));
    const auto party = OffersController::GetStoryOfferParty();
    ASSERT_NE(party, nullptr);
    int held = -1;
    const auto position = party->GetPositionByType(GuestTask::Food, held);
    ASSERT_NE(position, nullptr);
    const auto tools = position->BuyItem();
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(held, 0) << "the sample's player has no golden tools yet";

    const std::string offer = "PartyBuyPremiumPersonalWindow/Content/Panel/";
    ASSERT_TRUE(Play(host, view, "wait 3\ntap-cell 4 4\nwait 2\ntap-ui PartyKitchenWindow/Content/Panel/premiumPanel/premiumBtn\n"
            "wait-ui " + offer + "btn\nwait 1\ntap-ui " + offer + "btn\nwait-ui YouGotItemsWindow\nwait 1\n"));
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const std::string id = std::to_string(tools->Id);
    ASSERT_EQ(record["items"].value(id, -1), position->Count) << "the server credits the tools once";
    EXPECT_EQ(Game::User->Items->GetCount(tools->Id, false, 1), position->Count);
}

// The pass building's window sells the premium pass: the server keeps it bought.
TEST_F(PartyScriptTest, ThePremiumPassBoughtFromThePassWindowIsKeptByTheServer)
{
    const Screen screen = LoadAt({1280, 720});
    engine::EngineHost& host = *screen.Host;
    GameInputScriptView view;
    ASSERT_TRUE(AcceptTheInvitation(host, view));
    const std::string offer = "PartyBuyPremiumPassWindow/Content/Panel/btn";
    ASSERT_TRUE(Play(host, view, "wait 3\npinch 640 360 500 250 0.5\nwait 1\ntap-cell 3 11\nwait 2\n"
            "tap-ui PartyPremiumPassWindow/Content/Panel/buyPremiumBtn\nwait-ui " + offer + "\nwait 1\ntap-ui " + offer
            + "\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("payment").empty(); }));
    const auto party = OffersController::GetStoryOfferParty();
    ASSERT_NE(party, nullptr);
    EXPECT_TRUE(party->IsPremiumBuyed);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_TRUE(record["story_actions"][std::to_string(PARTY)].value("prm", false)) << "the paid pass is the player's";
}

// Left alone, the end timer counts the extra time down, then closes and hands
// over to the end chain, whose first window is the room's reward.
TEST_F(PartyScriptTest, TheEndTimerLeftAloneClosesAtTheEndAndTheRoomRewardFollows)
{
    const Screen screen = LoadAt({1280, 720});
    engine::EngineHost& host = *screen.Host;
    GameInputScriptView view;
    ASSERT_TRUE(AcceptTheInvitation(host, view));
    const std::string uid = FarmScriptRun::SavedRecord(_server)["info"].value("uid", "");
    const std::int64_t now = WallSecondsNow();
    const auto moved = devserver_wire::Post(_server.HttpPort(), "/devserver/party_times",
        devserver_wire::Json{{"uid", uid}, {"tm", now - 5}, {"ctm", now + 6}}.dump());
    ASSERT_EQ(moved.Status, 200u) << moved.Body;
    ASSERT_TRUE(RunUntil([] { return !OnIsland() && Open<PartyEndTimerWindow>() != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Open<PartyEndTimerWindow>() == nullptr; })) << "the timer closes at its end";
    ASSERT_TRUE(RunUntil([] { return TopWindow() == "PartyRoomRewardWindow"; })) << "now on top: " << TopWindow();
}

TEST_F(PartyScriptTest, OnTheIslandThePassGivesARewardAndTheStorageClearsAGood)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(AcceptTheInvitation(*host, view));

    const std::filesystem::path pass = std::filesystem::temp_directory_path() / "farm_party_pass.png";
    const std::string line = "PartyPremiumPassWindow/Content/Panel/scrollViewAdvanced/scrollContent/PartyPassLineRow/container/"
                             "PartyPremiumPassElementGroup/normalElement/button";
    ASSERT_TRUE(Play(*host, view,
        "wait 3\nwait-ui rightBottomButtons/battlePassBtn\ntap-ui rightBottomButtons/battlePassBtn\nwait-ui " + line + "\nwait 1\nscreenshot "
            + pass.string() + "\ntap-ui " + line + "\nwait 1\ntap-ui PartyPremiumPassWindow/Content/Panel/closeButton\nwait 1\n"));
    EXPECT_TRUE(std::filesystem::exists(pass));
    const std::filesystem::path leaders = std::filesystem::temp_directory_path() / "farm_party_leaders.png";
    ASSERT_TRUE(Play(*host, view, "wait-ui leftBottomButtons/leadersBtn\ntap-ui leftBottomButtons/leadersBtn\nwait 2\nscreenshot " + leaders.string()
            + "\nkey Escape\nwait 1\n"));
    EXPECT_TRUE(std::filesystem::exists(leaders));

    const std::string slot = "PartyStorageWindow/Content/Panel/scrollViewAdvanced/scrollContent/PartyStorageSlotRow/container/"
                             "StorageSlotView";
    ASSERT_TRUE(Play(*host, view, "pinch 640 360 500 250 0.5\nwait 1\ntap-cell 12 12\nwait-ui " + slot + "\nwait 1\ntap-ui " + slot
            + "\nwait-ui PartyStorageWindow/Content/Panel/sellPanel/apply\ntap-ui PartyStorageWindow/Content/Panel/sellPanel/apply\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Heard({"story_action_clear_store"}).empty(); }));
    const std::vector<engine::json::Value> taken = Sent("story_action_battlepass");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken.front().value("tid", -1), 0) << "the first line's free reward";
    const std::vector<engine::json::Value> cleared = Sent("story_action_clear_store");
    ASSERT_EQ(cleared.size(), 1u);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("1760", -1), 2) << "one poke bowl cleared";
    EXPECT_EQ(record["items"].value("1", -1), 1500 + 100 + 2) << "the pass's coins and the clear price";
}

// The room group of the player's place sells a box with a building inside:
// the window shows both under the first cup, and its button brings the box's
// items home and the building to the store.
class PartyRoomRewardBoxScriptTest : public ScreenScriptFixture {
protected:
    PartyRoomRewardBoxScriptTest() : ScreenScriptFixture("party_room_box", "party-room-reward-box") {}
};

TEST_F(PartyRoomRewardBoxScriptTest, TheBoxAndItsBuildingAreShownUnderTheFirstCupAndBothAreGiven)
{
    const Screen screen = LoadAt({1024, 768});
    GameInputScriptView view;
    const std::string shot = (std::filesystem::temp_directory_path() / "party_room_reward_box.png").string();
    ASSERT_TRUE(Play(*screen.Host, view,
        hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait-ui PartyRoomRewardWindow/Content/Panel/container/okButton\n"
            "wait 1\nscreenshot " + shot + "\n"));
    const auto* window = Open<PartyRoomRewardWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cupPosition, 1);
    ASSERT_NE(window->entity, nullptr);
    EXPECT_EQ(window->entity->Id, 400);
    ASSERT_EQ(window->place, 3);
    const auto cup = window->cupImage->GetSprite();
    ASSERT_TRUE(cup.has_value());
    const auto tile = engine::SpriteStandIn::FromPath(cup->PicturePath);
    ASSERT_TRUE(tile.has_value()) << cup->PicturePath;
    EXPECT_EQ(tile->Label, Utils::Localize("pvp_place", {"3"})) << "the cup's tile names the place the text gives";
    const engine::json::Value before = FarmScriptRun::SavedRecord(_server);
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui PartyRoomRewardWindow/Content/Panel/container/okButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("story_action_room_reward").empty(); }));
    const engine::json::Value after = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(after["items"].value("2", 0) - before["items"].value("2", 0), 5) << "the box's crystals";
    EXPECT_EQ(after["store"].value("400", 0) - before["store"].value("400", 0), 1) << "the boxed bench is in the store";
}

} // namespace
