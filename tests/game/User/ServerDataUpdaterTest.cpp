// The checks every server answer passes before it is applied: a newer
// required version, compared part by part, and the session key of a second
// copy of the game.

#include "game/GameLoopFixture.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include "engine/io/Http.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Runs ServerDataUpdater over a table of server answers and sorts each result into one of three
// outcomes. Run sets up the game, the loading flag and the stored session key, passes one answer
// to Update, and reads the outcome from the Updated event or, failing that, from the logged
// warnings. The state lives in static members of Game, so the fixture fills it before a test and
// puts it back afterwards. A second test covers the conditions under which an answer is neither
// checked nor applied.
enum class Outcome { Applied, VersionError, SecondCopy };

// Fv, Ssk and Fstssk go into the answer, while Loaded and Stored go into Game. An empty optional
// means that the key is absent, which is different from any number.
struct Case {
    std::string Name;
    std::string Fv;
    std::optional<int> Ssk;
    std::optional<int> Fstssk;
    bool Loaded;
    std::optional<int> Stored;
    Outcome Expected;
};

class ServerDataUpdaterTest : public GameLoopFixture {
protected:
    // Version 1.0.9 is the one the table's versions are measured against; its last part makes
    // 1.0.10 newer by number but lower as text.
    ServerDataUpdaterTest()
    {
        Game::AppVersion = "1.0.9";
        Game::User = std::make_shared<UserData>();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(_http);
    }

    // These statics outlive the fixture, so values left here would reach the next test. The body
    // runs before members are destroyed, so Game::Network is let go while _http still exists.
    ~ServerDataUpdaterTest() override
    {
        Game::AppVersion = "1.0.0";
        Game::User.reset();
        Game::Network.reset();
        Game::SessionKey.reset();
        Game::IsLoaded.SetValue(false);
    }

    Outcome Run(const Case& item)
    {
        // One test calls Run many times, so each case starts from a reset scene manager and a
        // newly created game.
        engine::SceneManager::Reset();
        Game::Create();
        Game::IsLoaded.SetValue(item.Loaded);
        Game::SessionKey = item.Stored;
        BaseApiResponse response;
        response.Version = item.Fv;
        response.Ssk = item.Ssk;
        response.Fstssk = item.Fstssk;
        ServerDataUpdater updater;
        bool applied = false;
        auto subscription = updater.Updated.Subscribe([&](const BaseApiResponse&) { applied = true; });
        LogRecord log;
        updater.Update(response);
        subscription.Dispose();
        // The event decides first; the log is read only when the answer was not applied.
        if (applied) {
            return Outcome::Applied;
        }
        const auto warnings = log.Texts(engine::LogLevel::Warning);
        if (!warnings.empty() && warnings.front() == "!!!WRONG MOBILE VERSION!!!") {
            EXPECT_EQ(log.Texts(engine::LogLevel::Info),
                (std::vector<std::string>{"[Game] app version = 1.0.9", "[Game] server version = " + item.Fv}))
                << item.Name;
            return Outcome::VersionError;
        }
        // Reached also when no warning was logged; the comparison then fails, so a silent stop
        // cannot pass as a second copy.
        EXPECT_EQ(warnings, std::vector<std::string>{"!!!WRONG SESSION KEY!!!"});
        return Outcome::SecondCopy;
    }

    engine::Http _http;
};

TEST_F(ServerDataUpdaterTest, AnAnswerStopsForANewerVersionOrASecondCopyAndIsAppliedOtherwise)
{
    // The first differing part decides: 1.1 beats 1.0.9 at the second part (1 over 0), and 2.x at
    // the first, before the x matters. For the keys, 6 against a stored 5 stops the answer only
    // once the game is loaded, and not when Fstssk carries 6 as well.
    const std::vector<Case> cases = {
        {"no version", "", std::nullopt, std::nullopt, true, std::nullopt, Outcome::Applied},
        {"the same version", "1.0.9", std::nullopt, std::nullopt, true, std::nullopt, Outcome::Applied},
        {"an older patch", "1.0.8", std::nullopt, std::nullopt, true, std::nullopt, Outcome::Applied},
        {"a newer patch that sorts lower as text", "1.0.10", std::nullopt, std::nullopt, true, std::nullopt,
            Outcome::VersionError},
        {"a newer minor with fewer parts", "1.1", std::nullopt, std::nullopt, true, std::nullopt, Outcome::VersionError},
        {"an older major with larger parts", "0.99.99", std::nullopt, std::nullopt, true, std::nullopt, Outcome::Applied},
        {"a newer version while loading", "2.0", std::nullopt, std::nullopt, false, std::nullopt, Outcome::VersionError},
        {"an older version with a part that is not a number", "1.0.x", std::nullopt, std::nullopt, true, std::nullopt,
            Outcome::Applied},
        {"a newer version with a part that is not a number", "2.x", std::nullopt, std::nullopt, true, std::nullopt,
            Outcome::VersionError},
        {"the stored session key", "", 5, std::nullopt, true, 5, Outcome::Applied},
        {"another session key", "", 6, std::nullopt, true, 5, Outcome::SecondCopy},
        {"another session key while loading", "", 6, std::nullopt, false, 5, Outcome::Applied},
        {"no stored session key", "", 6, std::nullopt, true, std::nullopt, Outcome::Applied},
        {"a new session key handed out", "", 6, 6, true, 5, Outcome::Applied},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(Run(item), item.Expected) << item.Name;
    }
}

TEST_F(ServerDataUpdaterTest, NothingIsCheckedOrAppliedWithoutAPlayerOrWhileTheRequestManagerIsInvalid)
{
    Game::Create();
    BaseApiResponse response;
    // Far above 1.0.9, so a version check would log a warning; an empty warning list therefore
    // shows that the check was not reached.
    response.Version = "9.9.9";
    ServerDataUpdater updater;
    bool applied = false;
    auto subscription = updater.Updated.Subscribe([&](const BaseApiResponse&) { applied = true; });
    LogRecord log;

    Game::Network->QueryManager->Invalidate();
    updater.Update(response);
    Game::User.reset();
    updater.Update(response);

    EXPECT_FALSE(applied);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    subscription.Dispose();
}

} // namespace
