// The development server's room of the sample party (offer 1551): four players
// ranked by progress, then by the earlier time (Kai 14, Lani 6 before the
// player's 6, Noa 3), so the player stands third. The boards of each kind,
// the saved standings, and the room and global rewards paid once each after
// the main timer, each change also pushed on the room's channel.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Asks the server over its API for the party's boards and rewards, then compares each answer with
// the record it keeps. Room reads the room as a fresh login shows it, while Own picks the player's
// own entry out of a command's answer or a pushed frame, as both carry the room under the same
// keys.
class DevServerPartyRoomTest : public DevServerMapTest {
protected:
    static constexpr int PARTY = 1551;
    static constexpr int COIN = 1;
    // The coins the sample player starts with; the reward sums below build on it.
    static constexpr int SAMPLE_COINS = 1500;
    static constexpr int ROOM_REWARD = 300;   // group 2, places 2 and 3
    static constexpr int RATING_REWARD = 500; // group 2, from place 3

    Json Room() { return Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}}).First()["global"]["sa_room"][std::to_string(PARTY)]; }
    Json Own(const Json& answer) const { return answer["global"]["sa_room"][std::to_string(PARTY)]["plrs"][Player.Uid]; }
    // Puts the main timer ten seconds in the past and leaves the extra time an hour to run, the
    // span in which the rewards can be claimed. A failed ASSERT here leaves just this helper, and
    // the test goes on.
    void EndMainTimer()
    {
        const auto now = WallSecondsNow();
        ASSERT_EQ(Control("party_times", {{"uid", Player.Uid}, {"tm", now - 10}, {"ctm", now + 3600}}).Status, 200);
    }
    // Lists the names in the order the rating's keys are walked. The keys are places written as
    // text, so this matches the ranking while there are fewer than ten: sorted as text, "10" would
    // come before "2".
    static std::vector<std::string> Names(const Json& rating)
    {
        std::vector<std::string> names;
        for (const auto& [place, entry] : rating.items()) {
            names.push_back(entry["user"]["info"].value("fn", ""));
        }
        return names;
    }
};

TEST_F(DevServerPartyRoomTest, EachBoardRanksItsPlayersByProgressThenTime)
{
    struct Case {
        int Type;
        std::vector<std::string> Names;
    };
    // Robin is the player. Lani and Robin both have 6, so the earlier time puts Lani first on
    // boards 1 and 3.
    const Case cases[] = {
        {1, {"Kai", "Lani", "Robin", "Noa"}},
        {2, {"Kai", "Robin"}},
        {3, {"Lani", "Robin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        const Json answer = Command("story_action_rating", {{"aid", PARTY}, {"type", c.Type}});
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        const Json rating = answer["global"]["sa_room"][std::to_string(PARTY)]["rating"];
        EXPECT_EQ(Names(rating), c.Names);
        // Kai leads boards 1 and 2 with 14; board 3 leaves him out, so Lani's 6 is its best score.
        EXPECT_EQ(rating["1"]["score"], c.Type == 3 ? 6 : 14);
    }
    ExpectRefused({
        {"type 0", "story_action_rating", {{"aid", PARTY}, {"type", 0}}},
        {"type 4", "story_action_rating", {{"aid", PARTY}, {"type", 4}}},
        {"no such party", "story_action_rating", {{"aid", 999}, {"type", 1}}},
    });
}

TEST_F(DevServerPartyRoomTest, TheRoomsProgressIsSavedIntoTheParty)
{
    const Json answer = Command("story_action_room_save_progress", {{"aid", PARTY}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json saved = Record()["story_actions"][std::to_string(PARTY)]["room_progress"];
    EXPECT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved["9040"]["progress"], 14);
    // The time is saved beside the progress because it decides between equal scores.
    EXPECT_EQ(saved["9040"]["progress_tm"], 1798500000);
    EXPECT_EQ(saved[Player.Uid]["progress"], 6);
    EXPECT_FALSE(Room()["plrs"]["9040"].contains("community")) << "the server's own keys stay on the server";
}

TEST_F(DevServerPartyRoomTest, TheRewardsArePaidOnceEachAndOnlyAfterTheMainTimer)
{
    ExpectRefused({
        {"the room reward while the party runs", "story_action_room_reward", {{"aid", PARTY}}},
        {"the global reward while the party runs", "story_action_rating_reward", {{"aid", PARTY}}},
    });
    // Moving the timers pushes a frame to the room as well, so this comes before the subscription.
    // Otherwise the first frame read after the claim would be the one about the timers.
    EndMainTimer();
    devserver_wire::PushClient client(Server.TcpPort());
    client.Send("subscribe sa_room:dev_party_1\r\n");
    client.Send("ping\n");
    // Waiting for the pong shows that the server has worked through the lines sent before it, so
    // the claim's push cannot come ahead of the subscription.
    ASSERT_EQ(client.ReadFrame(), "pong");

    const Json room = Command("story_action_room_reward", {{"aid", PARTY}});
    ASSERT_FALSE(room.contains("error")) << room.dump();
    EXPECT_EQ(Record()["items"].value(std::to_string(COIN), 0), SAMPLE_COINS + ROOM_REWARD);
    EXPECT_FALSE(Changed(room).contains("items")) << "the room reward's window adds it itself";
    EXPECT_EQ(Own(room)["rwrd_end"], 3);
    const auto frame = client.ReadFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(Own(Json::parse(*frame, nullptr, false))["rwrd_end"], 3) << "the room hears of it";

    const Json global = Command("story_action_rating_reward", {{"aid", PARTY}});
    ASSERT_FALSE(global.contains("error")) << global.dump();
    EXPECT_EQ(Own(global)["rating_end"], 3);
    EXPECT_EQ(global["drop"][0]["drop"], Json::parse(R"([{"id": 1, "cnt": 500}])"));
    // The answer gives the new total and not the gain: 1500 + 300 + 500 = 2300. The room reward's
    // 300 shows up here for the first time in an answer.
    EXPECT_EQ(Changed(global)["items"][std::to_string(COIN)], SAMPLE_COINS + ROOM_REWARD + RATING_REWARD);
    EXPECT_EQ(global["drop"][0].value("show", false), true) << "counted in the answer, the drop is only shown";

    ExpectRefused({
        {"the room reward again", "story_action_room_reward", {{"aid", PARTY}}},
        {"the global reward again", "story_action_rating_reward", {{"aid", PARTY}}},
    });
    EXPECT_EQ(Record()["items"].value(std::to_string(COIN), 0), SAMPLE_COINS + ROOM_REWARD + RATING_REWARD);
    EXPECT_EQ(Room()["plrs"][Player.Uid]["rating_end"], 3) << "kept for the next login";
}

} // namespace
