/*
 * Checks how the user info record treats optional values and the two things it derives from them:
 * the friends list split from one text, and the storage log. An absent value has to stay distinct
 * from an empty text, false or zero, both when reading and when writing back.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using recordtest::LogCapture;
using recordtest::ReadClean;
using Uids = std::vector<std::string>;

TEST(ServerUserInfoTest, CustomFriendsAreSplitAtEveryBarKeepingEmptyPieces)
{
    struct Case {
        const char* Json;
        std::optional<Uids> Friends;
    };
    // The number of pieces is the number of bars plus one, so "881||902" gives three with an empty
    // middle. An empty text has no bar and gives one empty piece; only a missing key gives no
    // list.
    const std::vector<Case> cases = {
        {R"({"custom_friends":"881|902"})", Uids{"881", "902"}},
        {R"({"custom_friends":"881||902"})", Uids{"881", "", "902"}},
        {R"({"custom_friends":"881"})", Uids{"881"}},
        {R"({"custom_friends":"|"})", Uids{"", ""}},
        {R"({"custom_friends":""})", Uids{""}},
        {R"({})", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadClean<ServerUserInfo>(c.Json).CustomFriends(), c.Friends) << c.Json;
    }
}

TEST(ServerUserInfoTest, CustomFriendsAreWrittenBackUnderTheirKey)
{
    auto info = ReadClean<ServerUserInfo>(R"({"custom_friends":"881||902"})");

    // The text returns with its double bar intact, so the empty piece is not lost in writing.
    EXPECT_EQ(engine::json::ToJson(info)["custom_friends"], "881||902");
}

TEST(ServerUserInfoTest, OptionalSwitchesKeepAbsentApartFromFalse)
{
    // "matrix_visible" comes as the text "1" and must be read as true.
    auto info = ReadClean<ServerUserInfo>(R"({"fast_load":false,"fn":"","matrix_visible":"1"})");

    EXPECT_EQ(info.FastLoad, false);
    EXPECT_FALSE(info.NeedLogs);
    EXPECT_FALSE(info.Level);
    EXPECT_FALSE(info.InAppPrefix);
    EXPECT_EQ(info.FirstName, "");
    EXPECT_EQ(info.MatrixVisible, true);
}

TEST(ServerUserInfoTest, StorageCountsTheServerSentAreLoggedBesideTheClientCounts)
{
    auto info = ReadClean<ServerUserInfo>(R"({"silos_cnt":180,"fish_cnt":0})");
    std::vector<std::string> asked;
    // Created after the read, so the captured lines are those of WriteStorageLog alone.
    LogCapture log;

    // The record asks for the client's count by storage name. "fish_cnt" is asked for as
    // "fishstorage", and its server count of 0 is still logged because it was sent.
    info.WriteStorageLog([&](std::string_view type) {
        asked.emplace_back(type);
        return type == "silos" ? 175 : 3;
    });

    ASSERT_EQ(log.Lines.size(), 2u);
    EXPECT_EQ(log.Lines[0].Text, "[STORAGE LOG] silos server count: 180, client count: 175");
    EXPECT_EQ(log.Lines[1].Text, "[STORAGE LOG] fishstorage server count: 0, client count: 3");
    // Storages without a server count must not even be asked about.
    EXPECT_EQ(asked, (std::vector<std::string>{"silos", "fishstorage"}));
}

TEST(ServerUserInfoTest, AbsentStorageCountsAreNotWritten)
{
    auto info = ReadClean<ServerUserInfo>(R"({"shed_cnt":95})");

    auto written = engine::json::ToJson(info);
    EXPECT_FALSE(written.contains("silos_cnt"));
    EXPECT_EQ(written["shed_cnt"], 95);
}

} // namespace
