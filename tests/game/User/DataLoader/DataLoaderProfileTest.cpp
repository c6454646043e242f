// The social profile step of the loading chain: the profile's names replace
// only the default name, the avatar is always taken and both are saved on the
// server, and a network that fails or never answers lets the load go on
// without a profile.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Game.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/DataLoader/DataLoader.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// An adapter whose profile answer the test gives.
class ScriptedAdapter : public AbstractSocialAdapter {
public:
    ScriptedAdapter() : AbstractSocialAdapter(nullptr) {}

    engine::Promise<SocialProfile> GetProfile() override
    {
        // Each question gets a fresh promise. The copy returned and the one kept in Asked share
        // one state, so settling Asked settles what the loader is waiting on.
        Asked = engine::Promise<SocialProfile>();
        return *Asked;
    }
    // GetProfile must have been called first, since Asked is dereferenced here without a check;
    // Failure has the same need.
    void Answer(const std::string& first, const std::string& last, const std::string& avatar)
    {
        SocialProfile profile;
        profile.FirstName = first;
        profile.LastName = last;
        profile.Avatar = avatar;
        Asked->Resolve(profile);
    }
    void Failure() { Asked->Reject(); }

    std::optional<engine::Promise<SocialProfile>> Asked;
};

// Reaches the chain's steps without a loader.
class Steps : public DataLoader {
public:
    using DataLoader::GetUserInfoFromSocialNetwork;
    using DataLoader::PROFILE_TIMEOUT;
};

class DataLoaderProfileTest : public QueryManagerFixture {
protected:
    DataLoaderProfileTest()
    {
        // Any request without a prepared answer gets an empty success, so the name command
        // completes without a push for each case.
        _server.SetDefault({200, "{}"});
        Game::Social->Adapter = _social;
    }

    // Collects the name commands from everything sent so far, in the order of sending. Requests to
    // other addresses are skipped by their target.
    std::vector<engine::json::Value> SentNames() const
    {
        std::vector<engine::json::Value> sent;
        for (const auto& request : _server.Requests()) {
            if (request.Target.find("api.php") == std::string::npos) {
                continue;
            }
            const engine::json::Value body = SentJson(request);
            // A body is either a batch with its commands under "requests" or one bare command.
            // Wrapping the bare one in an array lets a single loop serve both, and the const
            // reference keeps the temporary array alive until the loop ends.
            const auto& commands = body.contains("requests") ? body["requests"] : engine::json::Value::array({body});
            for (const auto& command : commands) {
                if (command.value("action", "") == "uname") {
                    sent.push_back(command);
                }
            }
        }
        return sent;
    }

    std::shared_ptr<ScriptedAdapter> _social = std::make_shared<ScriptedAdapter>();
    LogRecord _log;
};

TEST_F(DataLoaderProfileTest, TheProfileNamesReplaceOnlyTheDefaultNameAndTheAvatarIsAlwaysTaken)
{
    struct Case {
        std::string FirstName;
        std::string ExpectedFirst;
        std::string ExpectedLast;
    };
    // An empty name and the default prefix followed by the uid both count as not chosen, so the
    // profile replaces them. "Chosen" stays, and then the profile's last name is not taken either.
    const Case cases[] = {
        {"", "Ann", "Lee"},
        {std::string(UserData::DEFAULT_NAME_PREFIX) + "u42", "Ann", "Lee"},
        {"Chosen", "Chosen", ""},
    };
    for (const Case& test : cases) {
        Game::User->SetFirstName(test.FirstName);
        // All cases share one player, so a "Lee" left by the case before would break the empty
        // last name expected for "Chosen".
        Game::User->LastName.clear();
        auto step = Steps::GetUserInfoFromSocialNetwork();
        ASSERT_TRUE(_social->Asked);
        _social->Answer("Ann", "Lee", "http://pics.test/ann.png");
        ASSERT_TRUE(RunUntil([&] { return !step.IsPending(); })) << test.FirstName;
        EXPECT_TRUE(step.IsResolved()) << test.FirstName;
        ASSERT_FALSE(SentNames().empty()) << test.FirstName;
        // The server keeps the requests of the earlier cases too, so the last entry is the one
        // this case sent.
        EXPECT_EQ(SentNames().back()["fn"], test.ExpectedFirst) << test.FirstName;
        EXPECT_EQ(SentNames().back()["avatar"], "http://pics.test/ann.png") << test.FirstName;
        EXPECT_EQ(Game::User->FirstName(), test.ExpectedFirst) << test.FirstName;
        EXPECT_EQ(Game::User->LastName, test.ExpectedLast) << test.FirstName;
        EXPECT_EQ(Game::User->AvatarURL, "http://pics.test/ann.png") << test.FirstName;
    }
}

TEST_F(DataLoaderProfileTest, AFailedOrSilentNetworkLetsTheLoadGoOnWithoutAProfile)
{
    auto failed = Steps::GetUserInfoFromSocialNetwork();
    _social->Failure();
    // A refused profile must resolve the step, since a rejection here would stop the rest of the
    // chain. No frames are run first, so this happens at once.
    EXPECT_TRUE(failed.IsResolved());

    auto silent = Steps::GetUserInfoFromSocialNetwork();
    // The timeout is turned into a number of frames. Five frames short of it the step must still
    // be waiting; ten more put it about five frames past the limit.
    Frames(static_cast<int>(Steps::PROFILE_TIMEOUT / FRAME) - 5);
    EXPECT_TRUE(silent.IsPending()) << "the network gets its time to answer";
    Frames(10);
    EXPECT_TRUE(silent.IsResolved());
    // The adapter's promise is still open and can be resolved late. By then the step has finished,
    // so the answer may set no avatar and send no name command.
    _social->Answer("Late", "Answer", "http://pics.test/late.png");
    EXPECT_EQ(Game::User->AvatarURL, "") << "an answer after the wait was given up is ignored";
    EXPECT_TRUE(SentNames().empty());
    const auto warnings = _log.Texts(engine::LogLevel::Warning);
    // One warning comes from the refusal and one from the timeout; the late answer adds none.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Can't get user info from social network"), 2);
}

} // namespace
