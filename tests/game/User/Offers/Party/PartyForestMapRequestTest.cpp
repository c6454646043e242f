// The party forest's map request on a scripted wire: sent alone, a second
// request refused while the first is under way, and the caller's step run
// before the answer is applied.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "User/Offers/Party/UserPartyForest.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/ServerDataUpdater.h"

#include "engine/core/Disposable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs on the query manager's fixture with a scripted server, and Steps keeps the order in which
// things happen.
class PartyForestMapRequestTest : public QueryManagerFixture {
protected:
    PartyForestMapRequestTest()
    {
        // Updated marks the moment when the answer has been applied.
        _updated = Game::ServerDataUpdater->Updated.Subscribe([this](const BaseApiResponse&) { Steps.push_back("applied"); });
    }

    std::shared_ptr<UserStoryOfferPartyHawaii> Hawaii = std::make_shared<UserStoryOfferPartyHawaii>(1551);
    std::vector<std::string> Steps;

private:
    engine::Disposable _updated;
};

TEST_F(PartyForestMapRequestTest, ASecondRequestWhileOneIsUnderWayIsRefused)
{
    // The answer is scripted before the request is made, and there is one only, as one request is
    // expected.
    _server.Push({200, R"({"ok": 1})"});
    bool done = false;
    bool refused = false;
    Hawaii->Forest->TryGenerateMap([this] { Steps.push_back("before"); }).Then([&done] { done = true; });
    Hawaii->Forest->TryGenerateMap(nullptr).Catch([&refused](const std::exception_ptr&) { refused = true; });
    // The refusal has to arrive within the call itself, since nothing has run the queue yet.
    EXPECT_TRUE(refused);
    EXPECT_TRUE(Hawaii->Forest->IsMapRequestSent());

    ASSERT_TRUE(RunUntil([&] { return done; }, "the map's answer"));
    // The caller's step comes first, so it still sees the state from before the answer.
    EXPECT_EQ(Steps, (std::vector<std::string>{"before", "applied"}));
    // The refused call never reached the wire.
    ASSERT_EQ(_server.Count(), 1U);
    const auto sent = SentJson(_server.Requests()[0]);
    EXPECT_EQ(sent["action"], "party_forest_map_gen");
    EXPECT_EQ(sent["id"], 1551);
    EXPECT_FALSE(Hawaii->Forest->IsMapRequestSent()) << "the answer frees the next request";
}

} // namespace
