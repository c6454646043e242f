/*
 * Checks the global section on the stored answer and on an empty one, then the drop and support
 * records on small literals. The global tests also write the record back to JSON, because a key
 * that no member takes would otherwise be lost unnoticed. The others settle which missing values
 * read as a default and which stay absent.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/Drop/ServerDrop.h"
#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"
#include "Network/Queries/ServerObjects/Support/ServerSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::json::Value;
using recordtest::FirstMissing;
using recordtest::Fixture;
using recordtest::ReadClean;

TEST(ServerGlobalDataTest, ARealGlobalSectionIsReadWholeWithEveryKeyKept)
{
    auto text = Fixture("global.json");
    ASSERT_FALSE(text.empty());
    auto global = ReadClean<ServerGlobalData>(text);

    // Compares the sent document with the record written back, so a key lost on the way is found
    // even if no line below names it.
    EXPECT_EQ(FirstMissing(Value::parse(text), engine::json::ToJson(global)), "");
    EXPECT_EQ(global.Community->Chat->at(0).Role2, 4);
    EXPECT_EQ(global.Community->ActiveTasks->Data->at("4410").at(0).itemId, 3);
    EXPECT_EQ(global.Ratings->List->at(1).at(14).User->Info->Uid, "5120771");
    EXPECT_EQ(global.PvPLocalOffer->Players->at(0).Player->FirstName, "Lea");
    // Above 2147483647, the largest signed 32-bit number, so the time must be read into a wider or
    // unsigned member.
    EXPECT_EQ(global.Jeckpot->JackpotTime, 4000000000u);
    EXPECT_EQ(global.Newspaper->Auction->Channels->pool, 2);
    EXPECT_EQ(global.SaRoom->at(3)["guests"].size(), 2u);
}

TEST(ServerGlobalDataTest, AnEmptyGlobalSectionHasNothingPresent)
{
    // Members that were not sent must stay absent; one filled with a default would be written out
    // here.
    EXPECT_EQ(engine::json::ToText(ReadClean<ServerGlobalData>("{}")), "{}");
}

TEST(ServerDropTest, ADropWithoutItemsHasNoItemList)
{
    auto drops = ReadClean<std::vector<ServerDrop>>(
        R"([{"x":3,"y":4,"obj_id":101,"action":"harvest","entity":[{"ent_id":880,"cnt":1}],"show":true},
            {"action":"harvest","drop":[{"id":1,"cnt":20},{"id":3,"cnt":0}],"add":true}])");

    ASSERT_EQ(drops.size(), 2u);
    // The first drop gives an entity and no "drop" list, so Items is absent.
    EXPECT_FALSE(drops[0].Items);
    EXPECT_EQ(drops[0].Entities->at(0).EntityId, 880);
    EXPECT_TRUE(drops[0].OnlyForShow);
    EXPECT_FALSE(drops[0].NeedAddToUserItems);
    // The entry with a count of 0 is kept, so the list has two.
    EXPECT_EQ(drops[1].Items->size(), 2u);
    // Coordinates are plain numbers that read 0 when they are not sent.
    EXPECT_EQ(drops[1].x, 0);
    EXPECT_TRUE(drops[1].NeedAddToUserItems);
}

TEST(ServerSupportTest, AbsentTextsReadEmptyAndAnAbsentDelayStaysAbsent)
{
    auto support = ReadClean<ServerSupport>(R"({"url":"https://help.example.net","skey":"s3cr3t"})");

    EXPECT_EQ(support.Url, "https://help.example.net");
    EXPECT_EQ(support.SecretKey, "s3cr3t");
    EXPECT_EQ(support.ProjectId, "");
    // Absence is kept apart from a delay of 0.
    EXPECT_FALSE(support.CheckDelay);
}

} // namespace
