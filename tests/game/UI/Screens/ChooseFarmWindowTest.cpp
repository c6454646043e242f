// The farm choice on real templates: keeping the device's farm, taking the
// account's farm only through the confirmation's "yes", a close without a
// choice, the account farm's elapsed time, the players' initials where a
// picture is missing, and the help over the window.

#include "game/UI/Screens/Character/CharacterWindowsFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/Operations/Api/Login/GetSNUserInfoOperation.h"
#include "UI/Screens/ChooseFarmInfoScreen.h"
#include "UI/Screens/ChooseFarmSessionPanel.h"
#include "UI/Screens/ChooseFarmWindow.h"
#include "UI/Screens/InfoScreen.h"
#include "Utils/Utils.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fixed clock makes elapsed times predictable. The value is below 2,147,483,647, so times near
// it still fit the 32-bit `rt` field.
constexpr std::int64_t NOW = 1'700'000'000;

// Tests adjust Account, open the window on it and read from Calls which answer came back.
class ChooseFarmWindowTest : public test::CharacterWindowsFixture {
protected:
    ChooseFarmWindowTest()
    {
        // Sets the game's clock to NOW, the same base the account's last-played time is counted
        // from.
        GameTime::UpdateFromServer(NOW);
        Account.uid = "acc-1";
        Account.fn = "Bob";
        Account.level = 17;
        Account.rt = static_cast<std::int32_t>(NOW - 3600);
    }

    ChooseFarmWindow* OpenChoice()
    {
        // Each of the three callbacks leaves a word in Calls. The second also looks whether the
        // window is still open at that moment, so its word tells the order of closing and
        // answering. Account is handed over here, so changes to it must come before this call.
        ChooseFarmWindow* window = ChooseFarmWindow::Of(
            Account, [this] { Calls.push_back("fb"); },
            [this] { Calls.push_back(Open<ChooseFarmWindow>() == nullptr ? "local-after-close" : "local-while-open"); },
            [this] { Calls.push_back("cancel"); });
        Frames(10);
        return window;
    }
    // A failed ASSERT in a helper returns from the helper alone. The test itself goes on, and its
    // later checks on Calls then fail as well.
    static void TapChoose(const ChooseFarmSessionPanel* panel)
    {
        ASSERT_NE(panel, nullptr);
        Tap(*panel, "chooseButton");
    }

    GetSNUserInfoResponse Account;
    // Compared as a whole list, so an answer given twice or a second kind of answer fails the test
    // just like a missing one.
    std::vector<std::string> Calls;
};

TEST_F(ChooseFarmWindowTest, KeepingTheDeviceFarmAnswersOnceAfterTheWindowHasClosed)
{
    // The labels are checked first, to tell the two panels apart: the device's side shows the
    // current user's name, the other side the name and level from Account.
    ChooseFarmWindow* window = OpenChoice();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Open<ChooseFarmWindow>(), window);
    const ChooseFarmSessionPanel& device = *window->_currentSessionPanel;
    EXPECT_EQ(TextOf(device, "device"), "ch_title_0");
    EXPECT_EQ(TextOf(device, "playerName"), Game::User->Name());
    EXPECT_EQ(TextOf(device, "chooseButton/text"), "choose");
    EXPECT_EQ(TextOf(*window->_fbSessionPanel, "playerName"), "Bob");
    EXPECT_EQ(TextOf(*window->_fbSessionPanel, "level"), "17");

    TapChoose(window->_currentSessionPanel.Get());
    Frames(5);
    // The single word proves two things: the callback ran once, and the window was no longer open
    // when it did.
    EXPECT_EQ(Calls, (std::vector<std::string>{"local-after-close"}));
}

TEST_F(ChooseFarmWindowTest, FarmsWithoutAPictureShowTheirPlayersInitials)
{
    // The device's player has no picture; the account's picture cannot be fetched here.
    Account.avatar = "https://127.0.0.1/avatars/bob.png";
    ChooseFarmWindow* window = OpenChoice();
    ASSERT_NE(window, nullptr);
    // Both panels must pass the same checks, although one player has no picture at all and the
    // other has an address that yields none.
    for (const ChooseFarmSessionPanel* panel : {window->_currentSessionPanel.Get(), window->_fbSessionPanel.Get()}) {
        ASSERT_TRUE(panel != nullptr && panel->_avatar);
        const engine::Image& avatar = *panel->_avatar;
        ASSERT_TRUE(avatar.GetSprite().has_value()) << "not an empty box";
        const auto standIn = engine::SpriteStandIn::FromPath(avatar.GetSprite()->PicturePath);
        ASSERT_TRUE(standIn.has_value());
        EXPECT_FALSE(standIn->Label.empty()) << "the player's initials";
        // A fully transparent image would hide the initials even with the right sprite, so the
        // alpha is checked too.
        EXPECT_GT(avatar.GetColor().a, 0.0f);
    }
}

TEST_F(ChooseFarmWindowTest, TheAccountFarmIsTakenOnlyThroughYes)
{
    ChooseFarmWindow* window = OpenChoice();
    ASSERT_NE(window, nullptr);
    TapChoose(window->_fbSessionPanel.Get());
    Frames(5);
    InfoScreen* confirm = Open<InfoScreen>();
    ASSERT_NE(confirm, nullptr) << "taking the account's farm asks first";
    // Button 1 is "no" and button 0, clicked further down, is "yes".
    confirm->Click(1);
    Frames(5);
    EXPECT_TRUE(Calls.empty()) << "\"no\" calls nothing";
    EXPECT_EQ(Open<InfoScreen>(), nullptr);
    ASSERT_EQ(Open<ChooseFarmWindow>(), window) << "\"no\" goes back to the comparison";

    // Choosing again after a "no" shows that the refusal left the window and its button working.
    TapChoose(window->_fbSessionPanel.Get());
    Frames(5);
    confirm = Open<InfoScreen>();
    ASSERT_NE(confirm, nullptr);
    confirm->Click(0);
    Frames(5);
    // The earlier "no" and the closing of both windows add nothing to the list: "fb" is its one
    // entry.
    EXPECT_EQ(Calls, (std::vector<std::string>{"fb"})) << "once, and no cancel";
    EXPECT_EQ(Open<ChooseFarmWindow>(), nullptr);
    EXPECT_EQ(Open<InfoScreen>(), nullptr);
}

TEST_F(ChooseFarmWindowTest, TheBackKeyCancelsOnce)
{
    ChooseFarmWindow* window = OpenChoice();
    ASSERT_NE(window, nullptr);
    // Leaving with the back key counts as an answer of its own: one "cancel" and neither farm
    // chosen.
    window->Back();
    Frames(5);
    EXPECT_EQ(Calls, (std::vector<std::string>{"cancel"}));
    EXPECT_EQ(Open<ChooseFarmWindow>(), nullptr);
}

TEST_F(ChooseFarmWindowTest, TheAccountFarmShowsHowLongAgoItWasPlayedNeverLessThanZero)
{
    // An age of -500 puts the last play in the future and must read as 0 minutes. 30 seconds are
    // less than a minute and read the same. The last case adds up to 183,909 seconds and reads as
    // 2 days, 3 hours and 5 minutes, with the 9 seconds dropped.
    const struct {
        std::int64_t ago;
        std::string expected;
    } cases[] = {
        {-500, Utils::Localize("m", {"0"})},
        {30, Utils::Localize("m", {"0"})},
        {2 * 86400 + 3 * 3600 + 5 * 60 + 9,
            Utils::Localize("d", {"2"}) + " " + Utils::Localize("h", {"3"}) + " " + Utils::Localize("m", {"5"})},
    };
    for (const auto& c : cases) {
        // Set before opening, because the window is given the account when it is made. For -500
        // this is NOW + 500.
        Account.rt = static_cast<std::int32_t>(NOW - c.ago);
        ChooseFarmWindow* window = OpenChoice();
        ASSERT_NE(window, nullptr) << c.ago;
        EXPECT_EQ(TextOf(*window->_fbSessionPanel, "session"), Utils::Localize("ch_desc_1") + c.expected) << c.ago;
        // Each age gets a window of its own, so the previous one is closed first.
        window->Close();
        Frames(5);
    }
}

TEST_F(ChooseFarmWindowTest, HelpOpensAboveAndItsOkClosesOnlyTheHelp)
{
    ChooseFarmWindow* window = OpenChoice();
    ASSERT_NE(window, nullptr);
    Tap(*window, "helpBtn");
    Frames(10);
    ChooseFarmInfoScreen* help = Open<ChooseFarmInfoScreen>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(TextOf(*help, "description"), "choose_farm_info_sn");
    EXPECT_EQ(help->_personImage.Get(), nullptr) << "the animated character takes the picture's place";
    EXPECT_EQ(Open<ChooseFarmWindow>(), window) << "stays open below";

    Tap(*help, "okBtn");
    Frames(5);
    EXPECT_EQ(Open<ChooseFarmInfoScreen>(), nullptr);
    // The OK button ends the help alone: the choice below is still the same window, and no
    // callback has run.
    EXPECT_EQ(Open<ChooseFarmWindow>(), window);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(ChooseFarmWindowTest, ThePartyStorageMessagesKeepTheirPicture)
{
    // Both openers are static functions of the same type, so one loop puts the two messages
    // through the same checks.
    for (ChooseFarmInfoScreen* (*opener)() :
        {&ChooseFarmInfoScreen::OfNotEnoughSpaceInPartyStorage, &ChooseFarmInfoScreen::OfNeedClearPartyStorage}) {
        ChooseFarmInfoScreen* message = opener();
        Frames(5);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(TextOf(*message, "title"), "attention");
        // The opposite of the help opened from the farm choice, where this image is gone.
        EXPECT_NE(message->_personImage.Get(), nullptr);
        // Closed before the next opener runs, so that the second message is not checked with the
        // first still on screen.
        message->Close();
        Frames(5);
    }
}

} // namespace
