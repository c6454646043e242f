/*
 * Drives the game's clock with a device time that the test moves by hand, and with frames that
 * make the cached value expire. Reads return the cached second until a tick, a dirty mark or a
 * server answer renews it, and a server time is kept as an offset to the device.
 */
#include "game/GameLoopFixture.h"

#include "Core/GameTime.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class GameTimeTest : public GameLoopFixture {
protected:
    static constexpr std::int64_t DEVICE_START = 1'700'000'000;

    GameTimeTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([this] { return _deviceNow; });
    }
    // The clock lambda reads a member of this fixture, so the game time is reset before that
    // member is gone.
    ~GameTimeTest() override { GameTime::Reset(); }

    std::int64_t _deviceNow = DEVICE_START;
};

TEST_F(GameTimeTest, IsZeroBeforeInitAndBeforeAnyAnswer)
{
    Frames(100);
    EXPECT_EQ(GameTime::Now(), 0);
}

TEST_F(GameTimeTest, TheFirstReadAfterInitIsTheDeviceTime)
{
    GameTime::Init();
    EXPECT_EQ(GameTime::Now(), DEVICE_START);
}

TEST_F(GameTimeTest, ReadsBetweenTwoTicksReturnTheSameValue)
{
    GameTime::Init();
    EXPECT_EQ(GameTime::Now(), DEVICE_START);
    _deviceNow += 30;
    // Three frames make 0.75 seconds and leave the cache standing; the fourth completes the second
    // and brings the jump of 30.
    Frames(3, 0.25f);
    EXPECT_EQ(GameTime::Now(), DEVICE_START);

    Frame(0.25f);
    EXPECT_EQ(GameTime::Now(), DEVICE_START + 30);
}

TEST_F(GameTimeTest, AnAnswerAheadOfTheDeviceShiftsTheNextRead)
{
    GameTime::UpdateFromServer(DEVICE_START + 100);
    EXPECT_EQ(GameTime::Now(), DEVICE_START + 100);

    _deviceNow += 5;
    GameTime::SetDirty();
    EXPECT_EQ(GameTime::Now(), DEVICE_START + 105);
}

TEST_F(GameTimeTest, ATimeStampOfZeroLeavesTheOffsetAndTheCacheAlone)
{
    GameTime::UpdateFromServer(DEVICE_START - 40);
    EXPECT_EQ(GameTime::Now(), DEVICE_START - 40);

    _deviceNow += 10;
    GameTime::UpdateFromServer(0);
    EXPECT_EQ(GameTime::Now(), DEVICE_START - 40);
    // The offset of -40 is still in force: the device has moved on by 10, so the renewed read
    // gives -30.
    GameTime::MarkNotActual(3);
    EXPECT_EQ(GameTime::Now(), DEVICE_START - 30);
}

TEST_F(GameTimeTest, ASubscriptionTicksAtItsIntervalUntilDisposed)
{
    int ticks = 0;
    engine::Disposable subscription = GameTime::Subscribe([&ticks] { ++ticks; }, 500);
    // Eight frames of 0.125 make one second, which holds two intervals of 500 milliseconds.
    Frames(8, 0.125f);
    EXPECT_EQ(ticks, 2);
    subscription.Dispose();
    Frames(8, 0.125f);
    EXPECT_EQ(ticks, 2);
    EXPECT_THROW(GameTime::Subscribe([] {}, 0), std::invalid_argument);
}

} // namespace
