// The party's small purchase and message windows: the host's confirm message,
// the premium pass offer when the pass was bought meanwhile, and the personal
// premium's two looks without their art.

#include "game/UI/Screens/Party/PartyWorkshopFixture.h"

#include "Static/Bank/UserBankItem.h"
#include "Tutors/Party/PartyTutorHawaii.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Party/Guests/PartyGuestAvatar.h"
#include "UI/Screens/Party/Pass/PartyBuyPremiumPersonalWindow.h"
#include "UI/Screens/Party/Pass/PartyConfirmWindow.h"
#include "UI/Screens/Party/PartyBuyPremiumPassWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

class PartyPurchaseWindowsTest : public test::PartyWorkshopFixture {
protected:
    // The tutor must be in place before a window opens, since the host's emotions and picture
    // names are taken from it.
    PartyPurchaseWindowsTest() { Party->Tutor = std::make_shared<PartyTutorHawaii>(); }

    // Opens the message and lets it settle for three frames. The setup lambda captures the
    // parameters by reference, which holds because both live until this method returns. An empty
    // action means there is nothing to call on confirming.
    PartyConfirmWindow* Confirm(std::function<void()> action, std::optional<std::string> emotion)
    {
        auto* window = Windows->ScreenChange<PartyConfirmWindow>(
            false, [&](PartyConfirmWindow& opened) { opened.Init("Ready?", action, emotion); }, false);
        Frames(3);
        return window;
    }
};

// Two cases: without an emotion the host must look surprised, and with joy given it must show joy.
// The first also has no action, so its button has to close the window without calling anything.
TEST_F(PartyPurchaseWindowsTest, TheConfirmShowsTheHostSurprisedUnlessToldAndItsButtonCloses)
{
    struct Case {
        std::optional<std::string> emotion;
        std::string shown;
        bool withAction;
    };
    const PartyTutor& tutor = *Party->Tutor;
    for (const Case& c : {Case{std::nullopt, tutor.EMO_SURPRISED(), false}, Case{tutor.EMO_JOY(), tutor.EMO_JOY(), true}}) {
        SCOPED_TRACE(c.shown);
        // Created before the window opens, so that warnings raised while it loads are caught, and
        // anew for each case, so that the first picture cannot satisfy the second check.
        LogRecord log;
        int confirmed = 0;
        PartyConfirmWindow* window = Confirm(c.withAction ? std::function<void()>([&confirmed] { ++confirmed; }) : nullptr, c.emotion);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->message->GetText(), "Ready?");
        const auto warnings = log.Texts(engine::LogLevel::Warning);
        const std::string picture = tutor.TutorPersIcon(c.shown);
        // The picture's art is absent in the test, so the warning about it is the evidence of
        // which picture was requested. Only the name is searched for, which leaves the wording of
        // the warning free.
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
            [&picture](const std::string& text) { return text.find(picture) != std::string::npos; }))
            << "the host's picture " << picture << " is asked for";
        bool closed = false;
        window->ClosePromise().Then([&closed] { closed = true; });
        Tap(*window->okButton);
        // No frames run after the tap, so the promise must resolve within the click itself.
        EXPECT_TRUE(closed);
        EXPECT_EQ(confirmed, c.withAction ? 1 : 0);
        Frames(40);
    }
}

// The callback given to Init counts purchases. It must stay at 0, because the tap finds the pass
// already owned and only closes the window.
TEST_F(PartyPurchaseWindowsTest, ThePassBoughtMeanwhileOnlyClosesTheOffer)
{
    Party->PremiumPos = std::make_shared<UserBankItem>(77, "party");
    int bought = 0;
    auto* window = Windows->ScreenChange<PartyBuyPremiumPassWindow>(
        false, [&bought](PartyBuyPremiumPassWindow& opened) { opened.Init([&bought] { ++bought; }); }, false);
    Frames(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Party, Party);
    bool closed = false;
    window->ClosePromise().Then([&closed] { closed = true; });
    // Set after the window has opened, so the window has to look at the flag when tapped and
    // cannot rely on what it saw at opening.
    Party->IsPremiumBuyed = true;
    Tap(*window->btn);
    EXPECT_TRUE(closed);
    EXPECT_EQ(bought, 0);
    // The button stays locked even on this path, so a second tap cannot start a purchase while the
    // window closes.
    EXPECT_FALSE(window->btn->ButtonEnabled()) << "locked at the first tap";
}

// Neither look has its art here, and each must still carry a sprite that stands in for it.
TEST_F(PartyPurchaseWindowsTest, WithoutArtThePersonalPremiumsLooksShowTheirStandIns)
{
    const auto position = std::make_shared<UserBankItem>(78, "party");
    auto* window = Windows->ScreenChange<PartyBuyPremiumPersonalWindow>(false,
        [this, &position](PartyBuyPremiumPersonalWindow& opened) { opened.Init(GuestTask::Food, Party, position, nullptr); }, false);
    Frames(3);
    ASSERT_NE(window, nullptr);
    for (PartyGuestAvatar* look : {window->avaStandart.Get(), window->avaPremium.Get()}) {
        // These assertions end the test at a missing look or image, before the next line would
        // dereference it.
        ASSERT_NE(look, nullptr);
        ASSERT_NE(look->avatar.Get(), nullptr);
        EXPECT_TRUE(look->avatar->GetSprite().has_value()) << "a look names itself, not an empty box";
    }
    window->Close();
    Frames(40);
}

} // namespace
