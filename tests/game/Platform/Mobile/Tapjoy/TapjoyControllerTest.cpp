// The offer wall's controller over the advert SDK stand-in: settings keyed by
// the SDK key, the placements serving items, and the conversion of offer-wall
// items that waits for every window to close.

#include "game/Static/CatalogueFixture.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"
#include "Platform/Mobile/Tapjoy/TapjoyController.h"
#include "Platform/Mobile/Tapjoy/TapjoySettings.h"
#include "Static/Items/Items.h"
#include "UI/Screens/InfoScreen.h"
#include "User/UserItems.h"

#include "UI/ServerWindowsController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using Json = engine::json::Value;

constexpr int COINS = 1;
constexpr int WALL_COINS = 5;
constexpr int WALL_ENERGY = 6;

class TapjoyControllerTest : public test::AdvertFixture {
protected:
    TapjoyControllerTest() : test::AdvertFixture(nullptr, true)
    {
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json",
            R"({"items": {"1": {"id": 1, "#id": "Money2"}, "5": {"id": 5, "#id": "wall_coins", "tapjoy": 1},
                "6": {"id": 6, "#id": "wall_energy", "tapjoy": 1}, "7": {"id": 7, "#id": "Wheat"}}})"}}));
        Game::User->Items = std::make_shared<UserItems>();
        const std::map<int, int> counts{{COINS, 10}};
        Game::User->Items->Update(&counts, 1);
        UseNetwork();
        // Only this test's controller listens to the offer wall.
        TapjoyController::SetInstance(nullptr);
        // The server's window queue has run, as at the end of loading.
        if (Game::ServerWindowsController != nullptr) {
            Game::ServerWindowsController->CheckQueue(true).Done();
        }
        // Made once the catalogue and the inventory are there; the game loads later.
        Game::IsLoaded.SetValue(false);
        Controller = std::make_unique<TapjoyController>();
    }

    static TapjoySettings WithKey(const std::string& key, std::vector<TapjoyPlacementData> placements = {})
    {
        return TapjoySettings{key, true, std::move(placements)};
    }
    static const Item& ItemOf(int id) { return *Game::Static->Items->Get(id); }
    static void Give(int id, int count) { Game::User->Items->AddItems(ItemOf(id), count, 1); }
    static FakeAdvertSdk& Sdk() { return FakeAdvertSdk::Instance(); }
    int Converts() const { return static_cast<int>(std::count_if(Queued.begin(), Queued.end(),
        [](const std::string& text) { return text.find("[tapjoy]") != std::string::npos; })); }

    std::unique_ptr<TapjoyController> Controller;
};

} // namespace

TEST_F(TapjoyControllerTest, TheSameKeyChangesNothingAndAnEmptyKeyDropsThePlacements)
{
    Controller->Update(WithKey("key-1", {{"coins_wall", WALL_COINS}}));
    ASSERT_EQ(Controller->Placements.size(), 1u);
    const auto connects = Sdk().CallsOf("tapjoy", "connect");
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].Arguments, (Json{{"sdk_key", "key-1"}, {"flags", {{"TJC_OPTION_ENABLE_LOGGING", true}}}}));

    Controller->Update(WithKey("key-1", {{"coins_wall", WALL_COINS}, {"energy_wall", WALL_ENERGY}}));
    EXPECT_EQ(Controller->Placements.size(), 1u) << "the same key, even with another list";
    EXPECT_EQ(Sdk().CallsOf("tapjoy", "connect").size(), 1u);

    Controller->Update(WithKey(""));
    EXPECT_TRUE(Controller->Placements.empty());
    EXPECT_FALSE(Controller->IsPlacementReady(ItemOf(WALL_COINS))) << "no placement";

    Controller->Update(WithKey("key-2", {{"coins_wall", WALL_COINS}}));
    EXPECT_EQ(Controller->Placements.size(), 1u);
    EXPECT_EQ(Sdk().CallsOf("tapjoy", "connect").size(), 2u);
}

TEST_F(TapjoyControllerTest, TheFirstPlacementOfAnItemServesItAndOnlyReadyContentShows)
{
    Controller->Update(WithKey("key-1", {{"first", WALL_COINS}, {"second", WALL_COINS}}));
    ASSERT_NE(Controller->GetPlacementByItem(ItemOf(WALL_COINS)), nullptr);
    EXPECT_EQ(Controller->GetPlacementByItem(ItemOf(WALL_COINS))->Placement, "first");
    EXPECT_EQ(Controller->GetPlacementByItem(ItemOf(WALL_ENERGY)), nullptr);

    Sdk().Emit("tapjoy", "connect_success");
    EXPECT_EQ(Sdk().CallsOf("tapjoy", "request_content").size(), 2u);
    ASSERT_EQ(Sdk().CallsOf("tapjoy", "set_user_id").size(), 1u);
    EXPECT_EQ(Sdk().CallsOf("tapjoy", "set_user_id")[0].Arguments, "me");

    Controller->ShowPlacement(ItemOf(WALL_COINS));
    EXPECT_TRUE(Sdk().CallsOf("tapjoy", "show_content").empty()) << "no content ready";
    EXPECT_FALSE(WasQueued("fllogs"));

    Sdk().SetAnswer("tapjoy", "is_content_ready:first", true);
    EXPECT_TRUE(Controller->IsPlacementReady(ItemOf(WALL_COINS)));
    Controller->ShowPlacement(ItemOf(WALL_COINS));
    ASSERT_EQ(Sdk().CallsOf("tapjoy", "show_content").size(), 1u);
    EXPECT_EQ(Sdk().CallsOf("tapjoy", "show_content")[0].Arguments, "first");
    EXPECT_TRUE(WasQueued("fllogs"));

    Sdk().Emit("tapjoy", "content_shown", Json("first"));
    EXPECT_EQ(Sdk().CallsOf("tapjoy", "request_content").back().Arguments, "first") << "new content asked at once";
}

TEST_F(TapjoyControllerTest, AnOfferWallItemIsConvertedOnlyOnceEveryWindowHasClosed)
{
    Game::IsLoaded.SetValue(true);
    Frames(2);
    EXPECT_EQ(Converts(), 0) << "nothing held";

    InfoScreen* window = InfoScreen::OfNoLocalize("title", "text", true, false, false);
    ASSERT_NE(window, nullptr);
    Frames(2);
    Give(WALL_COINS, 2);
    Give(WALL_ENERGY, 1);
    Frames(3);
    EXPECT_EQ(Converts(), 0) << "a window is open";

    window->Close();
    Frames(5);
    EXPECT_EQ(Converts(), 1) << "one kind at a time, the next after the answer";
}

// At the end of loading both the load's own check and the item watch's first
// look find the held pieces, and nothing covers the screen: one piece goes
// to the server, and the next only after its answer.
TEST_F(TapjoyControllerTest, PiecesHeldAtLoadingAreConvertedOneCommandAtATime)
{
    Give(WALL_COINS, 2);
    Game::IsLoaded.SetValue(true);
    Controller->CheckConvert();
    Give(WALL_COINS, -1); // a count change while the command is on its way
    Frames(3);
    EXPECT_EQ(Converts(), 1);
}

