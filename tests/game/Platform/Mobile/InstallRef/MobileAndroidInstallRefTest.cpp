/*
 * Checks how an install referrer reaches the registration data, either from the Android service
 * when the platform starts or from an "/installref" message pushed by the server. Both ways end in
 * a queued command with a "ref" field, which SentRefs collects, so the tests can tell a referrer
 * sent once from one sent twice. The service's answer and request count are static and are reset
 * around each test.
 */
#include "Platform/Mobile/InstallRef/MobileAndroidInstallRef.h"

#include "game/Platform/Mobile/MobilePlatformFixture.h"

#include "Network/Queries/BaseApiResponse.h"
#include "Platform/Mobile/InstallRef/InstallReferrerStandIn.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "User/ServerDataUpdater.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class MobileAndroidInstallRefTest : public test::MobilePlatformFixture {
protected:
    MobileAndroidInstallRefTest() { InstallReferrerStandIn::Reset(); }
    // Also drops the global platform object that some tests create, so that it does not reach the
    // next test. This runs before the base destructor ends the recording of commands.
    ~MobileAndroidInstallRefTest() override
    {
        InstallReferrerStandIn::Reset();
        Game::Mobile.reset();
    }

    // Sends the text the way a server answer would, through ServerDataUpdater, so the parsing of
    // the command is covered as well.
    void Message(const std::string& text)
    {
        BaseApiResponse response;
        response.Message = text;
        _updater.Update(response);
    }

    // The registration-data commands that carried a referrer, by the referrer.
    std::vector<std::string> SentRefs() const
    {
        std::vector<std::string> refs;
        for (const auto& command : Queued) {
            // Other commands are queued too; only those with a "ref" key count, and an empty
            // referrer would show up as "".
            if (command.contains("ref")) {
                refs.push_back(command.value("ref", ""));
            }
        }
        return refs;
    }

    ServerDataUpdater _updater;
};

TEST_F(MobileAndroidInstallRefTest, TheServiceAnswerIsStoredOnlyWhenItIsAReferrerForAPlayer)
{
    struct Case {
        const char* name;
        InstallReferrerStandIn::Data answer;
        bool withPlayer;
        std::vector<std::string> sent;
        std::size_t warnings;
    };
    // Only a successful, non-empty answer that finds a player is sent. The service error is the
    // one case that warns; an empty referrer and a missing player are passed over quietly.
    const std::vector<Case> cases = {
        {"a referrer", {true, "utm_source=ad", ""}, true, {"utm_source=ad"}, 0},
        {"a service error", {false, "", "SERVICE_UNAVAILABLE"}, true, {}, 1},
        {"an empty referrer", {true, "", ""}, true, {}, 0},
        {"before the player exists", {true, "utm_source=ad", ""}, false, {}, 0},
    };
    // Keeps the player alive while Game::User is set to null for the last case.
    auto player = Game::User;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the referrer stored by the previous case. The queue is cleared after it, so a
        // command caused by this call is not counted.
        player->RegisterData->SetInstallRef("");
        Queued.clear();
        InstallReferrerStandIn::Answer = c.answer;
        Game::User = c.withPlayer ? player : nullptr;
        LogRecord log;

        MobileAndroidInstallRef().Init();

        // Put back before the checks, which read the registration data through Game::User.
        Game::User = player;
        EXPECT_EQ(SentRefs(), c.sent);
        if (c.withPlayer && c.sent.empty()) {
            EXPECT_EQ(Game::User->RegisterData->InstallRef(), "");
        }
        EXPECT_EQ(InstallReferrerStandIn::Requests, 1);
        // Counted down by hand, because the reset in the constructor runs once per test and not
        // once per case.
        InstallReferrerStandIn::Requests = 0;
        // The count and text build the expected list: 0 warnings give an empty vector, 1 gives
        // this single line.
        EXPECT_EQ(Logged(log, engine::LogLevel::Warning, "[MobileAndroidInstallRef]"),
            std::vector<std::string>(c.warnings, "[MobileAndroidInstallRef] got error: SERVICE_UNAVAILABLE"));
        EXPECT_EQ(Logged(log, engine::LogLevel::Info, "[MobileAndroidInstallRef]"),
            std::vector<std::string>{"[MobileAndroidInstallRef] init"});
        // Receipt is logged for each successful answer, even when nothing is stored: the empty
        // referrer and the missing player both expect this line.
        EXPECT_EQ(Logged(log, engine::LogLevel::Info, "[MobileInstallRef]"),
            std::vector<std::string>(c.answer.Success ? 1 : 0,
                "[MobileInstallRef] Received Install Ref: " + c.answer.Referrer));
    }
}

TEST_F(MobileAndroidInstallRefTest, TheSameReferrerFromTheServiceAndAServerMessageIsSentOnce)
{
    InstallReferrerStandIn::Answer = InstallReferrerStandIn::Data{true, "test_ref", ""};
    Game::Mobile = std::make_shared<PlatformMobile>();
    Game::Mobile->Init();

    // Repeats the referrer that the service has already given, so only one command may exist after
    // it.
    Message("/installref test_ref");
    EXPECT_EQ(SentRefs(), std::vector<std::string>{"test_ref"});

    Message("/installref other_ref");
    // A command without a referrer is ignored: nothing is sent and "other_ref" stays stored.
    Message("/installref");
    EXPECT_EQ(SentRefs(), (std::vector<std::string>{"test_ref", "other_ref"}));
    EXPECT_EQ(Game::User->RegisterData->InstallRef(), "other_ref");
}

// The push channel opens while the game still loads, before the platform
// starts: a referrer pushed then waits for it instead of being lost.
TEST_F(MobileAndroidInstallRefTest, AReferrerPushedBeforeThePlatformStartsIsSentOnceItStarts)
{
    // Makes sure that no platform exists when the message arrives.
    Game::Mobile.reset();
    Message("/installref early_ref");
    EXPECT_TRUE(SentRefs().empty());

    Game::Mobile = std::make_shared<PlatformMobile>();
    Game::Mobile->Init();
    EXPECT_EQ(SentRefs(), std::vector<std::string>{"early_ref"});
}

TEST_F(MobileAndroidInstallRefTest, WithoutAnAnswerTheServiceLeavesTheReferrerAlone)
{
    // The service is asked but has no answer set, and Init must finish without one.
    MobileAndroidInstallRef().Init();
    EXPECT_EQ(InstallReferrerStandIn::Requests, 1);
    EXPECT_TRUE(SentRefs().empty());
}

} // namespace
