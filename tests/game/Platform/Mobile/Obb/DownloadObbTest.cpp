#include "Platform/Mobile/Obb/DownloadObb.h"

#include "game/GameLoopFixture.h"

#include "BuildSettings/BuildSettings.h"
#include "Platform/Mobile/Obb/ObbDownloaderStandIn.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* MAIN_PATH_LOG = "[OBB] mainPath: ";

class DownloadObbTest : public GameLoopFixture {
protected:
    DownloadObbTest()
    {
        ObbDownloaderStandIn::Reset();
        BuildSettings::SetIsUsingObb(true);
    }
    ~DownloadObbTest() override
    {
        // The flag is shared by the whole process, so leaving it on would change later tests.
        BuildSettings::SetIsUsingObb(false);
        ObbDownloaderStandIn::Reset();
    }

    std::vector<std::string> MainPathChecks() const
    {
        // Each check of the downloaded file logs one such line, ending in the path or, while the
        // file is missing, in nothing. Counting the lines therefore counts the checks.
        std::vector<std::string> checks;
        for (const std::string& text : _log.Texts(engine::LogLevel::Info)) {
            if (text.starts_with(MAIN_PATH_LOG)) {
                checks.push_back(text);
            }
        }
        return checks;
    }

    LogRecord _log;
    DownloadObb _step;
};

TEST_F(DownloadObbTest, TheStepResolvesAtOnceWithoutAFetchWhenThereIsNothingToDownload)
{
    struct Case {
        const char* name;
        bool usingObb;
        bool available;
        bool present;
        std::size_t lines;
    };
    // Each row reaches a different exit. The first has a downloader and no file, so the build flag
    // alone must stop the fetch.
    const std::vector<Case> cases = {
        {"a build without expansion files", false, true, false, 0},
        {"no downloader off Android", true, false, false, 1},
        {"the main file already present", true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObbDownloaderStandIn::Reset();
        BuildSettings::SetIsUsingObb(c.usingObb);
        ObbDownloaderStandIn::Available = c.available;
        ObbDownloaderStandIn::MainFilePresent = c.present;
        // A record of its own for each case keeps the line count from including earlier cases.
        LogRecord log;

        EXPECT_TRUE(DownloadObb().DownloadOBB().IsResolved());

        EXPECT_EQ(ObbDownloaderStandIn::Fetches, 0);
        EXPECT_EQ(log.Lines().size(), c.lines);
    }
}

TEST_F(DownloadObbTest, WithoutExternalStorageTheStepIsRejected)
{
    ObbDownloaderStandIn::Available = true;
    ObbDownloaderStandIn::HasExternalStorage = false;

    auto step = _step.DownloadOBB();

    ASSERT_TRUE(step.IsRejected());
    std::string reason;
    // The promise is already rejected, so the handler runs within this call and reason is filled
    // before the comparison.
    step.Catch([&reason](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reason = e.what();
        }
    });
    EXPECT_EQ(reason, "[OBB] External storage is not available!");
    EXPECT_EQ(_log.Texts(engine::LogLevel::Error), std::vector<std::string>{reason});
    EXPECT_EQ(ObbDownloaderStandIn::Fetches, 0);
}

TEST_F(DownloadObbTest, AFetchedFileIsCheckedEvery300MsUntilItArrivesAndASecondCallJoins)
{
    ObbDownloaderStandIn::Available = true;
    // The file appears at the fourth check, so three checks must come back empty first.
    ObbDownloaderStandIn::ChecksUntilPresent = 4;

    auto step = _step.DownloadOBB();
    ASSERT_TRUE(step.IsPending());
    EXPECT_EQ(_log.Texts(engine::LogLevel::Info), std::vector<std::string>{"[OBB] Loading OBB..."});
    EXPECT_EQ(ObbDownloaderStandIn::Fetches, 1);

    // 25 frames of 0.04 s make one second, which holds three checks 0.3 s apart; the fourth is not
    // due before 1.2 s.
    Frames(25, 0.04f);
    EXPECT_EQ(MainPathChecks(), std::vector<std::string>(3, MAIN_PATH_LOG));
    // Joining works on the same DownloadObb object, whose running download the second call shares.
    auto joined = _step.DownloadOBB();
    EXPECT_TRUE(joined.IsPending());
    EXPECT_EQ(ObbDownloaderStandIn::Fetches, 1) << "the second call starts no second download";

    // Seven more frames reach 1.28 s. Even if every wait is rounded up to eight whole frames, the
    // fourth check falls on frame 32.
    Frames(7, 0.04f);
    EXPECT_TRUE(step.IsResolved());
    EXPECT_TRUE(joined.IsResolved());
    const auto checks = MainPathChecks();
    ASSERT_EQ(checks.size(), 4U);
    EXPECT_EQ(checks.back(), std::string(MAIN_PATH_LOG) + ObbDownloaderStandIn::EXPANSION_FOLDER + "/main.obb");

    // Another second would add about three lines if the check were still running.
    Frames(25, 0.04f);
    EXPECT_EQ(MainPathChecks().size(), 4U) << "the check stops with the file";
}

} // namespace
