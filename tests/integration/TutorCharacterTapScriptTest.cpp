// The built client against the development server, played by an input script:
// the tutorial windows in which the player's character speaks close on a tap
// on the character as on any other point of them. The zoo's opening line
// ends into its pointing finger and stores the zoo tutorial's key; the pet's
// first thought closes into its second.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Where the layouts draw the character's head at 1280x720.
constexpr const char* TAP_ON_CHARACTER = "tap 200 640\n";

struct CharacterTap {
    const char* Scenario;
    std::string Script;
    // A settings key the window's close stores, or none.
    const char* Key;
};

} // namespace

TEST(TutorCharacterTapScriptTest, ATapOnTheSpeakingCharacterClosesItsWindow)
{
    const CharacterTap taps[] = {
        {"rewards-zoo-unlock-tutorial",
            hud_offers::TapIcon("panelLeft", "OfferIconMeta2") + "wait 2\ntap-ui Items/item1/button\nwait 2\ntap-ui buttonGo\n"
                "wait-text DialogText The zoo is open! Come and see the animals.\nwait 1\n" + TAP_ON_CHARACTER + "wait 1\n",
            "zoo_a_t"},
        {"buildings-pet-feed",
            std::string("wait-object pet_panda\ntap-object pet_panda\nwait-ui PetPanel\nwait 1\ntap-ui PetPanel/feedMode/sell\n"
                        "wait-text Bubble/Text Well done! The pet is eating now.\nwait 2\n") + TAP_ON_CHARACTER +
                "wait-text Bubble/Text A fed pet gives goods. Come back when it is ready.\n",
            nullptr},
    };
    for (const CharacterTap& tap : taps) {
        SCOPED_TRACE(tap.Scenario);
        DevServerProcess server;
        server.Start({{"--scenario", tap.Scenario}, {}});
        FarmScriptRun run{"tutor-character-tap"};
        std::string output;
        const int status = run.Play(server, "wait-loaded\n" + tap.Script + "quit\n", 90, output);
        ASSERT_EQ(status, 0) << output;
        if (tap.Key != nullptr) {
            EXPECT_EQ(FarmScriptRun::SavedRecord(server)["flash"].value(tap.Key, 0), 1) << "the window closed: " << output;
        }
        EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
    }
}
