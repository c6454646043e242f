// The built client against the development server, played by an input
// script on the stock sample: the party's guests come onto the island and
// each walks to a place of its own along the sand, so the player can tap
// any of them and see its wish.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(PartyGuestSpotsScriptTest, EveryGuestStandsApartAndCanBeTapped)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "party-guest-spots.png";
    std::filesystem::remove(shot);
    // Each arriving guest's first bubble comes 7 to 12 s after it.
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("",
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty")
            + "wait-object guest_lani\nwait-object guest_kai\nwait-ui PartyGuestBubbleSmall/button\nwait 12\n"
            + "screenshot " + shot.string() + "\n"
            + "tap-object guest_kai\nwait-ui PartyGuestBubbleBig/button\nwait 1\n"
            + "tap-object guest_lani\nwait-ui PartyGuestBubbleBig/button\nquit\n",
        90);
    EXPECT_EQ(played.Status, 0) << "neither guest hides the other\n" << played.Output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << played.Output;
}

} // namespace
