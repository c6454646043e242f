// The forest event's controller on a scripted wire: the one settings file
// stored under the variant, the new field asked for before the lobby opens, a
// failed download stopping the chain, and the end of the event with its top
// reward's entity read only once the room, the player and the reward exist.

#include "game/Core/Controllers/SubmarineEventFixture.h"

#include "Core/Controllers/ForestEventController.h"
#include "Network/Queries/Operations/Api/Forest/ForestMapGenOperation.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerForest.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/ServerDataUpdater.h"

#include "engine/core/Disposable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// Runs the controller against scripted server answers. Tests push the answers first, start a step,
// let frames run until it ends, and then look at the requests sent and at the order in Steps.
class ForestEventFlowTest : public test::SubmarineEventFixture {
protected:
    // The two ids match the entities loaded in the constructor, so a reward's "eid" can be
    // resolved to a real entity.
    static constexpr int DECOR = 995;
    static constexpr int BOX = 996;

    ForestEventFlowTest()
    {
        Game::Static->LoadWithCrc(*test::AnswerPart({{"entity.json", R"({"decor": {
            "995": {"id": 995, "#id": "ForestStatue", "reward": 1, "lvls": {"1": {}}},
            "996": {"id": 996, "#id": "ForestChestBox", "lvls": {"1": {}}}}})"}}));
        // The controller and the test work on the same object, so a room set up through Forest is
        // the one the controller sees.
        GlobalMiniGames::All["forest"] = Forest;
        // Writes into the same list as the lobby's callback, which is how a test sees which of the
        // two came first.
        _applied = Game::ServerDataUpdater->Updated.Subscribe([this](const BaseApiResponse&) { Steps.push_back("applied"); });
    }

    // The settings the request layer answers for "forest_settings.json".
    static constexpr const char* SETTINGS_ANSWER = R"({"files": {"forest_settings.json": {"data": {"link_items": )"
        R"({"data": {"lollipop": {"item": 1602}, "boost_1": {"item": 1601}}}}, "crc32": 5}}})";

    // Room "f1" of the game type; the current player is "u42" (with `me`'s extra keys) unless `mine` is false.
    void ForestRoom(const std::string& me, std::int64_t playLeft, std::int64_t left, const std::string& gameType = "forest",
        const std::string& rewards = "", bool mine = true)
    {
        const std::string uid = mine ? "u42" : "someone";
        // Both times are offsets from NOW: 3600 and 7200 give a room still in play, -10 and -5 one
        // where both times have passed. The extra player keys and the rewards are joined in with a
        // comma only when they are not empty, which keeps the JSON valid.
        const auto section = engine::json::FromText<ServerForest>(R"({"id": "f1", "Data": {"game_type": ")" + gameType
            + R"(", "etm": )" + std::to_string(NOW + playLeft) + R"(, "ctm": )" + std::to_string(NOW + left)
            + R"(, "players": {"1": {"user": {"info": {"uid": ")" + uid + R"("}}, "res": {"cnt": 5})"
            + (me.empty() ? "" : ", " + me) + "}}" + (rewards.empty() ? "" : ", " + rewards) + "}}");
        // In a helper this ends only the helper, not the test that called it; the message shows
        // the pieces that did not parse.
        ASSERT_TRUE(section.has_value()) << me << rewards;
        Forest->Update(&*section);
    }

    // Puts the settings in place without a download, for tests whose scripted answers are meant
    // for another request.
    static void StoreSettings(const std::string& gameType)
    {
        const auto settings = Value::parse(R"({"link_items": {"data": {"lollipop": {"item": 1602}}}})");
        Game::Static->UpdateMiniGames("forest", gameType, "forest_settings.json", &settings);
    }

    std::shared_ptr<GlobalForest> Forest = std::make_shared<GlobalForest>();
    std::vector<std::string> Steps;

private:
    // Declared after Steps and so destroyed first, as its handler writes to that list.
    engine::Disposable _applied;
};

TEST_F(ForestEventFlowTest, EveryVariantAsksForTheOneForestSettingsFileAndStoresItUnderItsOwnType)
{
    ForestRoom({}, 3600, 7200, "hforest");
    // The answer names the plain file although the room is of type "hforest"; only the place where
    // it is stored follows the variant.
    _server.Push({200, SETTINGS_ANSWER});
    bool first = false;
    ForestEventController::TryGetStatic().Done([&first] { first = true; });
    ASSERT_TRUE(RunUntil([&first] { return first; }, "the settings"));

    const auto asked = Sent("getfiles");
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0]["files"].size(), 1u);
    EXPECT_EQ(asked[0]["files"][0].value("name", ""), "forest_settings.json");
    EXPECT_TRUE(Game::Static->MiniGamesData->HaveData("hforest"));
    EXPECT_FALSE(Game::Static->MiniGamesData->HaveData("forest")) << "stored under the variant only";
    // The lookup goes through the running variant: item 1602 of the answer must come out as the
    // coin.
    ASSERT_NE(ForestEventController::LollipopItem(), nullptr);
    EXPECT_EQ(ForestEventController::LollipopItem()->Id, COIN);

    bool second = false;
    ForestEventController::TryGetStatic().Done([&second] { second = true; });
    // Checked without a frame in between, so the promise has to be resolved by the time Done
    // returns.
    EXPECT_TRUE(second) << "stored already: resolved at once";
    // Gives a needless second request the time to go out before the count is read.
    Settle();
    EXPECT_EQ(Sent("getfiles").size(), 1u);
}

TEST_F(ForestEventFlowTest, TheLobbyOpensOnlyOnceTheNewFieldIsApplied)
{
    // With the settings already stored, the new field is the only thing the lobby has to wait for.
    StoreSettings("forest");
    ForestRoom({}, 3600, 7200);
    // Without this need the lobby could open at once and the order below would prove nothing.
    ASSERT_TRUE(Forest->CurrentForest()->Field()->NeedGenerateMap());
    _server.Push({200, R"({"global": {"forest": {"id": "f1", "Data": {"players": {"1": )"
                       R"({"user": {"info": {"uid": "u42"}}, "last_coll": 23, "cell": {"0": {"1": {"type": 4, "hp": 2}}}}}}}}})"});

    ForestEventController::ShowMainWindow(ForestEventController::BM_GAME, false).Done([this] { Steps.push_back("lobby"); });

    ASSERT_TRUE(RunUntil([this] { return !Steps.empty() && Steps.back() == "lobby"; }, "the lobby"));
    // Compares the whole list, so the answer is applied exactly once and before the lobby opens.
    EXPECT_EQ(Steps, (std::vector<std::string>{"applied", "lobby"}));
    EXPECT_EQ(Sent("forest_map_gen").size(), 1u);
    // The value comes from the scripted answer, so the room holds the new field and not just a
    // finished request.
    EXPECT_EQ(Forest->CurrentForest()->Field()->LastColl, 23);

}

TEST_F(ForestEventFlowTest, AFailedSettingsDownloadStopsTheLobbyAndTheRewardSteps)
{
    // No settings are stored for this room, so both steps must start with the download that is
    // made to fail.
    ForestRoom({}, -10, -5);
    struct Case {
        const char* what;
        std::function<engine::Promise<void>()> step;
        // The lobby's caller sees the failure; a reward step leaves it to the unhandled-rejection log.
        bool rejected;
    };
    const Case cases[] = {{"the lobby", [] { return ForestEventController::ShowMainWindow(1, false); }, true},
        {"the rating reward", [] { return ForestEventController::TryGetRatingReward(); }, false}};
    for (const Case& c : cases) {
        // A command under way keeps the download queued until the request layer drops it.
        _server.Push({200, "{}", false, 300});
        // Takes up the request layer first, so that the download of the step below has to wait
        // behind it.
        Manager().RequestPromise(std::make_shared<ForestMapGenOperation>(), true).Done([](const auto&) {});
        engine::Promise<void> step = c.step();
        Frame();
        // Drops the waiting download, which fails it; Settle then lets the failure travel down the
        // chain.
        Manager().ResetManager();
        Settle();
        EXPECT_EQ(step.IsRejected(), c.rejected) << c.what;
        // Together with the line above: the lobby's promise is rejected, while the reward step's
        // promise stays pending for good, so a caller must not wait for it to end.
        EXPECT_FALSE(step.IsResolved()) << c.what;
    }
    // The reward request comes after the settings in the chain, so it must never have been sent.
    EXPECT_TRUE(Sent("forest_rating_reward").empty());
}

TEST_F(ForestEventFlowTest, TheEndRewardsEntityIsReadOnlyWhenTheRoomItsPlayerAndARewardExist)
{
    const std::string bands = R"("rwrd": {"1": {"n": 1, "items": [{"id": 1, "cnt": 5}], "eid": 995}})";
    // The band has items but no "eid", so the entity has to come from the box reward of the same
    // place.
    const std::string boxOnly = R"("rwrd": {"1": {"n": 1, "items": [{"id": 1, "cnt": 5}]}},
        "box_rwrd": {"1": {"n": 1, "eid": 996}})";
    // The player is alone in the room and so in first place, but the only band is for place 3.
    const std::string farBand = R"("rwrd": {"1": {"n": 3, "eid": 995}})";
    struct Case {
        const char* what;
        bool room;
        bool mine;
        std::string rewards;
        int entity;
    };
    const Case cases[] = {{"no room", false, true, bands, 0}, {"the room lists someone else", true, false, bands, 0},
        {"no band for the first place", true, true, farBand, 0}, {"the band's entity", true, true, bands, DECOR},
        {"the box's entity when the band has none", true, true, boxOnly, BOX}};
    for (const Case& c : cases) {
        // Clears the room of the case before, which is also what makes the "no room" case true.
        Forest->Free();
        if (c.room) {
            ForestRoom({}, -10, -5, "forest", c.rewards, c.mine);
        }
        const auto entity = ForestEventController::EndRewardEntity();
        // No entity is written as 0 in the table, so a null result can be compared like an id.
        EXPECT_EQ(entity != nullptr ? entity->Id : 0, c.entity) << c.what;
    }
}

TEST_F(ForestEventFlowTest, TheEndOfTheEventResolvesWithoutWaitingForTheDecorShop)
{
    StoreSettings("forest");
    // The "end" key marks the prize as already taken, which the check below confirms before the
    // event is ended.
    ForestRoom(R"("end": 1)", -10, -5, "forest", R"("rwrd": {"1": {"n": 1, "eid": 995}})");
    ASSERT_TRUE(Forest->IsGotPrize());
    // The only scripted answer, and it is used by "forest_end": the settings are stored, so
    // nothing is downloaded before it.
    _server.Push({200, R"({"responses": [{"drop": [{"drop": [{"id": 1602, "cnt": -5}]}]}]})"});

    bool done = false;
    ForestEventController::TryEndEvent().Done([&done] { done = true; });

    // Waits for the promise itself, so a step that held it back for the shop would fail here.
    ASSERT_TRUE(RunUntil([&done] { return done; }, "the end of the event"));
    ASSERT_EQ(Sent("forest_end").size(), 1u);
    EXPECT_EQ(Forest->CurrentMiniGame, nullptr) << "the room is cleared";
}

} // namespace
