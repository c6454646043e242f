// The forest controller's request for a new field block on a scripted wire:
// sent alone, the caller's step run before the answer is applied, and the
// answer's field reaching the room.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Core/Controllers/ForestEventController.h"
#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerForest.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ForestFieldRequestTest : public QueryManagerFixture {
protected:
    static constexpr std::int64_t NOW = 1'000'000;

    // The clock is pinned at 1000000 and the room's two times, 1000100 and 1000200, lie 100 and
    // 200 seconds ahead of it. Player "1" has no cells yet, which is the state the request for a
    // new block starts from.
    ForestFieldRequestTest()
    {
        GameTime::SetDeviceClock([] { return NOW; });
        // Time reads are cached, so the cache is marked stale here and the next read takes the
        // clock just set.
        GameTime::SetDirty();
        GlobalMiniGames::All["forest"] = Forest;
        const auto section = engine::json::FromText<ServerForest>(R"({"id": "f1", "Data": {"game_type": "forest",
            "etm": 1000100, "ctm": 1000200, "players": {"1": {"user": {"info": {"uid": "u42"}}}}}})")
                                 .value();
        Forest->Update(&section);
        // Both this handler and the caller's step append to Steps, so the vector records their
        // order.
        _updated = Game::ServerDataUpdater->Updated.Subscribe([this](const BaseApiResponse&) { Steps.push_back("applied"); });
    }
    ~ForestFieldRequestTest() override
    {
        // The registry and the game time are static and outlive the fixture, so the next test
        // would otherwise start with this forest and this clock.
        GlobalMiniGames::All.clear();
        GameTime::Reset();
    }

    std::shared_ptr<GlobalForest> Forest = std::make_shared<GlobalForest>();
    std::vector<std::string> Steps;

private:
    engine::Disposable _updated;
};

TEST_F(ForestFieldRequestTest, TheNewBlockIsAskedForAloneAndTheCallersStepRunsBeforeTheAnswerIsApplied)
{
    // Guards the start: a field that needed no map would leave nothing to ask for.
    ASSERT_TRUE(Forest->CurrentForest()->Field()->NeedGenerateMap());
    // The request manager reads an answer line by line: one line.
    _server.Push({200, R"({"global": {"forest": {"id": "f1", "Data": {"players": {"1": {"user": {"info": {"uid": "u42"}}, )"
                       R"("last_coll": 23, "cell": {"0": {"1": {"type": 4, "hp": 2}}}}}}}}})"});
    bool done = false;

    ForestEventController::TryGenerateMap([this] { Steps.push_back("before"); }).Then([&done] { done = true; });

    ASSERT_TRUE(RunUntil([&] { return done; }, "the block's answer"));
    EXPECT_EQ(Steps, (std::vector<std::string>{"before", "applied"}));
    ASSERT_EQ(_server.Count(), 1U);
    EXPECT_EQ(SentJson(_server.Requests()[0])["action"], "forest_map_gen");
    const auto field = Forest->CurrentForest()->Field();
    EXPECT_EQ(field->LastColl, 23);
    // The answer's cell lies under keys "0" and "1" and is read at column 0, row 0; type 4 with hp
    // 2 makes it the second grass.
    EXPECT_TRUE(field->GetCellByColRow(0, 0)->IsGrass2());
}

} // namespace
