/*
 * Checks how Locker turns the string keys it holds into one locked state and shows or hides its
 * game object to match. The tests lock and unlock keys, then compare IsLocked, IsLockedByKey and
 * the object's active flag. GoogleTest builds a new fixture for each test, so no key carries over.
 * The last tests destroy the layer and run a frame to see what the locker leaves behind.
 */
#include "game/GameLoopFixture.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Map/MapLoader.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LockerTest : public GameLoopFixture {
protected:
    // _layer must stay declared above _locker: members are initialised in declaration order, and
    // the locker is added to the layer.
    LockerTest() : _layer(engine::GameObject::Create("Locker")), _locker(_layer.AddComponent<Locker>()) {}

    engine::GameObject& _layer;
    Locker& _locker;
};

TEST_F(LockerTest, TheLayerStartsHiddenAndShowsWhileAnyKeyIsHeld)
{
    EXPECT_FALSE(_layer.ActiveSelf());
    _locker.Lock("a");
    _locker.Lock("b");
    EXPECT_TRUE(_layer.ActiveSelf());
    _locker.Unlock("a");
    EXPECT_TRUE(_locker.IsLocked());
    _locker.Unlock("b");
    EXPECT_FALSE(_locker.IsLocked());
    EXPECT_FALSE(_layer.ActiveSelf());
}

TEST_F(LockerTest, KeysAreNotCounted)
{
    _locker.Lock("REQUEST_LOCK_KEY");
    _locker.Lock("REQUEST_LOCK_KEY");
    // One unlock undoes both locks, so a key is either held or not. Two holders sharing a key
    // would release each other.
    _locker.Unlock("REQUEST_LOCK_KEY", false);
    EXPECT_FALSE(_locker.IsLocked());
    EXPECT_FALSE(_locker.IsLockedByKey("REQUEST_LOCK_KEY"));
}

TEST_F(LockerTest, ADisabledLockerKeepsItsKeysHiddenUntilEnabled)
{
    _locker.SetEnabled(false);
    _locker.Lock("TutorScene");
    EXPECT_FALSE(_locker.IsLocked());
    // The key is recorded even while the locker is disabled; only IsLocked and the layer ignore
    // it, so enabling needs no second Lock.
    EXPECT_TRUE(_locker.IsLockedByKey("TutorScene"));
    EXPECT_FALSE(_layer.ActiveSelf());

    _locker.SetEnabled(true);
    EXPECT_TRUE(_locker.IsLocked());
    EXPECT_TRUE(_layer.ActiveSelf());
}

TEST_F(LockerTest, AnEmptyKeyIsNeverReportedAsHeld)
{
    _locker.Lock("");
    EXPECT_TRUE(_locker.IsLocked());
    // The empty key does lock, but only IsLocked can tell.
    EXPECT_FALSE(_locker.IsLockedByKey(""));
    EXPECT_FALSE(_locker.IsLockedByKey("missing"));
}

TEST_F(LockerTest, ClearAllLocksDropsEveryHoldersKey)
{
    _locker.Lock();
    _locker.Lock("window");
    _locker.ClearAllLocks();
    EXPECT_FALSE(_locker.IsLocked());
    // Lock without an argument holds the key "def".
    EXPECT_FALSE(_locker.IsLockedByKey("def"));
    EXPECT_FALSE(_layer.ActiveSelf());
}

TEST_F(LockerTest, AMapThatFinishesLoadingDropsEveryKeyUntilTheLockerGoes)
{
    // The fixture's own locker was built before this loader existed, so the test adds a second one
    // after it.
    Game::MapLoader = std::make_shared<MapLoader>();
    engine::GameObject& layer = engine::GameObject::Create("MapLocker");
    Locker& locker = layer.AddComponent<Locker>();
    auto area = std::make_shared<Area>();
    area->SetId(1);
    const std::unique_ptr<UserMap> map = UserMap::Of("me", area);

    locker.Lock("TutorScene");
    locker.Lock();
    Game::MapLoader->MapLoadedEvent.Invoke(*map);
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_FALSE(locker.IsLockedByKey("TutorScene"));
    EXPECT_FALSE(layer.ActiveSelf());

    locker.Lock("window");
    engine::Object::Destroy(&layer);
    Frame();
    Game::MapLoader->MapLoadedEvent.Invoke(*map); // reaches no destroyed locker
    Game::MapLoader.reset();
}

TEST_F(LockerTest, EveryCallWritesItsDebugLineWithTheKeysHeld)
{
    LogRecord log;
    _locker.Lock();
    _locker.Lock();
    _locker.Lock("x");
    _locker.Unlock("missing");
    _locker.Unlock();
    // The number is the count of distinct keys after the call: "def" gives 1, "def" again still 1,
    // "x" makes 2. Unlocking a key that is not held leaves 2 but is logged all the same, and
    // dropping "def" leaves 1.
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug),
        (std::vector<std::string>{"Lock def 1", "Lock def 1", "Lock x 2", "Unlock missing 2", "Unlock def 1"}));
}

TEST_F(LockerTest, TheGameForgetsALockerThatGoes)
{
    Game::Locker = &_locker;
    engine::Object::Destroy(&_layer);
    Frame();
    EXPECT_EQ(Game::Locker, nullptr) << "no request locks a destroyed layer";
}

} // namespace
