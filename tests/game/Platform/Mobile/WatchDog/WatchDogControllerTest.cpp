#include "Platform/Mobile/WatchDog/WatchDogController.h"

#include "game/GameStartFixture.h"

#include "BuildSettings/GameConsts.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/WatchDog/WatchDogStandIn.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/io/DeviceInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr const char* ENTRY_POINT = "http://127.0.0.1:9/";

class WatchDogControllerTest : public GameStartFixture {
protected:
    WatchDogControllerTest()
    {
        WatchDogStandIn::Class().Reset();
        GameConsts::SetServerEntryPoint(ENTRY_POINT);
        StartGame();
        Game::User = MakePlayer("me");
    }
    ~WatchDogControllerTest() override
    {
        GameConsts::SetServerEntryPoint(std::nullopt);
        WatchDogStandIn::Class().Reset();
    }

    // The player's record as an answer carries it, with "watch_dog" when given.
    static ServerUser RecordWith(std::optional<int> watchDog)
    {
        ServerUser record;
        record.Info.emplace();
        record.Info->Uid = "me";
        record.Info->UseWatchDog = watchDog;
        return record;
    }

    // Searches for a part of a line, so a test can ask for the bare text or for the text with its
    // level mark, as in "[W] after the watchdog".
    static bool Fed(const std::string& text)
    {
        const auto& lines = WatchDogStandIn::Class().Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    static WatchDogStandIn& Library() { return WatchDogStandIn::Class(); }
};

TEST_F(WatchDogControllerTest, OnlyTheFirstWatchDogOfTheServerStartsAndLinesAreFedFromThen)
{
    Game::User->Update(RecordWith(std::nullopt));
    engine::Log::Write(engine::LogLevel::Info, "before the watchdog");
    EXPECT_EQ(Game::WatchDog(), nullptr);
    EXPECT_FALSE(Library().Started());

    // 5000 starts the library. The later 9000 neither starts it again nor changes the interval, so
    // Starts() stays 1.
    Game::User->Update(RecordWith(5000));
    engine::Log::Write(engine::LogLevel::Warning, "after the watchdog");
    Game::User->Update(RecordWith(9000));

    ASSERT_TRUE(Library().Started());
    EXPECT_EQ(Library().Starts(), 1);
    EXPECT_EQ(Library().Started()->TimeoutInterval, 5000);
    EXPECT_NE(Game::WatchDog(), nullptr);
    EXPECT_FALSE(Fed("before the watchdog"));
    EXPECT_TRUE(Fed("[W] after the watchdog"));
}

TEST_F(WatchDogControllerTest, TheReportAddressCarriesThePlayerNetworkVersionAndSystem)
{
    struct Case {
        const char* name;
        std::string uid;
        std::optional<std::string> network;
        std::string expectedStart;
    };
    const std::vector<Case> cases = {
        {"a player on a network", "me 1", "ok", "uid=me%201&sn=ok&ver="},
        {"no uid and no network", "", std::nullopt, "uid=&sn=&ver="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::User->RegisterData->Uid = c.uid;
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Social->Network = c.network;

        // ENTRY_POINT ends with a slash, so the script name follows it directly. A missing uid or
        // network keeps its key with an empty value, as in "uid=&sn=&ver=".
        const std::string expected = std::string(ENTRY_POINT) + "anr_log.php?" + c.expectedStart
            + Utils::Escape(Game::AppVersion) + "&osver=" + Utils::Escape(engine::DeviceInfo::OperatingSystem());
        EXPECT_EQ(WatchDogController::ReportUrl(), expected);
    }
    Game::Social.reset();
}

} // namespace
