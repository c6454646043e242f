// The development server's profile command "uname": the name, the character
// and the clothes it stores on the player and hands back in later records, and
// the requests it refuses whole.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends profile changes through Save and compares the player's stored info afterwards, so the
// tests check what persists and not just the reply. One test builds up a profile over three
// requests that each carry some of the fields; the other takes a snapshot first and expects it
// unchanged after each refusal.
class DevServerUserNameTest : public DevServerMapTest {
protected:
    // Takes the request by value, so adding the action leaves the caller's copy as it was.
    Json Save(Json request)
    {
        request["action"] = "uname";
        return Api(request).First();
    }
};

TEST_F(DevServerUserNameTest, TheNameTheCharacterAndTheClothesStayOnThePlayer)
{
    const Json answer = Save({{"fn", "Jo"}, {"ln", ""}, {"pers", 2}, {"lang", "en"},
        {"clothes", {{"guy", {{"head", 1}, {"clothes", 1662}}}, {"girl", Json::object()}}}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["info"]["fn"], "Jo");

    Save({{"pers", 1}, {"clothes", {{"girl", {{"body", 2}}}}}});
    const Json info = Record()["info"];
    EXPECT_EQ(info["fn"], "Jo") << "a request without a name keeps it";
    EXPECT_EQ(info["pers"], 1);
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(info["clothes"]["guy"], (Json{{"head", 1}, {"clothes", 1662}})) << "a pack the request leaves out stays";
    EXPECT_EQ(info["clothes"]["girl"], (Json{{"body", 2}}));
    Save({{"fn", ""}, {"avatar", "http://pics/jo.png"}});
    EXPECT_EQ(Record()["info"]["fn"], "Jo") << "an empty name is no name";
    EXPECT_EQ(Record()["info"]["avatar"], "http://pics/jo.png");
}

TEST_F(DevServerUserNameTest, AShortNameAnUnknownCharacterOrAMalformedOutfitChangeNothing)
{
    const Json before = Record()["info"];
    // Each row joins one bad field to a valid one, so a server that stored the valid part before
    // refusing could be caught by the snapshot.
    const std::vector<Json> refused = {
        {{"fn", "J"}, {"pers", 2}},
        {{"fn", "Jo"}, {"pers", 3}},
        {{"fn", "Jo"}, {"clothes", {{"guy", {{"head", "blue"}}}}}},
        {{"fn", "Jo"}, {"clothes", {{"elf", Json::object()}}}},
    };
    for (const Json& request : refused) {
        const Json answer = Save(request);
        EXPECT_TRUE(answer.contains("error")) << request.dump() << " " << answer.dump();
        EXPECT_EQ(Record()["info"], before) << request.dump();
    }
    EXPECT_FALSE(Save({{"fn", "Лю"}}).contains("error")) << "two characters, four bytes";
}

} // namespace
