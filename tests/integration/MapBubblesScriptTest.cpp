// The built client against the development server, played by an input script
// in the sample scenarios that show three map bubbles: the avatar of the
// friend who helped a withered apple tree, whose tap revives the tree
// ("objupgr") and spends the help; the premium sign over the party's cook, not yet in his
// premium clothes, whose tap opens the kitchen; and the zoo's finger pointing
// at the bubble of the lemur aviary that can be unlocked, which it leaves free
// to tap ("zoounlock"). Each run keeps a screenshot of its bubble for a person
// to look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The scenario's apple tree, withered at level 4 and helped by a friend.
constexpr int HELPED_APPLE_TREE = 1120;
// The zoo's animal types.
constexpr int ZOO_LEMUR = 1;
constexpr int ZOO_PANDA = 2;
// The item an aviary's unlock spends, and the coins the sample player holds.
constexpr int AVIARY_KEY = 91;
constexpr int COINS = 1;
constexpr int SAMPLE_COINS = 1500;

struct MapBubbleCase {
    const char* name;
    const char* scenario;
    // From the loaded farm to the bubble's object.
    std::string reach;
    // The bubble's path, waited for and shot.
    const char* bubble;
    // What a player taps, and what shows then (nothing to wait for when empty).
    const char* tap;
    const char* then;
    // What the server must have heard and kept, when the tap sends anything.
    std::function<void(const DevServerProcess&)> check;
};

std::ostream& operator<<(std::ostream& out, const MapBubbleCase& c) { return out << c.name; }

void TheTreeIsRevived(const DevServerProcess& server)
{
    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "objupgr");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().value("id", 0), HELPED_APPLE_TREE) << sent.front().dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["maps"]["1"]["objects"][std::to_string(HELPED_APPLE_TREE)].value("l", 0), 5);
    EXPECT_TRUE(record["wish"]["trees"]["data"].empty()) << "the help is spent: no bubble after a reload";
}

// The event's frame has opened the panda's aviary with its key on the way;
// the lemur's bubble spends the other key the player held, and no coins.
void TheLemursAviaryIsUnlocked(const DevServerProcess& server)
{
    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "zoounlock");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.front().value("id", 0), ZOO_PANDA) << sent.front().dump();
    EXPECT_EQ(sent.back().value("id", 0), ZOO_LEMUR) << sent.back().dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    const engine::json::Value& unlocked = record["expdtn"]["unlock"];
    EXPECT_EQ(unlocked.value(std::to_string(ZOO_PANDA), 0), 1) << record["expdtn"].dump();
    EXPECT_EQ(unlocked.value(std::to_string(ZOO_LEMUR), 0), 1) << record["expdtn"].dump();
    EXPECT_EQ(record["items"].value(std::to_string(AVIARY_KEY), 0), 0) << "both keys are spent";
    EXPECT_EQ(record["items"].value(std::to_string(COINS), 0), SAMPLE_COINS) << "an aviary asks no coins";
}

const std::vector<MapBubbleCase>& MapBubbleCases()
{
    static const std::vector<MapBubbleCase> cases{
        {"FriendTree", "buildings-friend-tree", "", "FriendTreeBubble/TreeWishAva/userName",
            "FriendTreeBubble/TreeWishAva", "", &TheTreeIsRevived},
        {"PartyPremium", "party-premium", "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty"),
            "PartyPremiumBubble/btn", "PartyPremiumBubble/btn", "PartyKitchenWindow", {}},
        {"ZooFinger", "story-zoo",
            hud_offers::TapIcon("panelLeft", "OfferIconMeta2") + "wait-ui Items/item1/button\nwait 1\n"
                "tap-ui Items/item1/button\nwait-ui buttonGo\nwait 1\ntap-ui buttonGo\n",
            "FingerBubble/finger", "UnlockBubble/btn", "StoryAviaryWindow", &TheLemursAviaryIsUnlocked},
    };
    return cases;
}

class MapBubblesScriptTest : public ::testing::TestWithParam<MapBubbleCase> {
protected:
    MapBubblesScriptTest() { _server.Start({{"--scenario", GetParam().scenario}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"map-bubbles"};
};

TEST_P(MapBubblesScriptTest, TheBubbleShowsOverItsObjectAndItsTapDoesWhatItSays)
{
    const MapBubbleCase& c = GetParam();
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / (std::string("farm-bubble-") + c.name + ".png");
    std::filesystem::remove(shot);
    std::string script = "wait-loaded\n" + c.reach + "wait-ui " + c.bubble + "\nwait 1.5\nscreenshot " + shot.string() + "\n"
        + "tap-ui " + c.tap + "\n";
    script += std::string(c.then).empty() ? "wait 2\n" : "wait-ui " + std::string(c.then) + "\nwait 1\n";
    std::string output;
    const int status = _run.Play(_server, script + "quit\n", 90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    if (c.check) {
        c.check(_server);
    }
}

INSTANTIATE_TEST_SUITE_P(Bubbles, MapBubblesScriptTest, ::testing::ValuesIn(MapBubbleCases()),
    [](const ::testing::TestParamInfo<MapBubbleCase>& info) { return std::string(info.param.name); });

} // namespace
