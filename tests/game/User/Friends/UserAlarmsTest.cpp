// Another player's help alarms as that player's info brings them, and which
// of them count for the current player.

#include "game/User/PlayerFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Friends/UserAlarms.h"
#include "User/GameChecks.h"
#include "User/UserData.h"

#include "engine/json/RecordCodec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Applies server records to a second player, "f1", and checks which help alarms are then raised.
// The fixture builds the player registry, the game checks and fresh settings before it creates the
// friend, and drops the checks and the registry afterwards. The tests feed info fragments through
// Apply and read the flags back from the friend's Alarms, so flags gathered by earlier calls in
// the same test remain in force. The zoo alarm also depends on a level in the shared settings,
// which one test varies while the flag stays set.
class UserAlarmsTest : public test::PlayerFixture {
protected:
    UserAlarmsTest()
    {
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::AllUsers->Init(Game::User);
        Game::Checks = std::make_shared<GameChecks>(std::make_shared<test::RecordingBankWindows>());
        Game::Static->Settings = std::make_shared<Settings>();
        Friend = Game::AllUsers->CreateUser(std::string("f1"), true);
    }
    ~UserAlarmsTest() override
    {
        Game::Checks.reset();
        Game::AllUsers.reset();
    }

    // The friend's record with these info keys, applied as an answer would.
    void Apply(const std::string& info)
    {
        // The fragment is pasted in after the uid, so it has to start with a comma; the two braces
        // added at the end close the info and the record.
        auto record = engine::json::FromText<ServerUser>(R"({"info": {"uid": "f1")" + info + "}}");
        ASSERT_TRUE(record.has_value()) << info;
        Friend->Update(*record);
    }

    std::shared_ptr<UserData> Friend;
};

TEST_F(UserAlarmsTest, TheInfoSetsTheFlagsItCarriesAndKeepsTheOthers)
{
    ASSERT_NE(Friend->Alarms, nullptr) << "every player has alarms";
    EXPECT_FALSE(Friend->Alarms->IsAlarm());
    Apply(R"(, "alarm": true, "es_alarm": true)");
    EXPECT_TRUE(Friend->Alarms->IsFarmAlarm());
    EXPECT_TRUE(Friend->Alarms->estateAlarm);
    EXPECT_TRUE(Friend->Alarms->IsAlarm());

    // This info names only the friend reward, so it adds the zoo flag while the farm flag from the
    // previous record stays.
    Apply(R"(, "friend_reward": true)");
    EXPECT_TRUE(Friend->Alarms->IsFarmAlarm()) << "an info without \"alarm\" keeps the farm alarm";
    EXPECT_TRUE(Friend->Alarms->zooAlarm);

    // An explicit false is what clears a flag; leaving the key out would keep it raised.
    Apply(R"(, "alarm": false, "es_alarm": false, "friend_reward": false)");
    EXPECT_FALSE(Friend->Alarms->IsAlarm());
}

TEST_F(UserAlarmsTest, AZooAlarmCountsOnlyFromTheFriendRewardLevel)
{
    Apply(R"(, "friend_reward": true)");
    struct Case {
        int NeedLevel;
        bool Counts;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        // Only the required level moves between the rounds: with 1 the stored flag counts, with 2
        // the same flag is ignored by both IsZooAlarm and IsAlarm.
        Game::Static->Settings->LEVEL_NEED_FRIEND_ZOO_REWARD = c.NeedLevel;
        EXPECT_EQ(Friend->Alarms->IsZooAlarm(), c.Counts) << "reward from level " << c.NeedLevel;
        EXPECT_EQ(Friend->Alarms->IsAlarm(), c.Counts) << "reward from level " << c.NeedLevel;
    }
}

} // namespace
