// The neighbour tutorial: she stands on the player's farm with her alarm; her
// farm's visits arm one market-screen listener; the market screen closed with
// her stall empty (or no stall at all) ends it, and its end or a drop by the
// controller leaves no listener behind; the development server's neighbour
// "fake" has the farm and the stall she shows.

#include "game/Tutors/FeatureTutorFixture.h"

#include "Map/MapLoader.h"
#include "Map/MapObjects/MapObjectMarket.h"
#include "Map/MapObjects/MapObjectTutorPers.h"
#include "Tutors/TutorAlice.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "UI/Screens/Market/MarketScreen.h"
#include "User/AllUsers.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The fixture lists a neighbour under UserData::FAKE_FRIEND_UID, and the tests change her stall
// between selling, sold out and absent. Control runs from the controller, which starts the
// tutorial, through RunAliceFarmPart, which adds the window listener, to the closing of a market
// screen, on which the tutorial judges her stall. Listener counts taken before the start show
// whether something is left behind. The alarm is switched on in the settings handed to the base
// fixture, so it holds before a test body starts the tutorial.
Settings AliceAlarmOn()
{
    Settings settings;
    settings.ALISA_ALARM_DISABLED = false;
    return settings;
}

class TutorAliceTest : public FeatureTutorFixture {
protected:
    TutorAliceTest() : FeatureTutorFixture(AliceAlarmOn())
    {
        Game::AllUsers = std::make_shared<AllUsers>();
        Neighbour = std::make_shared<UserData>();
        // The list and the fixture share this object, so a stall given through Neighbour is the
        // one the tutorial finds by the uid.
        Game::AllUsers->All[std::string(UserData::FAKE_FRIEND_UID)] = Neighbour;
    }
    // The user list is global, so it is dropped here to keep this neighbour out of later tests.
    ~TutorAliceTest() override { Game::AllUsers.reset(); }

    // The neighbour's stall with one slot selling or not.
    void GiveStall(bool selling)
    {
        // Each call replaces the whole stall, so slots from an earlier call do not pile up.
        Neighbour->Market = std::make_shared<UserMarket>(*Neighbour);
        auto slot = std::make_shared<UserMarketSlot>(1, *Neighbour->Market);
        if (selling) {
            // The item count is what makes a slot sell. Without it the stall still has one slot,
            // yet counts as empty.
            slot->ItemCount = ItemCount(4, 1);
        }
        Neighbour->Market->Slots.push_back(slot);
    }
    // Has to return void because of the ASSERT, which leaves only this helper and not the calling
    // test. The frames let the close finish before the caller looks at the result.
    void CloseMarketScreen()
    {
        auto* market = Windows->ScreenChange<MarketScreen>();
        ASSERT_NE(market, nullptr);
        market->Close();
        Frames(30);
    }
    // Null once the tutorial has ended or been dropped, so fetch it again after a market close
    // instead of keeping the pointer.
    TutorAlice* Running() const { return Tutor->GetTutor<TutorAlice>(); }

    std::shared_ptr<UserData> Neighbour;
};

TEST_F(TutorAliceTest, AnEmptyOrMissingStallCountsAsEmpty)
{
    EXPECT_TRUE(TutorAlice::IsAliceMarketEmpty()) << "no stall";
    GiveStall(false);
    EXPECT_TRUE(TutorAlice::IsAliceMarketEmpty());
    GiveStall(true);
    EXPECT_FALSE(TutorAlice::IsAliceMarketEmpty());
    // The fixture still holds her and her selling stall, so the answer turns to empty only because
    // the lookup goes through the list.
    Game::AllUsers->All.clear();
    EXPECT_TRUE(TutorAlice::IsAliceMarketEmpty()) << "no neighbour";
}

TEST_F(TutorAliceTest, SheWaitsOnTheFarmAndTheMarketClosedWithAnEmptyStallEndsIt)
{
    ShowFarm();
    // Both counts are taken before the start, since other parts of the game may listen to the same
    // events. The test compares with these numbers, not with zero.
    const std::size_t closedListeners = Windows->WindowClosedEvent.Count();
    const std::size_t loadListeners = Game::MapLoader->MapLoadedEvent.Count();
    Tutor->AddTutorAndStart(std::make_shared<TutorAlice>());
    ASSERT_NE(Running(), nullptr);
    MapObjectTutorPers* alice = Running()->Alice();
    ASSERT_NE(alice, nullptr);
    EXPECT_EQ(alice->Position(), MapObjectTutorPers::POSITION);
    EXPECT_EQ(Home()->Alice.Get(), nullptr) << "the tutorial's neighbour is its own";

    // Two calls stand for two visits, and the count may rise by one only.
    Running()->RunAliceFarmPart(*alice);
    Running()->RunAliceFarmPart(*alice);
    EXPECT_EQ(Windows->WindowClosedEvent.Count(), closedListeners + 1) << "each visit of her farm would add one";
    GiveStall(true);
    CloseMarketScreen();
    EXPECT_NE(Running(), nullptr) << "her stall still sells";

    // The slot stays in the stall and only its goods go, as when the last item is bought.
    Neighbour->Market->Slots.front()->ItemCount.reset();
    CloseMarketScreen();
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(Flag("tutor_naighbour"), 1);
    EXPECT_EQ(Windows->WindowClosedEvent.Count(), closedListeners);
    EXPECT_EQ(Game::MapLoader->MapLoadedEvent.Count(), loadListeners);
}

// The screen that shows her stall drops it as it closes, before the tutorial hears of the close.
TEST_F(TutorAliceTest, HerStallShownAndStillSellingKeepsTheTutorialThoughTheScreenDropsIt)
{
    ShowFarm();
    Tutor->AddTutorAndStart(std::make_shared<TutorAlice>());
    ASSERT_NE(Running(), nullptr);
    Running()->RunAliceFarmPart(*Running()->Alice());
    // The order of the passes matters: the selling one must leave the tutorial running so that its
    // listener can hear the second close, which ends it.
    for (const bool selling : {true, false}) {
        // Needed in each pass, because the close in the pass before has left her without a stall.
        GiveStall(selling);
        auto* market = Windows->ScreenChange<MarketScreen>();
        ASSERT_NE(market, nullptr);
        market->CurrentUserData = Neighbour;
        market->CurrentMarket = Neighbour->Market;
        market->Close();
        Frames(30);
        // A missing stall counts as empty, so a look at it after the close would end the tutorial
        // in the selling pass too. The outcome has to rest on what the stall held before the
        // screen dropped it.
        EXPECT_EQ(Neighbour->Market, nullptr) << "the screen unloads a neighbour's stall";
        EXPECT_EQ(Running() != nullptr, selling) << (selling ? "her stall still sold" : "her stall was bought out");
    }
    EXPECT_EQ(Flag("tutor_naighbour"), 1);
}

TEST_F(TutorAliceTest, DroppedByTheControllerItLeavesNoListenerBehind)
{
    ShowFarm();
    const std::size_t closedListeners = Windows->WindowClosedEvent.Count();
    const std::size_t loadListeners = Game::MapLoader->MapLoadedEvent.Count();
    Tutor->AddTutorAndStart(std::make_shared<TutorAlice>());
    // Arms the market listener first, otherwise the drop would have no window listener to remove
    // and the check would prove nothing.
    Running()->RunAliceFarmPart(*Running()->Alice());
    Tutor->StopTutorIfItExist<TutorAlice>();
    EXPECT_EQ(Windows->WindowClosedEvent.Count(), closedListeners);
    EXPECT_EQ(Game::MapLoader->MapLoadedEvent.Count(), loadListeners) << "a reload would keep it past the controller";
}

TEST_F(TutorAliceTest, OnTheSampleNeighboursFarmSheShowsHerStallWhichStillSells)
{
    const auto neighbours = engine::json::Value::parse(test::ReadText(test::SampleCatalogueFolder().parent_path() / "neighbours.json"));
    const auto record = engine::json::FromText<ServerUser>(neighbours.at("fake").dump());
    ASSERT_TRUE(record.has_value());
    // Takes out the fixture's handmade neighbour, so the one found afterwards comes from the
    // sample record.
    Game::AllUsers->All.clear();
    const std::shared_ptr<UserData> fake = Game::AllUsers->CreateUser(&*record, true);
    ASSERT_NE(fake, nullptr);
    ShowFarm();
    Tutor->AddTutorAndStart(std::make_shared<TutorAlice>());
    ASSERT_NE(Running(), nullptr);

    // The tutorial is already running on the player's farm when the visit begins, so her farm has
    // a running tutorial to hand its figure to.
    Game::Instance()->GoToUserFarm(fake.get()).Done();
    Frames(5);
    ASSERT_NE(Home(), nullptr);
    MapObjectTutorPers* alice = Home()->Alice.Get();
    ASSERT_NE(alice, nullptr) << "her farm places her";
    EXPECT_EQ(Running()->Alice(), alice) << "and hands her to the tutorial";
    const auto objects = Home()->MapObjects();
    EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [](MapObject* object) { return dynamic_cast<MapObjectMarket*>(object) != nullptr; }))
        << "her button leads to the stall";
    EXPECT_FALSE(TutorAlice::IsAliceMarketEmpty()) << "the stall sells until the player buys it out";
}

} // namespace
