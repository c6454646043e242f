#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::json::Problems;
using engine::json::Value;
using recordtest::FirstMissing;
using recordtest::Fixture;
using recordtest::Read;
using recordtest::ReadClean;

// Reading a full answer and writing it back must keep every value it carried:
// a key spelt differently from the server's, or a member of the wrong type,
// loses its value on the way and names its path here.
TEST(ServerUserTest, ARealAnswerIsReadWholeWithEveryKeyKept)
{
    auto text = Fixture("player.json");
    ASSERT_FALSE(text.empty());
    auto user = ReadClean<ServerUser>(text);

    EXPECT_EQ(FirstMissing(Value::parse(text), engine::json::ToJson(user)), "");
}

TEST(ServerUserTest, SectionsOfARealAnswerLandInTheirMembers)
{
    auto user = ReadClean<ServerUser>(Fixture("player.json"));

    ASSERT_TRUE(user.Info);
    EXPECT_EQ(user.Info->Uid, "5120771");
    EXPECT_EQ(user.Info->TutorStep, 100.0f);
    ASSERT_TRUE(user.Items);
    EXPECT_EQ(user.Items->at(1), 15400);
    ASSERT_TRUE(user.Maps);
    const auto& objects = *user.Maps->at(1).ObjectsData;
    const auto& slots = *objects.at(101).Slots;
    EXPECT_EQ(slots[0].StaticId(), 12);
    EXPECT_EQ(slots[1].ContractId.DynamicId, "dyn_bread_2");
    EXPECT_EQ(user.Tester, true);
    EXPECT_EQ(user.Info->MatrixVisible, true);
    EXPECT_EQ(user.Dogs->AnimalsCount, 1);
    EXPECT_EQ(user.Lottery->JackpotTime, 3000000000u);
    EXPECT_EQ(user.Settings->at("last_window"), "bank");
    EXPECT_EQ(user.Bank["101"]["price"], 99);
}

// Players named inside the player record (a market buyer, a teletype seller, a
// notice's player, a wish's friend) are whole records of their own.
TEST(ServerUserTest, PlayersInsideThePlayerRecordAreRead)
{
    auto user = ReadClean<ServerUser>(Fixture("player.json"));

    const auto& buyer = user.Market->Slots->at(2).BoughtUser;
    ASSERT_TRUE(buyer);
    EXPECT_EQ(buyer->Info->FirstName, "Ivo");
    EXPECT_FALSE(user.Market->Slots->at(1).BoughtUser);
    EXPECT_EQ(user.Teletype->Ads->at(0).User->Info->Level, 18);
    EXPECT_EQ(user.Notices->at(0).User->Info->Uid, "4410");
    EXPECT_EQ(user.Wishes->Train->Data->at(0).User->Info->FirstName, "Tom");
}

TEST(ServerUserTest, ACopyOwnsItsNestedPlayers)
{
    auto user = ReadClean<ServerUser>(Fixture("player.json"));
    auto copy = user;

    copy.Market->Slots->at(2).BoughtUser->Info->FirstName = "Changed";
    copy.Notices->at(0).User.reset();

    EXPECT_EQ(user.Market->Slots->at(2).BoughtUser->Info->FirstName, "Ivo");
    EXPECT_TRUE(user.Notices->at(0).User);
}

// A delta with one section writes back as that section alone: every other
// section stayed absent, so the updater leaves those parts of the model alone.
TEST(ServerUserTest, SectionsTheAnswerLacksStayAbsent)
{
    auto user = ReadClean<ServerUser>(R"({"info":{"uid":"7","level":3}})");

    auto written = engine::json::ToJson(user);
    ASSERT_EQ(written.size(), 1u) << written.dump();
    EXPECT_TRUE(written.contains("info"));
    EXPECT_EQ(user.Info->Level, 3);
    EXPECT_FALSE(user.Info->Workers);
    EXPECT_FALSE(user.Info->Wishes);
    EXPECT_TRUE(user.Bank.is_null());
}

TEST(ServerUserTest, EmptySectionsAreToldApartFromAbsentOnes)
{
    auto user = ReadClean<ServerUser>(R"({"items":{},"expns":[],"shop":{}})");

    ASSERT_TRUE(user.Items);
    EXPECT_TRUE(user.Items->empty());
    ASSERT_TRUE(user.Expansions);
    EXPECT_TRUE(user.Expansions->empty());
    ASSERT_TRUE(user.Shop);
    EXPECT_FALSE(user.UpgradeShop);
}

TEST(ServerUserTest, SectionsTheClientDoesNotKnowAreSkippedQuietly)
{
    auto user = ReadClean<ServerUser>(R"({"future_feature":{"a":[1,{"b":2}]},"items":{"3":9},"info":{"new_switch":1}})");

    EXPECT_EQ(user.Items->at(3), 9);
    EXPECT_TRUE(user.Info);
}

// Each document holds one value of the wrong type: it is reported with its
// path, its member keeps the default, and the sibling section is still read.
TEST(ServerUserTest, AValueOfTheWrongTypeKeepsTheDefaultAndIsReported)
{
    struct Case {
        const char* Json;
        const char* Path;
    };
    const std::vector<Case> cases = {
        {R"({"items":[1,2],"expns":[4]})", "items"},
        {R"({"info":"player","expns":[4]})", "info"},
        {R"({"info":{"level":"high"},"expns":[4]})", "info.level"},
        {R"({"maps":{"home":{}},"expns":[4]})", "maps.home"},
        {R"({"cordr2":{"orders":{"1":{"free":"yes"}}},"expns":[4]})", "cordr2.orders.1.free"},
        {R"({"pkey":{"key":5},"expns":[4]})", "pkey.key"},
        {R"({"lttr":{"tm":-1},"expns":[4]})", "lttr.tm"},
        {R"({"info":{"level":3000000000},"expns":[4]})", "info.level"},
    };
    for (const auto& c : cases) {
        Problems problems;
        auto user = Read<ServerUser>(c.Json, problems);
        ASSERT_EQ(problems.size(), 1u) << c.Json << "\n" << recordtest::Describe(problems);
        EXPECT_EQ(problems[0].Path, c.Path) << c.Json;
        EXPECT_EQ(user.Expansions, std::vector<int>{4}) << c.Json;
    }

    Problems problems;
    auto user = Read<ServerUser>(R"({"info":{"level":"high","fn":"Mira"},"pkey":{"key":5,"ttl":9}})", problems);
    EXPECT_FALSE(user.Items);
    EXPECT_FALSE(user.Info->Level);
    EXPECT_EQ(user.Info->FirstName, "Mira");
    EXPECT_EQ(user.MobileCode->Key, "");
    EXPECT_EQ(user.MobileCode->Ttl, 9);
}

TEST(ServerUserTest, TheTesterFlagIsTrueOnlyForOne)
{
    struct Case {
        const char* Json;
        std::optional<bool> Tester;
    };
    const std::vector<Case> cases = {
        {R"({"tester":1})", true},
        {R"({"tester":"1"})", true},
        {R"({"tester":0})", false},
        {R"({"tester":"0"})", false},
        {R"({"tester":true})", false},
        {R"({"tester":"yes"})", false},
        {R"({})", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadClean<ServerUser>(c.Json).Tester, c.Tester) << c.Json;
    }
}

TEST(ServerUserTest, ALinkingCodeWithoutExpiryCarriesOnlyTheCode)
{
    auto user = ReadClean<ServerUser>(R"({"pkey":{"key":"QX7-22M"}})");

    ASSERT_TRUE(user.MobileCode);
    EXPECT_EQ(user.MobileCode->Key, "QX7-22M");
    EXPECT_FALSE(user.MobileCode->Ttl);
}

TEST(ServerUserTest, NeighboursKeepTheirValuesForTheAddOrRemoveRule)
{
    auto user = ReadClean<ServerUser>(R"({"nghbrs":{"881":1,"902":0,"17":-1}})");

    ASSERT_TRUE(user.Neighbours);
    EXPECT_EQ(user.Neighbours->at("881"), 1);
    EXPECT_EQ(user.Neighbours->at("902"), 0);
    EXPECT_EQ(user.Neighbours->at("17"), -1);
}

TEST(ServerUserTest, ClientActionsKeepTheirEntriesInOrder)
{
    auto user = ReadClean<ServerUser>(R"({"actions":[{"action":"online"},{"why":"none"},{"action":"gamelogs"}]})");

    ASSERT_EQ(user.Actions->size(), 3u);
    EXPECT_EQ(user.Actions->at(0).at("action"), "online");
    EXPECT_FALSE(user.Actions->at(1).contains("action"));
    EXPECT_EQ(user.Actions->at(2).at("action"), "gamelogs");
}

// Player records nest inside player records (market buyers, wish friends); a
// document nested as deep as the parser allows still reads without running out
// of stack.
TEST(ServerUserTest, PlayersNestedAsDeepAsTheParserAllowsAreRead)
{
    std::string open;
    std::string close;
    int levels = 0;
    // Each nesting opens four levels (the player, "rsshop", "data", the slot);
    // the innermost player and its "info" add two.
    while (4 * (levels + 1) + 2 <= engine::json::MaxDepth) {
        open += R"({"rsshop":{"data":{"1":{"user":)";
        close += "}}}}";
        ++levels;
    }
    auto user = ReadClean<ServerUser>(open + R"({"info":{"uid":"deepest"}})" + close);

    const ServerUser* player = &user;
    for (int i = 0; i < levels; ++i) {
        const auto& buyer = player->Market->Slots->at(1).BoughtUser;
        ASSERT_TRUE(buyer) << i;
        player = &*buyer;
    }
    EXPECT_EQ(player->Info->Uid, "deepest");
}

} // namespace
