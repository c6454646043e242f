#include "game/GameLoopFixture.h"

#include "Core/Locker.h"
#include "Game.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LockerTest : public GameLoopFixture {
protected:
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
    _locker.Unlock("REQUEST_LOCK_KEY", false);
    EXPECT_FALSE(_locker.IsLocked());
    EXPECT_FALSE(_locker.IsLockedByKey("REQUEST_LOCK_KEY"));
}

TEST_F(LockerTest, ADisabledLockerKeepsItsKeysHiddenUntilEnabled)
{
    _locker.SetEnabled(false);
    _locker.Lock("TutorScene");
    EXPECT_FALSE(_locker.IsLocked());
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
    EXPECT_FALSE(_locker.IsLockedByKey(""));
    EXPECT_FALSE(_locker.IsLockedByKey("missing"));
}

TEST_F(LockerTest, ClearAllLocksDropsEveryHoldersKey)
{
    _locker.Lock();
    _locker.Lock("window");
    _locker.ClearAllLocks();
    EXPECT_FALSE(_locker.IsLocked());
    EXPECT_FALSE(_locker.IsLockedByKey("def"));
    EXPECT_FALSE(_layer.ActiveSelf());
}

TEST_F(LockerTest, EveryCallWritesItsDebugLineWithTheKeysHeld)
{
    LogRecord log;
    _locker.Lock();
    _locker.Lock();
    _locker.Lock("x");
    _locker.Unlock("missing");
    _locker.Unlock();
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
