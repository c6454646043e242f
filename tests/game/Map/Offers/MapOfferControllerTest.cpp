// The home map's offer controller: one started map offer for every offer of
// the player that lives on the map, made once the map has loaded, and
// disposed of within a second of its offer leaving the list or the map.

#include "Map/Offers/MapOfferController.h"

#include "game/Map/MapSceneFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Map/Offers/MapOfferBase.h"
#include "User/Offers/IUserMapOffer.h"
#include "User/Offers/UserOffers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Follows the controller's bookkeeping with two doubles: a user offer that can be switched on and
// off the map, and a map offer that counts its starts. The controller looks over the player's
// offers when the map has loaded, when the offer list's event fires and on a timer of about a
// second. A test changes the list or the switch, lets one of these happen and reads the counters.
// The doubles keep what they made, so a map offer can still be asked whether it was disposed of
// after the controller has let it go.
class StartedMapOffer : public MapOfferBase {
public:
    using MapOfferBase::MapOfferBase;
    void Start() override { ++Starts; }
    int Starts = 0;
};

class WalkingOffer : public UserOffer, public IUserMapOffer {
public:
    WalkingOffer() : UserOffer(900) { Type = "walking"; }

    std::shared_ptr<MapOfferBase> MapOfferFactory(MapOfferController& controller) override
    {
        // shared_from_this needs an owner, so a WalkingOffer has to be created with make_shared,
        // never on the stack.
        auto made = std::make_shared<StartedMapOffer>(controller, shared_from_this());
        Made.push_back(made);
        return made;
    }
    bool IsAvailableOnMap(const MapOfferController& /*controller*/) const override
    {
        ++Asked;
        return OnMap;
    }

    bool OnMap = true;
    // Once per check while its map offer stands.
    mutable int Asked = 0;
    std::vector<std::shared_ptr<StartedMapOffer>> Made;
};

class MapOfferControllerTest : public test::MapSceneFixture {
protected:
    MapOfferControllerTest()
    {
        // A new list for each test, so that no offer of an earlier one is on it when the map
        // loads.
        Game::User->Offers = std::make_shared<UserOffers>();
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
    }
    // A made map offer holds its offer, which holds what it made: the ring is cut here.
    ~MapOfferControllerTest() override
    {
        // Covers offers added through AddOffer. A test that lists an offer by itself has to clear
        // its Made too.
        for (const auto& offer : _added) {
            offer->Made.clear();
        }
    }

    // Dereferences without a check, so it may be called once the map has loaded, not before.
    static MapOfferController& Controller() { return *MapOfferController::OfMap(Game::Map()); }
    std::shared_ptr<WalkingOffer> AddOffer()
    {
        auto offer = std::make_shared<WalkingOffer>();
        Game::User->Offers->All.push_back(offer);
        _added.push_back(offer);
        // Comes after the offer is on the list, as the controller reads the list when the event
        // arrives. It does so inside this call: the tests find the map offer with no frame in
        // between.
        EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
        return offer;
    }
    // The cast cuts off a part of a frame; the extra frame makes sure that at least the time asked
    // for has passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }

private:
    std::vector<std::shared_ptr<WalkingOffer>> _added;
};

TEST_F(MapOfferControllerTest, AnOfferOnTheMapGetsOneStartedMapOfferUntilItLeavesTheListOrTheMap)
{
    ASSERT_TRUE(Load(Farm()));
    ASSERT_NE(MapOfferController::OfMap(Game::Map()), nullptr);
    auto offer = AddOffer();
    ASSERT_EQ(offer->Made.size(), 1u);
    EXPECT_EQ(offer->Made[0]->Starts, 1);
    EXPECT_EQ(Controller().GetMapOffer(*offer), offer->Made[0]);
    Seconds(2.0f);
    EXPECT_EQ(offer->Made.size(), 1u) << "the checks keep the one it has";

    offer->OnMap = false;
    Seconds(1.1f);
    EXPECT_TRUE(offer->Made[0]->IsDisposed()) << "unavailable on the map: gone within a second, with no event";
    EXPECT_EQ(Controller().GetMapOffer(*offer), nullptr);

    offer->OnMap = true;
    Seconds(1.1f);
    ASSERT_EQ(offer->Made.size(), 2u) << "back on the map: a new one";
    // No event is fired and OnMap stays true, so the timer has to notice the missing entry by
    // itself.
    Game::User->Offers->All.clear();
    Seconds(1.1f);
    EXPECT_TRUE(offer->Made[1]->IsDisposed()) << "left the list, though it still says it is on the map";
}

TEST_F(MapOfferControllerTest, AnOfferListedBeforeTheLoadGetsItsMapOfferOnceTheLoadHasFinished)
{
    // Not made with AddOffer, whose event would hide whether the load alone is enough.
    auto offer = std::make_shared<WalkingOffer>();
    Game::User->Offers->All.push_back(offer);
    ASSERT_TRUE(Load(Farm()));
    ASSERT_EQ(offer->Made.size(), 1u) << "no offer-list event was needed";
    EXPECT_EQ(offer->Made[0]->Starts, 1);
    offer->Made.clear();
}

TEST_F(MapOfferControllerTest, StartingAgainKeepsOneListenerAndOneTimerAndDisposeEndsEveryMapOffer)
{
    ASSERT_TRUE(Load(Farm()));
    // The load has started the controller already; this is the second start.
    Controller().Start();
    Frame();
    auto offer = AddOffer();
    EXPECT_EQ(offer->Made.size(), 1u);
    EXPECT_EQ(Controller().MapOffers().size(), 1u);
    Seconds(0.1f);
    // Counting begins here. The event adds one, where two listeners would give 2; the second that
    // follows adds one more, where two timers would give 3 in all.
    offer->Asked = 0;
    EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
    EXPECT_EQ(offer->Asked, 1) << "one listener";
    Seconds(1.0f);
    EXPECT_EQ(offer->Asked, 2) << "one timer";

    Controller().Dispose();
    EXPECT_TRUE(offer->Made[0]->IsDisposed());
    // Fires the event and then lets the timer's second pass, so both ways to a new map offer are
    // tried.
    auto later = AddOffer();
    Seconds(1.1f);
    EXPECT_TRUE(later->Made.empty()) << "a disposed controller checks no more";
}

} // namespace
