// A player's wishes as the "wish" parts bring them: the kind of each record by
// its fields, the life of a tree wish and its redraws, the two help-request
// alarms, the train's boxes and wagons, and the help with all of a friend's trees.

#include "game/User/Map/MapFixture.h"

#include "Core/GameTime.h"
#include "Events/GameEvents.h"
#include "Map/MapObjectWishes.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Network/Queries/ServerObjects/Wishes/ServerUserWishes.h"
#include "User/AllUsers.h"
#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrder.h"
#include "User/Train/UserTrainOrders.h"
#include "User/Wishes/UserWishAlarm.h"
#include "User/Wishes/UserWishFruitTree.h"
#include "User/Wishes/UserWishTrain.h"
#include "User/Wishes/UserWishes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::int64_t NOW = 1'000'000;
// The tests compare the whole logged text with this, so it has to match the message letter for
// letter.
constexpr const char* NONE_TYPE = "wishData.Type = UserWishType.None недопустимо";

// Gives the player two trees, objects 5 and 6, empty wishes and train orders, and a clock that
// stands still at NOW. WishEvents and TrainUpdates count the two kinds of notice, so a test can
// tell which side a record reached.
class UserWishesTest : public test::MapFixture {
protected:
    UserWishesTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User->TrainOrders = std::make_shared<UserTrainOrders>(*Game::User);
        Game::User->Wishes = std::make_shared<UserWishes>(*Game::User);
        ServerUserMap farm = MapRecord(R"({"map":[[5,100,3,4,0],[6,101,8,8,0]]})");
        Farm().Update(&farm);
        // Placing the trees may leave updates of its own, so the list is emptied for the tests to
        // see only redraws caused by wishes.
        Updated.clear();
        EventController::AddListener(EventController::EventDelegate<GameEvents::UsersWishesUpdated>(
            this, [this](const GameEvents::UsersWishesUpdated&) { ++WishEvents; }));
        _trainUpdates = Game::User->TrainOrders->Updated.Subscribe([this] { ++TrainUpdates; });
    }
    ~UserWishesTest() override
    {
        // The subscription's callback writes to a member of this fixture, so it is ended before
        // the members go away.
        _trainUpdates.Dispose();
        Game::AllUsers.reset();
        GameTime::Reset();
    }

    // Looked up on every call, because a test may give the player a new UserWishes.
    static UserWishes& Wishes() { return *Game::User->Wishes; }
    static void Apply(const std::string& json)
    {
        auto part = engine::json::FromText<ServerUserWishes>(json);
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(part.has_value()) << json;
        Wishes().Update(&*part);
    }

    int WishEvents = 0;
    int TrainUpdates = 0;

private:
    engine::Disposable _trainUpdates;
};

// The slot decides first: the first record also has an area and an object, yet becomes a train
// wish. An area without an object gives no kind and is logged, while a record without a status is
// passed over quietly.
TEST_F(UserWishesTest, ARecordsKindFollowsItsFields)
{
    struct Case {
        const char* Name;
        const char* Json;
        std::size_t TrainWishes;
        std::size_t TreeWishes;
        bool LoggedAsNone;
    };
    const std::vector<Case> cases = {
        {"a slot makes a train wish", R"({"train":{"data":[{"slot_id":3,"area_id":1,"obj_id":5,"status":1}]}})", 1, 0, false},
        {"area and object make a tree wish", R"({"trees":{"data":[{"area_id":1,"obj_id":5,"status":1}]}})", 0, 1, false},
        {"an area alone is no wish", R"({"trees":{"data":[{"area_id":1,"status":1}]}})", 0, 0, true},
        {"no status creates nothing", R"({"trees":{"data":[{"area_id":1,"obj_id":6}]}})", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts with fresh wishes, so the counts are those of its own record alone.
        Game::User->Wishes = std::make_shared<UserWishes>(*Game::User);
        LogRecord log;
        Apply(c.Json);
        EXPECT_EQ(Wishes().GetWishesByTrain().size(), c.TrainWishes);
        EXPECT_EQ(Wishes().GetAllFruitTreeWishes().size(), c.TreeWishes);
        const auto errors = log.Texts(engine::LogLevel::Error);
        EXPECT_EQ(errors == std::vector<std::string>{NONE_TYPE}, c.LoggedAsNone);
    }
    const auto tree = Wishes().GetFruitTreeWishByAreaIdObjectId(1, 6);
    EXPECT_EQ(tree, nullptr);
}

// Held here, the player would outlive the game in a cycle through the friend,
// and freeing the friend's wishes would free the player's push channels.
TEST_F(UserWishesTest, ThePlayersOwnHelpIsNamedByACardOfItsOwn)
{
    ASSERT_NE(Game::User, nullptr);
    const std::string uid = Game::User->Uid();
    // Status 2 arrives with no earlier post, and the wish is still created, already helped. The
    // helper carries the player's own uid but must be a separate object.
    Apply(R"({"trees":{"data":[{"area_id":1,"obj_id":5,"status":2,"user":{"info":{"uid":")" + uid + R"(","fn":"Robin"}}}]}})");
    const auto wish = Wishes().GetFruitTreeWish(*Farm()[5]);
    ASSERT_NE(wish, nullptr);
    ASSERT_NE(wish->HelpedUser, nullptr);
    EXPECT_EQ(wish->HelpedUser->Uid(), uid);
    EXPECT_NE(wish->HelpedUser, Game::User);
}

// Status 1 posts the wish, status 2 marks it helped, and a record without a status removes it.
TEST_F(UserWishesTest, ATreeWishLivesFromItsPostToItsRemovalAndKeepsItsFirstHelper)
{
    Apply(R"({"trees":{"data":[{"area_id":1,"obj_id":5,"status":1}]}})");
    // The pointer is kept through the whole test, so the later checks show that records change
    // this same wish instead of replacing it.
    const auto wish = Wishes().GetFruitTreeWish(*Farm()[5]);
    ASSERT_NE(wish, nullptr);
    EXPECT_TRUE(wish->IsSended());
    EXPECT_EQ(MapObjectWishes::Instance().GetFruitTreeWish(*Farm()[5]), UserWishState::Sended) << "the tree reads the owner's wish";
    EXPECT_EQ(MapObjectWishes::Instance().GetFruitTreeWish(*Farm()[6]), std::nullopt);

    Apply(R"({"trees":{"data":[{"area_id":1,"obj_id":5,"status":2,"user":{"info":{"uid":"f1","fn":"Ann"}}}]}})");
    // The second helper is ignored, but the record still counts as an update of the tree.
    Apply(R"({"trees":{"data":[{"area_id":1,"obj_id":5,"status":2,"user":{"info":{"uid":"f2","fn":"Bob"}}}]}})");
    EXPECT_TRUE(wish->IsHelped());
    ASSERT_NE(wish->HelpedUser, nullptr);
    EXPECT_EQ(wish->HelpedUser->Uid(), "f1") << "the first helper stays";
    EXPECT_EQ(MapObjectWishes::Instance().GetFruitTreeWishHelpedUser(*Farm()[5]), wish->HelpedUser);
    EXPECT_TRUE(Wishes().GetAllFruitTreeWishes().empty()) << "a helped wish is not asked for any more";

    // After this the lookup finds nothing, while the wish held by the test lives on and reports
    // its removal.
    Apply(R"({"trees":{"data":[{"area_id":1,"obj_id":5}]}})");
    EXPECT_TRUE(wish->IsRemove());
    EXPECT_EQ(Wishes().GetFruitTreeWish(*Farm()[5]), nullptr);
    // Four records were applied, the one with the ignored helper and the removal included, and
    // each gave one redraw of object 5 and one event.
    EXPECT_EQ(UpdatedIds(), (std::vector<int>{5, 5, 5, 5})) << "the tree redraws on every record";
    EXPECT_EQ(WishEvents, 4);
    EXPECT_EQ(TrainUpdates, 0) << "tree records leave the train alone";
}

TEST_F(UserWishesTest, CountsAloneRaiseNoEventWhileAlarmsAndTrainRecordsDo)
{
    Apply(R"({"train":{"cnt":3},"trees":{"cnt":2}})");
    EXPECT_EQ(Wishes().GetWishesByTypeCount(UserWishType::Train), 3);
    EXPECT_EQ(Wishes().GetWishesByTypeCount(UserWishType::FruitTrees), 2);
    EXPECT_EQ(WishEvents, 0);

    // Alarm type 1 is the trees', so the wish event is raised and the train is not told.
    Apply(R"({"alarm":{"1":{"tm":10}}})");
    EXPECT_EQ(WishEvents, 1);
    EXPECT_EQ(TrainUpdates, 0);

    Apply(R"({"train":{"data":[{"slot_id":4,"status":1}]}})");
    EXPECT_EQ(WishEvents, 2);
    EXPECT_EQ(TrainUpdates, 2) << "the wish itself and the part both tell the train";

    // The amount is added to the count the server gave, 3 + 2 = 5, and the clearing below sets it
    // to 0.
    Wishes().AddWishCountByType(UserWishType::Train, 2);
    EXPECT_EQ(Wishes().GetWishesByTypeCount(UserWishType::Train), 5);
    Wishes().ClearTrainWishesHelpAsked();
    EXPECT_EQ(Wishes().GetWishesByTypeCount(UserWishType::Train), 0);
}

TEST_F(UserWishesTest, OnlyTheTwoAlarmsTakeTheirTimesAnyOtherTypeIsLoggedAndSkipped)
{
    LogRecord log;
    // Key 1 is the trees' alarm and key 2 the train's. Key 0 has no alarm, and its error does not
    // stop the other two from being applied.
    Apply(R"({"alarm":{"0":{"tm":5,"etm":6},"1":{"tm":10,"etm":20},"2":{"etm":30}}})");

    ASSERT_EQ(Wishes().Alarms.size(), 2u);
    EXPECT_EQ(Wishes().Alarms.at(UserWishType::FruitTrees)->CreateTime, 10);
    EXPECT_EQ(Wishes().Alarms.at(UserWishType::FruitTrees)->EndTime, 20);
    // The record for type 2 has no "tm", so CreateTime keeps its starting 0.
    EXPECT_EQ(Wishes().Alarms.at(UserWishType::Train)->CreateTime, 0) << "an absent time is kept";
    EXPECT_EQ(Wishes().Alarms.at(UserWishType::Train)->EndTime, 30);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"No wish alarm of type 0"});
}

// An alarm needs a create time other than 0 and an end that is either 0, meaning none, or later
// than now. An end equal to NOW is already over.
TEST_F(UserWishesTest, AnAlarmIsActiveWhilePostedAndNotEnded)
{
    struct Case {
        const char* Name;
        std::int64_t CreateTime;
        std::int64_t EndTime;
        bool Active;
    };
    const std::vector<Case> cases = {
        {"posted, no end", NOW - 10, 0, true},
        {"posted, ends later", NOW - 10, NOW + 1, true},
        {"never posted", 0, NOW + 100, false},
        {"ended just now", NOW - 10, NOW, false},
    };
    // Both alarms exist before any record arrives, so the cases can write the times straight into
    // the player's own alarm.
    UserWishAlarm& alarm = *Wishes().Alarms.at(UserWishType::Train);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        alarm.CreateTime = c.CreateTime;
        alarm.EndTime = c.EndTime;
        std::shared_ptr<UserWishAlarm> given;
        EXPECT_EQ(Wishes().TryGetAlarm(UserWishType::Train, given, true), c.Active);
        EXPECT_TRUE(Wishes().TryGetAlarm(UserWishType::Train, given, false)) << "every alarm counts without the filter";
        EXPECT_EQ(given.get(), &alarm);
    }
    EXPECT_EQ(alarm.TimeLeftToEnd(), 0);
    std::shared_ptr<UserWishAlarm> none;
    // No alarm is kept for None, so the lookup fails even without the filter and leaves the
    // pointer empty.
    EXPECT_FALSE(Wishes().TryGetAlarm(UserWishType::None, none, false));
    EXPECT_EQ(none, nullptr);

    // The last case left the train alarm ended, so only the trees' alarm, posted 5 seconds ago
    // with no end, passes the filter. Without it both are given.
    Wishes().Alarms.at(UserWishType::FruitTrees)->CreateTime = NOW - 5;
    const auto active = Wishes().GetWishesForCommunity(true);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_TRUE(active[0].Alarm->IsTree());
    EXPECT_EQ(active[0].SenderId(), "me");
    EXPECT_EQ(Wishes().GetWishesForCommunity(false).size(), 2u);
}

TEST_F(UserWishesTest, ATrainWishIsFoundByItsBoxAndByTheWagonHoldingIt)
{
    UserTrainOrders& train = *Game::User->TrainOrders;
    // Wagon 1 holds boxes 11 and 12, and wagon 2 holds box 21.
    for (const auto& [groupId, orderIds] : std::vector<std::pair<int, std::vector<int>>>{{1, {11, 12}}, {2, {21}}}) {
        auto group = std::make_shared<UserTrainGroup>(groupId);
        for (int id : orderIds) {
            group->Orders[id] = std::make_shared<UserTrainOrder>(id);
        }
        train.Groups.push_back(group);
    }

    Wishes().AddTrainWish(21);
    // Box 99 is in no wagon. Its wish is stored and counted all the same, but no wagon lookup here
    // leads to it.
    Wishes().AddTrainWish(99);

    const auto wish = Wishes().GetWishByTrainOrderId(21);
    ASSERT_NE(wish, nullptr);
    EXPECT_TRUE(wish->IsSended());
    EXPECT_EQ(Wishes().GetWishByTrainGroup(2), wish);
    EXPECT_EQ(Wishes().GetWishByTrainGroup(1), nullptr);
    EXPECT_EQ(Wishes().GetWishesByTrain().size(), 2u);
    EXPECT_EQ(WishEvents, 2);
    Wishes().ClearTrainWishes();
    EXPECT_TRUE(Wishes().GetWishesByTrain().empty());
    EXPECT_EQ(WishEvents, 2) << "clearing is silent";
}

TEST_F(UserWishesTest, HelpWithAllOfAFriendsTreesQueuesOneCommandAndChangesNothing)
{
    // The friend is declared first because the wishes are built on it, and it has to outlive them.
    UserData friendUser("f1");
    UserWishes friendWishes(friendUser);

    friendWishes.HelpFriendWithAllTrees();

    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "frndobjhelp");
    // Id 0 names no single tree: the one command stands for all of them, with the friend given by
    // "fid".
    EXPECT_EQ(Queued[0].value("id", -1), 0);
    EXPECT_EQ(Queued[0].value("fid", ""), "f1");
    EXPECT_EQ(Queued[0].value("areaid", -1), 1);
    EXPECT_EQ(WishEvents, 0);
}

// Both parts carry a train count, 1 in the info block and 2 in the record's own part. The result 2
// shows that the own part is applied last; in the other order it would be 1. The own part says
// nothing of trees, so the 4 from the info block stays.
TEST_F(UserWishesTest, ThePlayerRecordAppliesTheInfoBlocksWishesBeforeItsOwn)
{
    auto record = engine::json::FromText<ServerUser>(
        R"({"info":{"uid":"me","wish":{"train":{"cnt":1},"trees":{"cnt":4}}},"wish":{"train":{"cnt":2}}})");
    ASSERT_TRUE(record.has_value());

    Game::User->Update(*record);

    EXPECT_EQ(Wishes().GetWishesByTypeCount(UserWishType::Train), 2);
    EXPECT_EQ(Wishes().GetWishesByTypeCount(UserWishType::FruitTrees), 4);
}

} // namespace
