// The helicopter on its base: put on the pad without a flight, sent out, and
// landing with its flight from the upper left of the base, stepped by the
// fake clock.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectHelicopter.h"
#include "Map/MapObjectFactory.h"
#include "Map/MapObjects/MapObjectHelicopterBase.h"
#include "Static/Areas/Areas.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fixture puts a single helicopter base on the farm, and the tests drive it through the
// helicopter and the alarm icon. Neither exists at the start: the estate orders are created only
// after the base has been shown, so a test asks for what it needs through Helicopter or WithIcon.
// Both step frames until the part has loaded. Positions are then compared with the pad, which is
// the position of the base's own node.
class MapObjectHelicopterBaseTest : public test::ProductionSceneFixture {
protected:
    static constexpr int BASE_ID = 16;

    MapObjectHelicopterBaseTest()
    {
        CatalogueFixture::Load({{"entity.json", R"({"decor": {"240": {"id": 240, "#id": "heli_baze", "lvls": {"1": {}}}}})"}});
        // The art is an empty node, which is enough here because the tests look only at positions,
        // state and taps.
        AddArt(std::string(MapObjectHelicopter::ContentPath), [](engine::GameObject&) {});
        SetFarm(R"({"map":[[16,240,30,60,0]]})");
        Frames(3);
        // This has to stay after the frames above. With the orders in place earlier, the base
        // would be shown with the feature on, and the first test expects it off.
        Game::User->EstateOrders = std::make_shared<UserEstateOrders>();
        // One flight left means nothing needs the player, so the icon starts hidden.
        Game::User->EstateOrders->FlightsLeft = 1;
    }
    // The orders belong to the global user and would otherwise still be there for a later test.
    ~MapObjectHelicopterBaseTest() override { Game::User->EstateOrders.reset(); }

    // The base's icon spawned and arrived.
    void WithIcon(MapObjectHelicopterBase& base)
    {
        base.SpawnAlarm();
        Frames(3);
        EXPECT_TRUE(base.alarmIcon.IsAlive()) << "no icon came";
    }

    static MapObjectHelicopterBase& Base()
    {
        auto* base = dynamic_cast<MapObjectHelicopterBase*>(&Shown(BASE_ID));
        EXPECT_NE(base, nullptr) << "the factory made no helicopter base";
        return *base;
    }
    // The base with its helicopter made and loaded.
    MapObjectHelicopter& Helicopter()
    {
        // The helicopter is made on the first call only. Later calls return the same one and step
        // no frames.
        if (!Base().Helicopter) {
            Base().CheckHelicopter();
            Frames(3);
        }
        EXPECT_TRUE(Base().Helicopter.IsAlive());
        return *Base().Helicopter.Get();
    }
    // This may be called in the middle of a flight without moving the clock, since the helicopter
    // exists by then. The position is that of the inner Helicopter node, the part that flies.
    engine::Vector3 Where() { return Helicopter().Helicopter->GetTransform().Position(); }
    static engine::Vector3 Pad() { return Base().GetGameObject().GetTransform().Position(); }
};

// Only x and y are compared, with a tolerance for the rounding of a stepped flight.
void ExpectHelicopterAt(engine::Vector3 actual, engine::Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The promise is checked as well as the icon, so an icon that is still loading would also fail the
// test.
TEST_F(MapObjectHelicopterBaseTest, WithoutTheFeatureTheBaseHasNoHelicopterAndNoIcon)
{
    EXPECT_FALSE(Base().Helicopter.IsAlive());
    EXPECT_FALSE(Base().alarmIcon.IsAlive());
    EXPECT_FALSE(Base().alarmPromise.has_value());
}

TEST_F(MapObjectHelicopterBaseTest, TheHelicopterIsAChildOfTheBaseAndItsTapTapsTheBase)
{
    MapObjectHelicopter& helicopter = Helicopter();
    EXPECT_EQ(helicopter.GetGameObject().Name(), "object_helicopter");
    EXPECT_EQ(helicopter.GetGameObject().Parent(), &Base().GetGameObject());
    EXPECT_EQ(helicopter.Base.Get(), &Base());
    EXPECT_EQ(helicopter.State, MapObjectHelicopter::STATE_NONE);
    // The result is read at once, with no frames in between: a base that already has its
    // helicopter answers without loading anything.
    EXPECT_FALSE(Base().CheckHelicopter().Result()) << "a second check makes no second helicopter";

    int taps = 0;
    helicopter.OnClick.Add([&taps] { ++taps; });
    engine::PointerEventData click;
    helicopter.OnPointerClick(click);
    EXPECT_EQ(taps, 1);
}

// The test goes through each way of changing state: forced arrival, repeated arrival, departure,
// and the one real flight. Only an unforced arrival after a departure takes time; the others
// return a resolved promise.
TEST_F(MapObjectHelicopterBaseTest, ALandingFliesFromUpperLeftOfTheBaseToThePadInThreeSeconds)
{
    MapObjectHelicopter& helicopter = Helicopter();
    ASSERT_TRUE(helicopter.SetState(MapObjectHelicopter::STATE_ARRIVED, true).IsResolved());
    ExpectHelicopterAt(Where(), Pad(), "forced onto the pad");
    EXPECT_TRUE(helicopter.SetState(MapObjectHelicopter::STATE_ARRIVED, false).IsResolved()) << "already there: no flight";

    ASSERT_TRUE(helicopter.SetState(MapObjectHelicopter::STATE_DEPARTED, false).IsResolved());
    // The starting point is 7 to the left of the pad and 5 above it, so a pad at (0, 0) gives (-7,
    // 5).
    const engine::Vector3 out{Pad().x - 7.0f, Pad().y + 5.0f, Pad().z};
    ExpectHelicopterAt(Where(), out, "a departure jumps out");

    engine::Promise<void> landing = helicopter.SetState(MapObjectHelicopter::STATE_ARRIVED, false);
    // After 75 frames the flight is still under way, so y must lie strictly between the pad and
    // the starting point. The 90 frames that follow carry it past the end.
    Frames(75);
    EXPECT_TRUE(landing.IsPending());
    EXPECT_GT(Where().y, Pad().y);
    EXPECT_LT(Where().y, out.y);
    Frames(90);
    ExpectHelicopterAt(Where(), Pad(), "landed");
    EXPECT_EQ(helicopter.State, MapObjectHelicopter::STATE_ARRIVED);
}

// The icon is spawned once and then switched on and off, so it stays alive while hidden. The count
// of flights is changed directly, and CheckAlarm is called each time to bring the icon in line.
TEST_F(MapObjectHelicopterBaseTest, TheIconShowsWhileTheEstateOrdersNeedThePlayerOnTheOwnFarmOnly)
{
    WithIcon(Base());
    EXPECT_FALSE(Base().alarmIcon->ActiveSelf());
    Game::User->EstateOrders->FlightsLeft = 0; // no flight left and the rest over
    Base().CheckAlarm();
    EXPECT_TRUE(Base().alarmIcon->ActiveSelf());
    Game::User->EstateOrders->FlightsLeft = 1;
    Base().CheckAlarm();
    EXPECT_FALSE(Base().alarmIcon->ActiveSelf());

    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    // The model keeps a plain pointer to the friend's map, so friendsFarm must outlive it; being
    // declared first, it is destroyed last.
    auto model = std::make_shared<UserMapObject>(70, EntityOf(240), friendsFarm.get());
    model->SetPosition({40, 64});
    // The base stands on the shown map while its model belongs to the friend's farm, so only the
    // model tells whose base it is.
    auto* friendsBase = dynamic_cast<MapObjectHelicopterBase*>(Game::Map()->Factory->Create(model));
    ASSERT_NE(friendsBase, nullptr);
    WithIcon(*friendsBase);
    Game::User->EstateOrders->FlightsLeft = 0; // no flight left and the rest over
    friendsBase->CheckAlarm();
    EXPECT_FALSE(friendsBase->alarmIcon->ActiveSelf()) << "a friend's base never shows the player's alarm";
    // The base is taken off the shared map before the friend's farm goes out of scope.
    friendsBase->RemoveFromParent();
}

} // namespace
