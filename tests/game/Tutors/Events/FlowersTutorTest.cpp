// The flowers event's tutorial on the player's farm: the farm run (the walk-in
// under its lock, the player's character two cells from the flower girl, six
// phrases and a hand on her), its quiet end when she has gone, the window run
// (seven lines with the parts lifted and put back, the window kept open, the
// second bookmark bringing the window's dialogues back, the go hand left after
// the save), and the failures that must not leave a phrase or the window stuck.

#include "game/Tutors/Events/FlowerTutorsFixture.h"

#include "Tutors/Events/FlowersTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersDialogController.h"
#include "UI/Screens/Offers/OfferFlowersWindow.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Plays FlowersTutor in its two runs, chosen by the last argument given to AddOffer: 0 leads to
// the phrases on the farm, 1 to the lines over the offer window. The tests start the tutor through
// StartTutor and then step frames by hand, because phrases, lines and windows come up over frames
// and not at the call. The value saved under FlowersTutor::KEY tells the outcomes apart: it is 0
// after the farm run and after a failed window run, and 1 once the window run has finished.
class FlowersTutorTest : public test::FlowerTutorsFixture {
protected:
    std::shared_ptr<FlowersTutor> StartTutor()
    {
        auto tutor = std::make_shared<FlowersTutor>();
        Tutor->AddTutorAndStart(tutor);
        return tutor;
    }
    // Looked up anew at every call, so a pointer to an earlier line is not reused; null means that
    // no line is open.
    LineTutorWindow* Line() const { return Windows->GetOpenWindow<LineTutorWindow>(); }
    // Ends the line on screen once it may close.
    void Tap()
    {
        // The wait comes before the lookup, so the line closed is the one open after 40 frames.
        // With no line open the call just spends 43 frames, which is why the loop over the lines
        // asserts Line() itself.
        Frames(40);
        if (LineTutorWindow* line = Line()) {
            line->Close();
        }
        Frames(3);
    }
    OfferFlowersWindow* OpenWindow(const std::shared_ptr<UserOfferFlowers>& offer)
    {
        OfferFlowersWindow* window = OfferFlowersWindow::Of(*Windows, offer, false);
        // The tutor gets three frames to take hold of the new window before the caller looks at
        // it. A test that must act before that calls OfferFlowersWindow::Of directly.
        Frames(3);
        return window;
    }
};

TEST_F(FlowersTutorTest, TheFarmRunWalksHerInUnderItsLockThenSixPhrasesAndAHandOnHer)
{
    AddOffer<UserOfferFlowers>("fw", 0);
    ASSERT_NE(Host(), nullptr);
    auto tutor = StartTutor();
    ASSERT_TRUE(UntilPhrase(900, FlowersTutor::FLOWERS_LOCK_KEY_CREATED));
    // LockWasHeld is about the time before the phrase: when the first phrase is up the lock is
    // already free again, as the next check shows, so asking for the lock at this point could not
    // prove the walk-in had it.
    EXPECT_TRUE(LockWasHeld) << "the walk-in runs under its lock";
    EXPECT_FALSE(Locked(FlowersTutor::FLOWERS_LOCK_KEY_CREATED));
    EXPECT_TRUE(CutScene());
    // With her at (10, 7) the player's character must stand at (8, 7).
    EXPECT_EQ(Player().Position(), (IsoCell{Host()->Position().x - 2, Host()->Position().y}));
    EXPECT_TRUE(Held());

    const std::vector<std::pair<const char*, bool>> phrases{{"offer_fw_tut_1", true}, {"offer_fw_tut_2", false},
        {"offer_fw_tut_3", true}, {"offer_fw_tut_4", true}, {"offer_fw_tut_5", false}, {"offer_fw_tut_6", true}};
    for (const auto& [key, girl] : phrases) {
        SCOPED_TRACE(key);
        ASSERT_NE(Dialogue(), nullptr);
        EXPECT_EQ(Phrase(), Text(key));
        EXPECT_EQ(Dialogue()->RightPers.first, FlowersTutor::DIALOG_FLOWERS);
        // Going on comes last in the pass, so the next pass meets the next key. The sixth call
        // ends the talk, which the null dialogue check after the loop depends on.
        Continue();
    }
    Frames(30);
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_FALSE(CutScene());
    ASSERT_NE(tutor->TutorHand.Get(), nullptr) << "a hand rests on her";
    EXPECT_EQ(tutor->TutorHand->GetGameObject().Parent(), &Host()->GetGameObject());
    EXPECT_EQ(Key(FlowersTutor::KEY), 0) << "nothing is saved on the farm";
    // Active with 0 saved means the talk on the farm does not finish the tutorial; the key turns
    // to 1 in the window run.
    EXPECT_TRUE(tutor->IsAlreadyActive());
}

TEST_F(FlowersTutorTest, AWalkInWithNoWayStillTalksAndLeavesHerAtHerPlaceToBeTapped)
{
    AddOffer<UserOfferFlowers>("fw", 0);
    // The host is replaced before the tutor starts, so the walk-in the tutor asks for is already
    // the one that fails.
    PutFailingHost();
    StartTutor();
    ASSERT_TRUE(UntilPhrase());
    EXPECT_FALSE(Locked(FlowersTutor::FLOWERS_LOCK_KEY_CREATED));
    EXPECT_EQ(Phrase(), Text("offer_fw_tut_1"));
    EXPECT_EQ(Host()->Position(), Host()->PersIdlePosition());
    EXPECT_TRUE(Host()->IsTouchAvailable());
}

TEST_F(FlowersTutorTest, WithTheGirlGoneTheRunEndsQuietlyUntilSheComesAgain)
{
    auto offer = AddOffer<UserOfferFlowers>("fw", 0);
    // The blocking line holds the run back, so the girl can leave while the tutor has started but
    // has not yet spoken. Without it the first phrase could come before the removal.
    LineTutorWindow* blocking = Block();
    auto tutor = StartTutor();
    OffersController::OfferRemoveEvent.Invoke(offer.get());
    Frames(3);
    ASSERT_EQ(Host(), nullptr);
    Unblock(*blocking);
    Frames(120);
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_FALSE(CutScene()) << "the cut scene ended";
    EXPECT_TRUE(tutor->IsAlreadyActive());

    // The same offer object is announced again, which works because the test's shared pointer
    // outlives the removal. The tutor is still active and so can answer the event.
    OffersController::OfferAddEvent.Invoke(offer.get());
    EXPECT_TRUE(UntilPhrase()) << "her next arrival plays the run";
    EXPECT_EQ(Phrase(), Text("offer_fw_tut_1"));
}

TEST_F(FlowersTutorTest, TheWindowRunKeepsTheWindowOpenLiftsEachPartAndLeavesTheGoHandAfterTheSave)
{
    auto offer = AddOffer<UserOfferFlowers>("fw", 1);
    auto tutor = StartTutor();
    OfferFlowersWindow* window = OpenWindow(offer);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->CanClose.Value());
    EXPECT_TRUE(window->DialogController()->IsDisabled());
    window->Close();
    Frames(3);
    EXPECT_EQ(Windows->GetOpenWindow<OfferFlowersWindow>(), window) << "it cannot be closed during the run";

    window->OnBookmarkClick(0, true);
    EXPECT_TRUE(window->DialogController()->IsDisabled()) << "only the second bookmark counts";
    // Bookmarks count from 0, so index 1 is the second one.
    window->OnBookmarkClick(1, true);
    EXPECT_FALSE(window->DialogController()->IsDisabled()) << "it brings the window's dialogues back";

    const std::vector<const char*> lines{"offer_fw_tut_7", "offer_fw_tut_8", "offer_fw_tut_9", "offer_fw_tut_10",
        "offer_fw_tut_11", "offer_fw_tut_12", "offer_fw_tut_13"};
    engine::GameObject* pots = window->GetItemsContainer();
    ASSERT_NE(pots, nullptr);
    // Parent and index are noted before the lines start, since the second line moves the pots.
    // Both are compared later: the right parent with another index would still change their place
    // among their siblings.
    engine::GameObject* potsParent = pots->Parent();
    const int potsIndex = pots->GetSiblingIndex();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        Frames(3);
        ASSERT_NE(Line(), nullptr);
        // Index 1 is "offer_fw_tut_8", the line that lifts the pots. The hand is a child of the
        // pots, so it moves with them.
        if (i == 1) {
            EXPECT_EQ(pots->Parent(), &Line()->GetGameObject()) << "the pots show above the dark back";
            ASSERT_NE(tutor->TutorHand.Get(), nullptr);
            EXPECT_EQ(tutor->TutorHand->GetGameObject().Parent(), pots);
        }
        Tap();
        if (i == 1) {
            EXPECT_EQ(pots->Parent(), potsParent) << "and go back where they were";
            EXPECT_EQ(pots->GetSiblingIndex(), potsIndex);
        }
    }
    Frames(10);
    EXPECT_EQ(Line(), nullptr);
    EXPECT_EQ(Key(FlowersTutor::KEY), 1);
    EXPECT_FALSE(AbstractTutor::IsAlreadyActiveByKey(FlowersTutor::KEY));
    EXPECT_TRUE(window->CanClose.Value());
    ASSERT_NE(window->BtnGo.Get(), nullptr);
    // The hand is looked for by name under the button, because the tutor is no longer active here
    // and the check is about what stays on the window.
    EXPECT_NE(window->BtnGo->GetGameObject().Find(TutorHand::HAND_NAME), nullptr) << "the go hand stays";
}

TEST_F(FlowersTutorTest, ARefusedPhraseRejectsAndAFailedWindowRunLeavesTheWindowClosable)
{
    // An open dialogue that may not close yet refuses the next phrase.
    bool rejected = false;
    FlowersTutor::RunPersTutorClip("offer_fw_tut_2").Done();
    ASSERT_NE(Dialogue(), nullptr);
    Dialogue()->CanClose.SetValue(false);
    FlowersTutor::RunFlowerGirlTutorClip("offer_fw_tut_3", {}, false).Catch([&rejected](const std::exception_ptr&) {
        rejected = true;
    });
    // No frame passes between the call and this check, so the refusal has to reach the handler at
    // once, within the call.
    EXPECT_TRUE(rejected);
    // Closing is allowed again before the screens are closed, so this dialogue does not stay on
    // into the window run below.
    Dialogue()->CanClose.SetValue(true);
    Windows->CloseAllScreens();
    Frames(30);

    auto offer = AddOffer<UserOfferFlowers>("fw", 1);
    auto tutor = StartTutor();
    // Opened without the three frames of OpenWindow: the stuck line has to be on screen before the
    // run asks for its first line.
    OfferFlowersWindow* window = OfferFlowersWindow::Of(*Windows, offer, false);
    ASSERT_NE(window, nullptr);
    // A line window that may not close refuses the run's first line, a frame later.
    LineTutorWindow* stuck = LineTutorWindow::OfBottomLeft("head", "busy");
    ASSERT_NE(stuck, nullptr);
    stuck->CanClose.SetValue(false);
    Frames(10);
    EXPECT_TRUE(window->CanClose.Value()) << "the failed run lets the window close";
    EXPECT_EQ(Key(FlowersTutor::KEY), 0);
    stuck->CanClose.SetValue(true);
}

} // namespace
