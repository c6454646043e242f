// The player root: identity and names, the level taken from the server once per
// load, the uid test that keeps each player to its own record, level-ups, and
// freeing a player exactly once.

#include "game/GameLoopFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/Map/UserSkins.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalParty.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/MobileCode/UserMobileCode.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/Train/UserTrainOrders.h"
#include "User/WishDecor/UserWishDecors.h"
#include "Utils/FrameRate.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The smallest record that a player accepts. Info is optional and has to be created before its uid
// can be set; all other fields stay absent, which for a player means "no news".
ServerUser Record(const std::string& uid)
{
    ServerUser record;
    record.Info = ServerUserInfo{};
    record.Info->Uid = uid;
    return record;
}

// A level of its own kind of record, because an absent level and a given one are treated
// differently.
ServerUser LevelRecord(const std::string& uid, int level)
{
    ServerUser record = Record(uid);
    record.Info->Level = level;
    return record;
}

class UserDataTest : public GameLoopFixture {
protected:
    // Sets up by hand the globals that a player reaches for. The game and the event controller
    // come first, then the level catalogue, the updater that spreads records, and the cache of
    // players.
    UserDataTest()
    {
        Game::Create();
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->GameLevels = std::make_shared<GameLevels>();
        // Three levels, so that 3 is the last one and has no successor.
        for (int id : {1, 2, 3}) {
            auto level = std::make_shared<GameLevel>();
            level->SetId(id);
            Game::Static->GameLevels->All->insert_or_assign(id, level);
        }
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        Game::AllUsers = std::make_shared<AllUsers>();
    }

    // These globals outlive the fixture object, and the matrix switch is a static flag, so each
    // must be put back for the next test.
    ~UserDataTest() override
    {
        Game::AllUsers.reset();
        Game::User.reset();
        Game::ServerDataUpdater.reset();
        Game::Static.reset();
        IsoObjectContainer::MatrixVisible = false;
    }

    // The signed-in player, initialised and cached as the loading chain does it.
    std::shared_ptr<UserData> Current(const std::string& uid)
    {
        auto user = std::make_shared<UserData>();
        user->RegisterData->Uid = uid;
        // The uid and Game::User are set before Init because Init builds some models for the
        // current player only. Initialised earlier, this player would be treated like a friend and
        // lack its items, orders and skins.
        Game::User = user;
        user->Init();
        Game::AllUsers->Init(user);
        return user;
    }

    // Returns 0 for a player without a level; the catalogue ids start at 1, so the two cannot be
    // confused.
    static int LevelId(const UserData& user) { return user.Level != nullptr ? user.Level->Id : 0; }
};

struct UidCase {
    std::string Uid;
    bool Fake;
};

TEST_F(UserDataTest, OnlyANegativeWholeNumberIsAFakePlayer)
{
    // The whole text has to be a minus sign followed by digits: "-" has no digits and "-3x" has
    // something after them. The word "fake" is not such a number either.
    const std::vector<UidCase> cases = {
        {"fake", false}, {"abc", false}, {"17", false}, {"-5", true}, {"-", false}, {"-3x", false}, {"", false}};
    for (const UidCase& item : cases) {
        EXPECT_EQ(UserData(item.Uid).IsFake(), item.Fake) << item.Uid;
    }
    // A separate question from IsFake, which is false for the same uid.
    EXPECT_TRUE(UserData("fake").IsFakeFriend());
}

// One name with the results expected from its two parts, for a player with uid "77".
struct NameCase {
    std::string First;
    std::string Last;
    std::string Name;
    std::string FullName;
    bool Default;
};

TEST_F(UserDataTest, NamesFallBackFromFirstToLastAndTheServersMadeUpNameCountsAsDefault)
{
    // With only a last name, Name falls back to it, but FullName keeps the separating space and
    // the name still counts as default. "Player77" is default because it is "Player" plus the uid;
    // "Player" alone is a real name.
    const std::vector<NameCase> cases = {
        {"", "", "", "", true},
        {"Ann", "", "Ann", "Ann", false},
        {"", "Lee", "Lee", " Lee", true},
        {"Ann", "Lee", "Ann", "Ann Lee", false},
        {"Player77", "", "Player77", "Player77", true},
        {"Player", "", "Player", "Player", false},
    };
    for (const NameCase& item : cases) {
        // The uid is part of the case: with any other, "Player77" would not count as made up.
        UserData user("77");
        user.SetFirstName(item.First);
        user.LastName = item.Last;
        EXPECT_EQ(user.Name(), item.Name) << item.First << "|" << item.Last;
        EXPECT_EQ(user.FullName(), item.FullName) << item.First << "|" << item.Last;
        EXPECT_EQ(user.IsDefaultName(), item.Default) << item.First << "|" << item.Last;
    }
}

TEST_F(UserDataTest, ARecordReachesOnlyThePlayerOfItsUid)
{
    auto me = Current("1");
    auto other = Game::AllUsers->CreateUser(std::string("2"), true);
    ServerUser record = Record("2");
    record.Info->FirstName = "Bob";
    int meUpdated = 0;
    int otherUpdated = 0;
    engine::Disposable a = me->Updated.Subscribe([&] { ++meUpdated; });
    engine::Disposable b = other->Updated.Subscribe([&] { ++otherUpdated; });

    // The event goes to all listening players, and each has to compare the uid itself. The current
    // player must therefore hear this record and ignore it, without even announcing an update.
    Game::ServerDataUpdater->UpdatedUser.Invoke(record);

    EXPECT_EQ(other->FirstName(), "Bob");
    EXPECT_EQ(me->FirstName(), "");
    EXPECT_EQ(otherUpdated, 1);
    EXPECT_EQ(meUpdated, 0);
    a.Dispose();
    b.Dispose();
}

TEST_F(UserDataTest, EmptyProfileTextsKeepTheOldOnes)
{
    auto other = Game::AllUsers->CreateUser(std::string("2"), true);
    ServerUser first = Record("2");
    first.Info->FirstName = "Bob";
    first.Info->LastName = "Ray";
    first.Info->AvatarURL = "a.jpg";
    // Makes the airship available, which serves below as the visible sign that the prefix was
    // kept.
    first.Info->PvpPrefix = "fair2";
    other->Update(first);

    // Carries nothing but the uid. Its empty texts must not wipe the name, the picture or the
    // prefix.
    other->Update(Record("2"));

    EXPECT_EQ(other->FullName(), "Bob Ray");
    EXPECT_EQ(other->AvatarURL, "a.jpg");
    EXPECT_TRUE(other->IsAirshipAvailable());
}

TEST_F(UserDataTest, TheCurrentPlayerTakesItsLevelFromTheServerOncePerLoadOthersAlways)
{
    auto me = Current("1");
    auto other = Game::AllUsers->CreateUser(std::string("2"), true);
    // The current player has no level until the server names one, while another player starts at
    // level 1.
    EXPECT_EQ(LevelId(*me), 0);
    EXPECT_EQ(LevelId(*other), 1);

    // The first level after a load is taken and the 3 that follows is ignored, as the client
    // counts on by itself from then on. The other player follows each record, even down from 3 to
    // 2.
    me->Update(LevelRecord("1", 2));
    me->Update(LevelRecord("1", 3));
    other->Update(LevelRecord("2", 3));
    other->Update(LevelRecord("2", 2));
    EXPECT_EQ(LevelId(*me), 2);
    EXPECT_EQ(LevelId(*other), 2);

    // Unloading lifts the block, so the next record sets the level again.
    me->OnUndload();
    me->Update(LevelRecord("1", 3));
    EXPECT_EQ(LevelId(*me), 3);
}

TEST_F(UserDataTest, ALevelUpMovesOneLevelAndAnnouncesBothAtTheLastLevelNothingHappens)
{
    auto me = Current("1");
    me->Update(LevelRecord("1", 2));
    std::vector<std::pair<int, int>> announced;
    engine::Disposable sub = me->LevelUpEvent.Subscribe(
        [&](const std::shared_ptr<GameLevel>& previous, const std::shared_ptr<GameLevel>& next) {
            announced.emplace_back(previous->Id, next->Id);
        });

    me->OnLevelUp();
    // Already at level 3, the last: no change and no second announcement.
    me->OnLevelUp();

    EXPECT_EQ(LevelId(*me), 3);
    EXPECT_EQ(me->NextLevel(), nullptr);
    // A single pair, the level before and the level after. Both are handed over, so a listener
    // need not work out the old one.
    EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{2, 3}}));
    sub.Dispose();
}

TEST_F(UserDataTest, SetTesterLogsOnlyAChange)
{
    auto me = Current("1");
    LogRecord log;
    // A new player is no tester, so this is no change. Of the three calls only the first true is
    // logged.
    me->SetTester(false);
    me->SetTester(true);
    me->SetTester(true);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"TESTER = True"});

    ServerUser record = Record("1");
    // The record can also take the mark away: an explicit false counts, unlike an absent value.
    record.Tester = false;
    me->Update(record);
    EXPECT_FALSE(me->IsTester());
}

TEST_F(UserDataTest, OnlyTheCurrentPlayerGetsTheCurrentPlayersModels)
{
    auto me = Current("1");
    // Another player made through the cache. A null model on it means "not known for a friend", so
    // code that handles any player has to check before use.
    auto other = Game::AllUsers->CreateUser(std::string("2"), true);
    EXPECT_NE(me->Items, nullptr);
    EXPECT_NE(me->MobileCode, nullptr);
    EXPECT_NE(me->UserStories, nullptr);
    EXPECT_EQ(other->Items, nullptr);
    EXPECT_EQ(other->MobileCode, nullptr);
    EXPECT_NE(other->UserStories, nullptr);
    EXPECT_NE(me->CarOrders, nullptr);
    EXPECT_NE(me->EstateOrders, nullptr);
    EXPECT_EQ(other->CarOrders, nullptr) << "a friend's board is not known";
    EXPECT_NE(me->PersOrders, nullptr);
    EXPECT_EQ(other->PersOrders, nullptr) << "no character brings a friend an order";
    EXPECT_EQ(other->EstateOrders, nullptr);
    EXPECT_NE(me->UserEstate2Data, nullptr);
    EXPECT_EQ(other->UserEstate2Data, nullptr) << "a friend's second estate is not known";
    EXPECT_NE(me->Skins, nullptr);
    EXPECT_NE(me->WishDecors, nullptr);
    EXPECT_EQ(other->Skins, nullptr);
    EXPECT_EQ(other->WishDecors, nullptr);
    ASSERT_NE(other->TrainOrders, nullptr) << "every player has a train";
    // Each player has its own train, not one shared object.
    EXPECT_NE(other->TrainOrders, me->TrainOrders);
}

TEST_F(UserDataTest, EachRecordsCarOrdersReachOnlyTheBoardOfItsPlayer)
{
    auto me = Current("1");
    auto other = Game::AllUsers->CreateUser(std::string("2"), true);
    // Both records are broadcast, and each names a different slot, 4 and 9. If the friend's record
    // reached the wrong board, slot 9 would show up there.
    for (const char* text : {R"({"info": {"uid": "1"}, "cordr2": {"orders": {"4": {"it": [{"id": 3, "cnt": 1}]}}}})",
             R"({"info": {"uid": "2"}, "cordr2": {"orders": {"9": {"it": [{"id": 3, "cnt": 1}]}}}})"}) {
        const auto record = engine::json::FromText<ServerUser>(text);
        ASSERT_TRUE(record.has_value()) << text;
        Game::ServerDataUpdater->UpdatedUser.Invoke(*record);
    }

    std::vector<int> slots;
    for (const auto& [id, order] : me->CarOrders->All) {
        slots.push_back(id);
    }
    EXPECT_EQ(slots, std::vector<int>{4}) << "the friend's orders stay off the player's board";
    // The friend's record holds orders, but a friend has no board; the section is passed over and
    // none is created.
    EXPECT_EQ(other->CarOrders, nullptr);
}

TEST_F(UserDataTest, ARecordsCharacterOrdersReachThePlayersList)
{
    auto me = Current("1");
    // The key is the order's id. The second order has no items and is kept all the same.
    const auto record = engine::json::FromText<ServerUser>(
        R"({"info": {"uid": "1"}, "gordr": {"8": {"tm": 5, "it": [{"id": 3, "cnt": 1}]}, "2": {"tm": 5}}})");
    ASSERT_TRUE(record.has_value());
    Game::ServerDataUpdater->UpdatedUser.Invoke(*record);
    // The size is an ASSERT because the entries are indexed next. 8 stands before 2, so the list
    // is not sorted by id.
    ASSERT_EQ(me->PersOrders->All.size(), 2u);
    EXPECT_EQ(me->PersOrders->All[0]->Id, 8) << "in arrival order";
    EXPECT_EQ(me->PersOrders->All[1]->Id, 2);
}

TEST_F(UserDataTest, TheCurrentPlayerIsFreedOnlyWhenForcedEvenWhileCached)
{
    auto me = Current("1");
    // Unforced, the call does nothing for the current player, who stays alive and cached.
    me->Free(false);
    EXPECT_FALSE(me->IsDisposed());
    EXPECT_TRUE(Game::AllUsers->Contains("1"));

    // Forced, it goes through although the player is still cached, and it also takes the player
    // out of the cache.
    me->Free(true);
    EXPECT_TRUE(me->IsDisposed());
    EXPECT_EQ(me->Maps, nullptr);
    EXPECT_FALSE(Game::AllUsers->Contains("1"));
}

TEST_F(UserDataTest, ACachedPlayerIsFreedOnlyAfterLeavingTheCacheAndThenHearsNoMoreRecords)
{
    // The result is not needed: Game::User holds the current player, who must exist so that the
    // other one counts as another.
    Current("1");
    auto other = Game::AllUsers->CreateUser(std::string("2"), true);
    // For another player force is not enough; the cache comes first.
    other->Free(true);
    EXPECT_FALSE(other->IsDisposed());

    // Only the cache lets go here. The local pointer keeps the object alive, so its state can
    // still be read after it is freed.
    Game::AllUsers->Remove(other.get());
    other->Free(true);
    // A second call on a freed player must do nothing.
    other->Free(true);
    EXPECT_TRUE(other->IsDisposed());

    int updated = 0;
    // Subscribed after the freeing. The record bears the right uid, so a count of 0 shows that the
    // player no longer listens to the updater.
    engine::Disposable sub = other->Updated.Subscribe([&] { ++updated; });
    Game::ServerDataUpdater->UpdatedUser.Invoke(Record("2"));
    EXPECT_EQ(updated, 0);
    sub.Dispose();
}

TEST_F(UserDataTest, TheReloadFreesTheCurrentPlayer)
{
    auto me = Current("1");
    // Raised by the event alone, without a call of Free: the player itself has to react to the
    // reload, and has to leave the cache too.
    EventController::TriggerEvent(GameEvents::DeleteDataOnGameReload());
    EXPECT_TRUE(me->IsDisposed());
    EXPECT_FALSE(Game::AllUsers->Contains("1"));
}

TEST_F(UserDataTest, AGlobalSectionAnnouncesItsRoomsThenTheUpdateAndNoneChangesNothing)
{
    auto me = Current("1");
    std::vector<std::string> heard;
    engine::Disposable rooms = me->OnGlobalSaRoomUpdate.Subscribe(
        [&](const UserData::SaRoom& room) { heard.push_back("rooms " + std::to_string(room.size())); });
    engine::Disposable global = me->GlobalUpdated.Subscribe([&] { heard.emplace_back("global"); });
    ServerGlobalData data;
    data.SaRoom = UserData::SaRoom{{4, engine::json::Value(1)}};

    // A null section is a normal case and must not announce anything, which is why the list below
    // holds one round only.
    me->UpdateGlobal(nullptr);
    me->UpdateGlobal(&data);

    // The order matters to listeners: when the general update is heard, the rooms have already
    // been told.
    EXPECT_EQ(heard, (std::vector<std::string>{"rooms 1", "global"}));
    rooms.Dispose();
    global.Dispose();
}

TEST_F(UserDataTest, ThePartysSchedulesOfTheGlobalSectionAreKeptBesideTheMiniGames)
{
    auto me = Current("1");
    // The dictionary key 3 and the inner id 9 differ on purpose, to show which of them the
    // schedule is filed under.
    const ServerGlobalData data = recordtest::ReadClean<ServerGlobalData>(R"({"story_action": {"time": {
        "3": {"id": 9, "stime": 100, "etime": 200, "game_type": "hawaii"}}}})");
    me->UpdateGlobal(&data);
    // An answer without the section must leave the schedules in place.
    me->UpdateGlobal(nullptr);
    ASSERT_NE(GlobalMiniGames::Party, nullptr);
    const std::shared_ptr<EventSchedule> schedule = GlobalMiniGames::Party->Schedules.GetById(3);
    ASSERT_NE(schedule, nullptr) << "kept under its dictionary key";
    // The schedules are kept through their base type. The cast shows that this one was built as a
    // mini-game schedule, which alone carries the game type.
    const auto* party = dynamic_cast<const EventMiniGameSchedule*>(schedule.get());
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->GameType, "hawaii");
}

TEST_F(UserDataTest, TheLinkingCodeOfTheRecordReachesTheCurrentPlayer)
{
    auto me = Current("1");
    ServerUser record = Record("1");
    // Only the code is given; the second value stays absent.
    record.MobileCode = ServerUser::MobileCodeData{"ABC123", std::nullopt};
    me->Update(record);
    EXPECT_EQ(me->MobileCode->Code, "ABC123");
}

TEST_F(UserDataTest, AnUninitialisedPlayerTakesItsIdentityButHasNoSectionModels)
{
    // Init is left out. The uid, the name and the level belong to the player itself and can be
    // set, whereas the section models come from Init.
    auto me = std::make_shared<UserData>();
    me->RegisterData->Uid = "1";
    Game::User = me;
    ServerUser record = LevelRecord("1", 2);
    record.Info->FirstName = "Ann";
    record.MobileCode = ServerUser::MobileCodeData{"ABC123", std::nullopt};

    me->Update(record);

    EXPECT_EQ(me->FirstName(), "Ann");
    EXPECT_EQ(LevelId(*me), 2);
    // The record holds a code, but there is no model to take it. The update must skip the section
    // and must not create the model.
    EXPECT_EQ(me->MobileCode, nullptr);
}

TEST_F(UserDataTest, TheFrameRateSwitchAttachesOneReporterToTheGame)
{
    auto me = Current("me");
    // Counts the components anew on each call, so it shows the state after the latest update.
    auto reporters = [] { return Game::Instance()->GetGameObject().GetComponents<FrameRate>().size(); };
    ServerUser record = Record("me");
    me->Update(record);
    record.Info->NeedLogFPS = false;
    me->Update(record);
    EXPECT_EQ(reporters(), 0u) << "absent or false";

    record.Info->NeedLogFPS = true;
    me->Update(record);
    // The same switch again: the player has to look for an existing reporter before adding one.
    me->Update(record);
    EXPECT_EQ(reporters(), 1u) << "a second answer with the switch must not double the reports";
}

TEST_F(UserDataTest, OnlyTheSignedInPlayersRecordSwitchesTheTileMatrix)
{
    auto me = Current("me");
    // Never made the current player, yet updated directly with its own uid. Only the check for the
    // signed-in player can stop the switch here.
    auto other = std::make_shared<UserData>();
    other->RegisterData->Uid = "2";
    ServerUser shown = Record("2");
    shown.Info->MatrixVisible = true;
    other->Update(shown);
    EXPECT_FALSE(IsoObjectContainer::MatrixVisible) << "another player's record";

    // The same record, now addressed to the signed-in player: the switch value is unchanged and
    // only the recipient differs.
    shown.Info->Uid = "me";
    me->Update(shown);
    EXPECT_TRUE(IsoObjectContainer::MatrixVisible);
    // The switch has three states: true shows the matrix, false hides it and absent leaves it
    // alone. Reading absent as false would hide it with each ordinary record.
    me->Update(Record("me"));
    EXPECT_TRUE(IsoObjectContainer::MatrixVisible) << "a record without the switch keeps it";
    ServerUser hidden = Record("me");
    hidden.Info->MatrixVisible = false;
    me->Update(hidden);
    EXPECT_FALSE(IsoObjectContainer::MatrixVisible);
}

// Storage counts of the server beside the client's own, written only for the
// signed-in player and only while the settings ask for them.
class UserDataStorageLogTest : public test::CatalogueFixture {
protected:
    // The catalogue is loaded before the player gets items, because an item's type decides which
    // storage it counts for. Wheat 4 and corn 3 make 7 in the silos, and the nails make 2 in the
    // shed.
    UserDataStorageLogTest()
    {
        Load({{"items.json", R"({"items": {"20": {"id": 20, "#id": "Wheat", "type": "silos"},
                "21": {"id": 21, "#id": "Corn", "type": "silos"}, "30": {"id": 30, "#id": "Nail", "type": "shed"}}})"},
            {"sett.json", R"({"need_log_storage": true})"}});
        PlayerWith({{20, 4}, {21, 3}, {30, 2}});
        // Matches the uid in the records below.
        Game::User->RegisterData->Uid = "1";
    }

    // The silos count of 9 differs from the client's 7 while the shed count of 2 agrees, so both a
    // mismatch and a match are covered. No fish count is set.
    static ServerUser Counts(const std::string& uid)
    {
        ServerUser record = Record(uid);
        record.Info->SilosCount = 9;
        record.Info->ShedCount = 2;
        return record;
    }

    // Keeps only the storage lines, in the order written, so that other messages of the same level
    // do not disturb the comparison.
    static std::vector<std::string> StorageLines(const LogRecord& log)
    {
        std::vector<std::string> lines;
        for (const std::string& text : log.Texts(engine::LogLevel::Info)) {
            if (text.starts_with("[STORAGE LOG]")) {
                lines.push_back(text);
            }
        }
        return lines;
    }
};

TEST_F(UserDataStorageLogTest, TheCurrentPlayersRecordLogsEachStorageCountItCarries)
{
    LogRecord log;
    Game::User->Update(Counts("1"));
    // The shed line appears although its counts agree: what is logged is each count received, not
    // only a difference.
    EXPECT_EQ(StorageLines(log), (std::vector<std::string>{"[STORAGE LOG] silos server count: 9, client count: 7",
                                     "[STORAGE LOG] shed server count: 2, client count: 2"}))
        << "no fish storage line: the record carries no fish count";
}

TEST_F(UserDataStorageLogTest, NothingIsLoggedForAnotherPlayerOrWithTheSettingOff)
{
    // Holds its own uid and a record with counts, so the silence is due to its not being the
    // signed-in player.
    auto other = std::make_shared<UserData>();
    other->RegisterData->Uid = "2";
    LogRecord log;
    other->Update(Counts("2"));
    EXPECT_TRUE(StorageLines(log).empty()) << "another player's record";

    // The record used next is the one that logs two lines while the setting is on, so only the
    // setting can silence it.
    Game::Static->Settings->NEED_LOG_STORAGE = false;
    Game::User->Update(Counts("1"));
    EXPECT_TRUE(StorageLines(log).empty()) << "the setting off";
}

} // namespace
