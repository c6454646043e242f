// The sample Hawaii party played by an input script against the development
// server. The invitation scenario's player has not started the party's
// island yet, so once the party's files have come and the game has loaded,
// the invitation opens by itself; closed, it opens again from the party's
// icon, and accepting it takes the player to the party island. When the
// server moves the party's timers past their ends, the island sends the
// player home to the end timer; the icon then runs the end chain, each of its
// windows closed by a tap, and the storage is cleared before the party ends.

#include "integration/PartyIslandScriptFixture.h"

#include "integration/DevServerFixture.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/MapLoaderView.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/PartyEndTimerWindow.h"
#include "UI/Screens/Party/PartyInviteWindow.h"
#include "UI/Screens/Party/PartyKitchenWindow.h"
#include "UI/Screens/Party/PartyLeaderboardWindow.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionElement.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionHeader.h"
#include "UI/Screens/Party/PartyRoomRewardWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/GuestTask.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/render/EngineHost.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

class PartyScriptTest : public PartyIslandScriptFixture {
protected:
    static constexpr int PARTY = 1551;

    PartyScriptTest() : PartyIslandScriptFixture("party", "party-invite") {}

    static std::string TopWindow()
    {
        WindowsController* windows = Game::Windows();
        const auto open = windows != nullptr ? windows->OpenWindows() : std::vector<AbstractWindow*>{};
        return open.empty() ? std::string() : open.back()->ClassName();
    }
    // The game loaded at that size; the invitation opens by itself, and its
    // button takes the player to the island.
    void AcceptTheInvitationAt(ScreenSize size)
    {
        _screen = LoadAt(size);
        ASSERT_TRUE(RunUntil([] { return Open<PartyInviteWindow>() != nullptr; })) << "the invitation did not open";
        ASSERT_TRUE(Play("wait 1\ntap-ui PartyInviteWindow/Content/Panel/goToButton\nwait 2\n"));
        ASSERT_TRUE(RunUntil([] { return OnIsland(); })) << "the island did not load";
    }
    static constexpr const char* STORAGE_SLOT =
        "PartyStorageWindow/Content/Panel/scrollViewAdvanced/scrollContent/PartyStorageSlotRow/container/StorageSlotView";
    // Script lines that zoom out on the island and tap its barn until its storage window shows the element.
    static std::string OpenTheBarn(const std::string& shown)
    {
        return "pinch 640 360 500 250 0.5\nwait 1\ntap-cell 12 12\nwait-ui " + shown + "\nwait 1\n";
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
    _screen = LoadAt({1280, 960});

    ASSERT_TRUE(RunUntil([] { return Open<PartyInviteWindow>() != nullptr; })) << "the invitation opens by itself";
    ASSERT_TRUE(Play("wait 1\ntap-ui PartyInviteWindow/Content/Panel/closeButton\nwait 1\n"));
    ASSERT_EQ(Open<PartyInviteWindow>(), nullptr);
    ASSERT_TRUE(Play(
        hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait-ui PartyInviteWindow/Content/Panel/goToButton\nwait 1\n"
            + "tap-ui PartyInviteWindow/Content/Panel/goToButton\nwait 2\n"));
    ASSERT_TRUE(RunUntil([] { return OnIsland() && !MapLoaderView::IsVisible().Value(); }))
        << "accepting goes to the party island, shown once the loading curtain opens";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "e172r_party.png";
    ASSERT_TRUE(Play("wait 3\nscreenshot " + shot.string() + "\n"));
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
    ASSERT_TRUE(Play("tap-ui PartyEndTimerWindow/Content/Panel/closeButton\nwait 1\n"));
    const auto party = OffersController::GetStoryOfferParty();
    ASSERT_NE(party, nullptr) << "an ended party is still the running one";
    ASSERT_TRUE(RunUntil([&party] { return party->NeedEnd(); })) << "both timers run out";

    ASSERT_TRUE(Play(hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 2\n"));
    // Each window of the end chain reads whole (the host's goodbye by the
    // host's name, though the sample has no portrait of her), then goes by its
    // close button, in turn.
    const std::vector<std::pair<std::string, std::string>> chain = {
        {"PartyRoomRewardWindow", "PartyRoomRewardWindow/Content/Panel/container/closeButton"},
        {"PartyGlobalRatingRewardWindow", "PartyGlobalRatingRewardWindow/Content/Panel/closeButton"},
        {"PartyBuyPremiumPassWindow", "PartyBuyPremiumPassWindow/Content/Panel/closeButton"},
        {"YouGotItemsWindow", "YouGotItemsWindow/Content/Panel/getRwdBtn"},
        {"StoryEndDialogWindow", "StoryEndDialogWindow/Content/btnClose"},
    };
    for (const auto& [window, close] : chain) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(RunUntil([&window] { return TopWindow() == window; })) << "now on top: " << TopWindow();
        ASSERT_TRUE(Play("wait 1\ncheck-window " + window + "\ntap-ui " + close + "\nwait 1\n"));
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
    ASSERT_NO_FATAL_FAILURE(AcceptTheInvitationAt({1280, 720}));

    const std::filesystem::path kitchen = std::filesystem::temp_directory_path() / "farm_party_kitchen.png";
    ASSERT_TRUE(Play("wait 3\ntap-cell 4 4\nwait 2\nscreenshot " + kitchen.string() + "\n"));
    ASSERT_NE(Open<PartyKitchenWindow>(), nullptr) << "a tap on the kitchen opens it";
    const std::string panel = "PartyKitchenWindow/Content/Panel/";
    ASSERT_TRUE(Play("tap-ui " + panel + "cookBtn\nwait 3\ntap-ui " + panel + "takeDishBtn\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("itembuy").empty(); }));
    const std::vector<engine::json::Value> bought = Sent("itembuy");
    ASSERT_EQ(bought.size(), 1u) << "one cooking, paid with its ingredients";
    EXPECT_EQ(bought.front()["buys"][0].value("id", 0), 1581) << bought.front().dump();
    ASSERT_TRUE(Play("tap-ui " + panel + "closeButton\nwait 2\n"));
    EXPECT_EQ(Open<PartyKitchenWindow>(), nullptr);

    const std::filesystem::path bubbles = std::filesystem::temp_directory_path() / "farm_party_bubbles.png";
    ASSERT_TRUE(Play("wait-ui PartyGuestBubbleSmall/button\nwait 1\nscreenshot " + bubbles.string()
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
    ASSERT_NO_FATAL_FAILURE(AcceptTheInvitationAt({1280, 720}));
    const auto party = OffersController::GetStoryOfferParty();
    ASSERT_NE(party, nullptr);
    int held = -1;
    const auto position = party->GetPositionByType(GuestTask::Food, held);
    ASSERT_NE(position, nullptr);
    const auto tools = position->BuyItem();
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(held, 0) << "the sample's player has no golden tools yet";

    const std::string offer = "PartyBuyPremiumPersonalWindow/Content/Panel/";
    ASSERT_TRUE(Play("wait 3\ntap-cell 4 4\nwait 2\ntap-ui PartyKitchenWindow/Content/Panel/premiumPanel/premiumBtn\n"
            "wait-ui " + offer + "btn\nwait 1\ntap-ui " + offer + "btn\nwait-ui YouGotItemsWindow\nwait 1\n"));
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const std::string id = std::to_string(tools->Id);
    ASSERT_EQ(record["items"].value(id, -1), position->Count) << "the server credits the tools once";
    EXPECT_EQ(Game::User->Items->GetCount(tools->Id, false, 1), position->Count);
}

// The pass building's window sells the premium pass: the server keeps it bought.
TEST_F(PartyScriptTest, ThePremiumPassBoughtFromThePassWindowIsKeptByTheServer)
{
    ASSERT_NO_FATAL_FAILURE(AcceptTheInvitationAt({1280, 720}));
    const std::string offer = "PartyBuyPremiumPassWindow/Content/Panel/btn";
    ASSERT_TRUE(Play("wait 3\npinch 640 360 500 250 0.5\nwait 1\ntap-cell 3 11\nwait 2\n"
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
    ASSERT_NO_FATAL_FAILURE(AcceptTheInvitationAt({1280, 720}));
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
    ASSERT_NO_FATAL_FAILURE(AcceptTheInvitationAt({1280, 720}));

    const std::filesystem::path pass = std::filesystem::temp_directory_path() / "farm_party_pass.png";
    const std::string line = "PartyPremiumPassWindow/Content/Panel/scrollViewAdvanced/scrollContent/PartyPassLineRow/container/"
                             "PartyPremiumPassElementGroup/normalElement/button";
    ASSERT_TRUE(Play(
        "wait 3\nwait-ui rightBottomButtons/battlePassBtn\ntap-ui rightBottomButtons/battlePassBtn\nwait-ui " + line + "\nwait 1\nscreenshot "
            + pass.string() + "\ntap-ui " + line + "\nwait 1\ntap-ui PartyPremiumPassWindow/Content/Panel/closeButton\nwait 1\n"));
    EXPECT_TRUE(std::filesystem::exists(pass));
    const std::filesystem::path leaders = std::filesystem::temp_directory_path() / "farm_party_leaders.png";
    ASSERT_TRUE(Play("wait-ui leftBottomButtons/leadersBtn\ntap-ui leftBottomButtons/leadersBtn\nwait 2\nscreenshot " + leaders.string()
            + "\nkey Escape\nwait 1\n"));
    EXPECT_TRUE(std::filesystem::exists(leaders));

    const std::string slot = STORAGE_SLOT;
    ASSERT_TRUE(Play(OpenTheBarn(slot) + "tap-ui " + slot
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

// The barn's storage window: a slot chosen, its count raised with plus, the
// panel read whole at the smaller screen, and the chosen count cleared for
// twice the clear price.
TEST_F(PartyScriptTest, TheStoragesPlusRaisesTheCountClearedAndItsPrice)
{
    ASSERT_NO_FATAL_FAILURE(AcceptTheInvitationAt({1024, 768}));

    const std::string panel = "PartyStorageWindow/Content/Panel/sellPanel/";
    const std::string slot = STORAGE_SLOT;
    ASSERT_TRUE(Play(OpenTheBarn(slot) + "tap-ui " + slot + "\nwait-ui " + panel + "plusButton\ntap-ui " + panel + "plusButton\nwait 1\ncheck-window PartyStorageWindow\nwait-text " + panel
            + "apply " + Utils::Localize("send_pers_order") + "\ntap-ui " + panel + "apply\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Heard({"story_action_clear_store"}).empty(); }));
    const std::vector<engine::json::Value> cleared = Sent("story_action_clear_store");
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared.front()["items"].value("1760", -1), 2) << "plus chose two poke bowls";
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("1760", -1), 1);
    EXPECT_EQ(record["items"].value("1", -1), 1500 + 2 * 2) << "two clear prices";
}

// The barn's storage climbs to its top level: the first level is paid from the
// player's coins on one tap; the next lacks party coupons, whose help tells
// where they come from, so its button sells them for crystals on a second tap
// and then upgrades.
TEST_F(PartyScriptTest, TheStorageUpgradesOnOneTapAndBuysWhatTheTopLevelLacksOnTwo)
{
    ASSERT_NO_FATAL_FAILURE(AcceptTheInvitationAt({1280, 720}));

    const std::string open = "PartyStorageWindow/Content/Panel/rightPanel/upgradeBtn";
    const std::string upgrade = "PartyStorageUpgradeWindow/Content/Panel/upgradeButton";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm_party_storage_buy.png";
    ASSERT_TRUE(Play(OpenTheBarn(open) + "tap-ui " + open + "\nwait-ui "
            + upgrade + "\nwait 1\ntap-ui " + upgrade + "\nwait 1\ntap-ui " + open + "\nwait-ui " + upgrade + "\nwait 1\nwait-text " + upgrade
            + " " + Utils::Localize("buy_for", {"5"}) + "\ncheck-window PartyStorageUpgradeWindow\nscreenshot " + shot.string()
            + "\ntap-ui PartyStorageUpgradeWindow/Content/Panel/helpButton\nwait-text StorageUpgradeHelpWindow/Content/Panel/bubbleCanvasGroup/desc "
            + Utils::Localize("item_where_90") + "\nwait 1\ntap-ui StorageUpgradeHelpWindow/Content/Panel/okBtn\nwait 1\ntap-ui " + upgrade
            + "\nwait 0.5\n"));
    ASSERT_TRUE(Sent("itembuy").empty()) << "the first tap only asks for a second";
    ASSERT_TRUE(Play("tap-ui " + upgrade + "\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Heard({"story_action_upd_store"}).size() == 2; }));
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["story_actions"][std::to_string(PARTY)].value("store_level", -1), 3);
    EXPECT_EQ(record["items"].value("90", -1), 0) << "the bought coupons paid the top level";
    EXPECT_EQ(record["items"].value("2", -1), 25 - 5) << "five coupons for a crystal each";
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

// The room as the player saw it last time put the player first: the board
// opens in that order, tells the server it has been seen, and slides each row
// to the room's order now; the first prize's chest stands on its header.
class PartyLeaderboardMovesScriptTest : public ScreenScriptFixture {
protected:
    PartyLeaderboardMovesScriptTest() : ScreenScriptFixture("party_leaders", "party-leaderboard-moves") {}

    // Script lines that take the player to the island and open the board with its Leaders button.
    static std::string OpenTheBoard()
    {
        return hud_offers::TapIcon("panelLeft", "OfferIconParty")
            + "wait 3\nwait-loaded\nwait-ui leftBottomButtons/leadersBtn\nwait 1\ntap-ui leftBottomButtons/leadersBtn\n";
    }
    // A script line that waits until the row in that slot names the player.
    static std::string UntilSlotNames(int slot, const std::string& name)
    {
        return "wait-text pos_" + std::to_string(slot) + "/PartyLeaderboardPosition/_userNameTextField " + name + "\n";
    }
};

TEST_F(PartyLeaderboardMovesScriptTest, RowsOpenWhereTheyWereLastSeenAndSlideToTheRoomsOrder)
{
    const Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        OpenTheBoard() + UntilSlotNames(0, "Robin") + UntilSlotNames(2, "Kai") + UntilSlotNames(0, "Kai") + UntilSlotNames(1, "Lani")
            + UntilSlotNames(2, "Robin") + UntilSlotNames(3, "Noa") + "wait 0.5\ncheck-window PartyLeaderboardWindow\n"));
    const auto* window = Open<PartyLeaderboardWindow>();
    ASSERT_NE(window, nullptr);
    const auto headers = window->GetGameObject().GetComponentsInChildren<PartyLeaderboardPositionHeader>();
    ASSERT_EQ(headers.size(), 3u);
    ASSERT_TRUE(headers.front()->_rewardImage->GetGameObject().ActiveInHierarchy());
    const auto chest = headers.front()->_rewardImage->GetSprite();
    ASSERT_TRUE(chest.has_value());
    const auto tile = engine::SpriteStandIn::FromPath(chest->PicturePath);
    ASSERT_TRUE(tile.has_value()) << chest->PicturePath;
    EXPECT_EQ(tile->Name, Utils::Localize("item_1890")) << "the first prize's chest";
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("story_action_room_save_progress").empty(); }));
    const std::vector<engine::json::Value> saved = Sent("story_action_room_save_progress");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front().value("aid", -1), 1551);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const std::string uid = record["info"].value("uid", "");
    EXPECT_EQ(record["story_actions"]["1551"]["room_progress"][uid].value("progress", -1), 6) << "the standing seen now is kept";

    // The world top asks each of its tabs afresh.
    ASSERT_TRUE(Play(*screen.Host, view,
        "tap-ui PartyLeaderboardWindow/Content/Panel/_globalRatingButton\nwait-ui _rightButton\nwait 1\ntap-ui _rightButton\nwait 1\n"
        "wait-ui _rightButton\ntap-ui _rightButton\nwait 1\nwait-ui _leftButton\ncheck-window PartyLeaderboardWindow\n"));
    std::vector<int> kinds;
    for (const engine::json::Value& asked : Sent("story_action_rating")) {
        kinds.push_back(asked.value("type", 0));
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3})) << "all players, the community, friends";
}

// While the board is open the room's channel says Noa has passed everyone and
// three newcomers have joined: their rows are added below the others, every
// row slides to its new place, and the longer board scrolls inside its view.
TEST_F(PartyLeaderboardMovesScriptTest, APushedStandingSlidesTheOpenBoardAndNewcomersJoinBelow)
{
    const Screen screen = LoadAt({1024, 768});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, OpenTheBoard() + UntilSlotNames(3, "Noa") + "wait 0.5\n"));
    const devserver_wire::Json change{{"global", {{"sa_room", {{"1551", {{"plrs",
        {{"9042", {{"progress", 20}, {"progress_tm", 1798600000}}},
            {"9050", {{"fn", "Mele"}, {"level", 7}, {"avatar", ""}, {"progress", 10}, {"progress_tm", 1798550000}}},
            {"9051", {{"fn", "Keoni"}, {"level", 5}, {"avatar", ""}, {"progress", 2}, {"progress_tm", 1798550000}}},
            {"9052", {{"fn", "Pua"}, {"level", 4}, {"avatar", ""}, {"progress", 1}, {"progress_tm", 1798550000}}}}}}}}}}}};
    const auto pushed = devserver_wire::Post(_server.HttpPort(), "/devserver/push",
        devserver_wire::Json{{"channel", "sa_room:dev_party_1"}, {"payload", change}}.dump());
    ASSERT_EQ(pushed.Status, 200u) << pushed.Body;
    ASSERT_TRUE(Play(*screen.Host, view,
        UntilSlotNames(4, "Robin") + UntilSlotNames(0, "Noa") + UntilSlotNames(1, "Kai") + UntilSlotNames(2, "Mele")
            + UntilSlotNames(3, "Lani") + UntilSlotNames(6, "Pua") + "wait 0.5\ncheck-window PartyLeaderboardWindow\nscreenshot "
            + (std::filesystem::temp_directory_path() / "party_leaders_pushed.png").string() + "\n"));
    const auto* window = Open<PartyLeaderboardWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->PositionElements().size(), 7u) << "a slot for each newcomer, none taken away";
    // The rows past the board's view scroll into it.
    ASSERT_TRUE(Play(*screen.Host, view, "drag 512 520 512 260 0.5\nwait 1\ncheck-window PartyLeaderboardWindow\nscreenshot "
            + (std::filesystem::temp_directory_path() / "party_leaders_scrolled.png").string() + "\n"));
    const auto bottomOf = [](const engine::GameObject& node) {
        const auto corners = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(node)).WorldCorners();
        return std::min_element(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.y < b.y; })->y;
    };
    EXPECT_GE(bottomOf(window->PositionElements().back()->GetGameObject()) + 1, bottomOf(*window->_roomRatingViewObject))
        << "the last row stands inside the board's view";
}

} // namespace
