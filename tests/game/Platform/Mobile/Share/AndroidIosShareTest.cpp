/*
 * Checks how a share passes from AndroidIosShare to the native sheet and how its result comes
 * back. NativeShareStandIn records each opened sheet and answers with a preset result, either at
 * once or, with HoldAnswer set, when the test calls Answer. While a sheet is open the game
 * reloader holds a lock under SHARE_LOCK_KEY, and the answer must release it before or along with
 * the callback. The last test uses the base class, which has no sheet at all.
 */
#include "Platform/Mobile/Share/AndroidIosShare.h"

#include "game/GameStartFixture.h"

#include "GameReloader.h"
#include "Platform/Mobile/Share/NativeShareStandIn.h"

#include "engine/scene/Texture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ShareResult = AbstractShare::ShareResult;

class AndroidIosShareTest : public GameStartFixture {
protected:
    AndroidIosShareTest()
    {
        NativeShareStandIn::Reset();
        StartGame();
    }
    ~AndroidIosShareTest() override { NativeShareStandIn::Reset(); }

    static bool Locked() { return Game::GameReloader()->IsUpdateLockedByKey(AndroidIosShare::SHARE_LOCK_KEY); }

    AndroidIosShare _share;
    std::vector<ShareResult> _results;
    AbstractShare::ShareCallback _record = [this](ShareResult result) { _results.push_back(result); };
};

TEST_F(AndroidIosShareTest, ASecondSheetWhileOneIsOpenIsIgnored)
{
    // Holding the answer keeps the first sheet open, so the second ShareText really meets an open
    // one.
    NativeShareStandIn::HoldAnswer = true;
    NativeShareStandIn::Result = ShareResult::Shared;
    int secondCalls = 0;

    _share.ShareText("Farm", "Come over: link", _record, nullptr, "Image.png");
    EXPECT_TRUE(Locked());
    _share.ShareText("Farm", "again", [&secondCalls](ShareResult) { ++secondCalls; }, nullptr, "Image.png");
    EXPECT_EQ(NativeShareStandIn::Sheets.size(), 1U);

    ASSERT_TRUE(NativeShareStandIn::Answer());
    EXPECT_FALSE(NativeShareStandIn::Answer()) << "the ignored call left no answer behind";
    EXPECT_EQ(_results, std::vector<ShareResult>{ShareResult::Shared});
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(NativeShareStandIn::Sheets[0].Subject, "Farm");
    EXPECT_EQ(NativeShareStandIn::Sheets[0].Text, "Come over: link");
    // The file name was passed, but the picture was null, so the sheet gets no file.
    EXPECT_EQ(NativeShareStandIn::Sheets[0].FileName, "") << "no picture, no file";
}

TEST_F(AndroidIosShareTest, EveryResultReleasesTheLockAndReachesTheCaller)
{
    const engine::Texture picture{};
    for (ShareResult result : {ShareResult::Unknown, ShareResult::Shared, ShareResult::NotShared}) {
        const std::string name(AbstractShare::ResultName(result));
        SCOPED_TRACE(name);
        NativeShareStandIn::Result = result;
        // A lock taken twice under the key is released whole.
        Game::GameReloader()->UpdateLock(AndroidIosShare::SHARE_LOCK_KEY);
        LogRecord log;
        _results.clear();

        // The lock taken above does not count as an open sheet: this call still goes through, and
        // its answer arrives before ShareText returns, so no frames are needed.
        _share.ShareText("Farm", "text", _record, &picture, "Image.png");

        EXPECT_FALSE(Locked());
        EXPECT_EQ(_results, std::vector<ShareResult>{result});
        // The recorded sheets pile up over the three passes, so only the last one belongs to this
        // result.
        EXPECT_EQ(NativeShareStandIn::Sheets.back().FileName, "Image.png");
        EXPECT_EQ(log.Texts(engine::LogLevel::Info).back(), "Share result: " + name);
    }
    // A caller may pass no callback; the lock has to be released all the same.
    _share.ShareText("Farm", "no callback", nullptr, nullptr, "Image.png");
    EXPECT_FALSE(Locked());
}

TEST_F(AndroidIosShareTest, ThePlatformWithoutSharingOnlyLogs)
{
    LogRecord log;
    // The callback is not called either, so a caller on such a platform must not wait for a
    // result.
    AbstractShare().ShareText("Farm", "text", _record, nullptr, "Image.png");
    EXPECT_TRUE(NativeShareStandIn::Sheets.empty());
    EXPECT_TRUE(_results.empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug), std::vector<std::string>{"No sharing set up for this platform."});
}

} // namespace
