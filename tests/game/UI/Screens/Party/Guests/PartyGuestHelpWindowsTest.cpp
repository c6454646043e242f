// The party's two paged help windows open by type from their own templates,
// each with the party host on its own pages.

#include "game/UI/Screens/Party/PartyScreensFixture.h"

#include "UI/Screens/Party/Guests/PartyGuestHelpWindow.h"
#include "UI/Screens/Party/Guests/PartyGuestHouseTutorWindow.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PartyGuestHelpWindowsTest = test::PartyScreensFixture;

// Collects the text keys in page order, so comparing the result checks both content and sequence.
// The host's picture is checked on the way with a non-fatal expectation, so one wrong page is
// named and the rest are still collected.
std::vector<std::string> Keys(const Meta2FrameTutor& window)
{
    std::vector<std::string> keys;
    for (const auto& page : window.pages) {
        EXPECT_EQ(page.PersIcon, "leya_joy") << page.Text;
        keys.push_back(page.Text);
    }
    return keys;
}

// The help window is deliberately left open while the second one opens, because the last check
// needs both alive. The bubble's text shows that Init alone brings up the first page, without any
// paging.
TEST_F(PartyGuestHelpWindowsTest, BothOpenOnTheirOwnPagesStartingAtTheFirst)
{
    auto* help = Open<PartyGuestHelpWindow>([](PartyGuestHelpWindow& made) { made.Init(); });
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Keys(*help), (std::vector<std::string>{"party_guest_help_1", "party_guest_help_2", "party_guest_help_3"}));
    ASSERT_NE(help->bubbleText.Get(), nullptr);
    EXPECT_EQ(help->bubbleText->GetText(), "party_guest_help_1");

    auto* house = Open<PartyGuestHouseTutorWindow>([](PartyGuestHouseTutorWindow& made) { made.Init(); });
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(Keys(*house), (std::vector<std::string>{"party_guest_house_tutor_1", "party_guest_house_tutor_2"}));
    EXPECT_FALSE(help->WasClose()) << "the guest-house pages open over the help";
}

} // namespace
