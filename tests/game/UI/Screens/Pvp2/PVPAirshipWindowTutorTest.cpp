// The PvP airship tutorial's bubble over the rating and airship windows: the
// controls each step borrows and gives back, the steps shown in place, and
// borrowed buttons that never reach a closed tutorial window.

#include "game/GameStartFixture.h"

#include "Tutors/TutorPVP.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Pvp2/PVPAirshipWindowTutor.h"
#include "UI/Screens/Pvp2/PvpAirshipWindow.h"
#include "UI/Screens/Pvp2/PvpRatingWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the tutorial over a started game and judges each step by which window a control sits under.
// The tests share the static TutorPVP::Step: the constructor puts it at 1, and a test that wants a
// later page sets it before calling PVPAirshipWindowTutor::Of. The promise from Of stays pending
// while the tutorial is open, so pressing a button and then reading IsPending tells whether that
// press closed it.
class PVPAirshipWindowTutorTest : public GameStartFixture {
protected:
    PVPAirshipWindowTutorTest()
    {
        // The tutorial's first page; a new player's counter starts before it.
        TutorPVP::Step = 1;
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }
    // Step is static and outlives the fixture, so a page left here would carry over into whatever
    // runs next in the same process.
    ~PVPAirshipWindowTutorTest() override { TutorPVP::Step = 0; }

    PVPAirshipWindowTutor* OpenTutor() const { return Windows->GetOpenWindow<PVPAirshipWindowTutor>(); }
    // Feeds the button's click stream directly, with no pointer input. The tests check the effect
    // right after the call, without running a frame.
    static void Press(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    // Borrowing shows as parentage: a borrowed control is a descendant of the tutorial window, a
    // returned one of its own window. A null control counts as being in neither.
    static bool Within(const engine::Component* control, const AbstractWindow& window)
    {
        return control != nullptr && control->GetGameObject().IsChildOf(window.GetGameObject());
    }
    // The sibling index is the control's slot among its parent's children. Comparing it before and
    // after shows that a control came back to the same slot and not merely to the same parent. The
    // control must not be null.
    static int Place(const engine::Component* control) { return control->GetGameObject().GetSiblingIndex(); }
};

TEST_F(PVPAirshipWindowTutorTest, TheAirshipStepsGoOnInPlaceEachGivingBackWhatItBorrowedBeforeTheNext)
{
    PvpAirshipWindow* airship = PvpAirshipWindow::Of();
    ASSERT_NE(airship, nullptr);
    // Both slots are read before the tutorial opens, because borrowing moves the controls to
    // another parent.
    const int itemsPlace = Place(airship->ItemsOnAir.Get());
    const int titlePlace = Place(airship->CapasityTitle.Get());
    // Set only once, before Of. From here on the loop just reads Step, so its first check also
    // proves that each press of the next button moved the page on.
    TutorPVP::Step = 2;
    const engine::Promise<void> closed = PVPAirshipWindowTutor::Of(airship);
    PVPAirshipWindowTutor* tutor = OpenTutor();
    ASSERT_NE(tutor, nullptr);
    struct Borrowed {
        int step;
        bool items;
        bool title;
        bool send;
        bool nextShown;
    };
    // One row per page: step, items borrowed, title borrowed, send borrowed, next button shown.
    // The items are taken at 2, given back at 3 and taken again at 4, so a control that is not
    // returned between steps fails the row for step 3.
    const Borrowed steps[] = {{2, true, false, false, true}, {3, false, true, false, true}, {4, true, false, true, false}};
    for (const Borrowed& s : steps) {
        SCOPED_TRACE(s.step);
        EXPECT_EQ(TutorPVP::Step, s.step);
        EXPECT_EQ(Within(airship->ItemsOnAir.Get(), *tutor), s.items);
        EXPECT_EQ(Within(airship->CapasityTitle.Get(), *tutor), s.title);
        EXPECT_EQ(Within(airship->SendBtn.Get(), *tutor), s.send);
        EXPECT_EQ(tutor->nextBtn->GetGameObject().ActiveSelf(), s.nextShown);
        EXPECT_EQ(tutor->Text->GetText(), Game::Localize("pvp_2_tutor_text_" + std::to_string(s.step)));
        // Steps count from 1 and the anchors from 0: step 2 puts the bubble under BubblePos[1],
        // step 4 under BubblePos[3].
        EXPECT_TRUE(tutor->Bubble->GetGameObject().IsChildOf(tutor->BubblePos[s.step - 1]->GetGameObject()));
        // Steps 2 and 3 are left by the next button. At step 4 it is hidden, so the loop ends with
        // the tutorial still open for the send press below.
        if (s.nextShown) {
            Press(*tutor->nextBtn);
            EXPECT_TRUE(closed.IsPending());
        }
    }
    Press(*airship->SendBtn);
    EXPECT_FALSE(closed.IsPending()) << "the send button closes the tutorial";
    // The casts give the braced list a single element type, which the range-for needs because the
    // three controls are pointers to different classes.
    for (const engine::Component* control :
        {static_cast<const engine::Component*>(airship->ItemsOnAir.Get()), static_cast<const engine::Component*>(airship->CapasityTitle.Get()),
            static_cast<const engine::Component*>(airship->SendBtn.Get())}) {
        EXPECT_TRUE(Within(control, *airship));
    }
    EXPECT_EQ(Place(airship->ItemsOnAir.Get()), itemsPlace);
    EXPECT_EQ(Place(airship->CapasityTitle.Get()), titlePlace);
}

TEST_F(PVPAirshipWindowTutorTest, AfterTheTutorialTheSendButtonHasTheGamesOwnSendBackAndNothingOfTheTutorial)
{
    PvpAirshipWindow* airship = PvpAirshipWindow::Of();
    ASSERT_NE(airship, nullptr);
    ButtonText& send = *airship->SendBtn;
    // Checked before the tutorial opens, so that finding an observer at the end means the game's
    // own handler was restored.
    EXPECT_TRUE(send.onClick().HasObservers());
    TutorPVP::Step = PVPAirshipWindowTutor::SEND_STEP;
    const engine::Promise<void> closed = PVPAirshipWindowTutor::Of(airship);
    Press(send);
    EXPECT_FALSE(closed.IsPending());
    EXPECT_TRUE(send.onClick().HasObservers()) << "the game's send is back, the closed tutorial's close is not";
}

TEST_F(PVPAirshipWindowTutorTest, TheRatingWindowsLoadButtonKeepsItsOwnActionAndNeverReachesAClosedTutorial)
{
    PvpRatingWindow* rating = PvpRatingWindow::Of();
    ASSERT_NE(rating, nullptr);
    ButtonText& load = *rating->btnLoad;
    const int loadPlace = Place(&load);
    // Step is still 1 from the constructor, so this opens the first page, where the load button
    // stands in for the hidden next button.
    const engine::Promise<void> first = PVPAirshipWindowTutor::Of(rating);
    PVPAirshipWindowTutor* tutor = OpenTutor();
    ASSERT_NE(tutor, nullptr);
    EXPECT_TRUE(Within(&load, *tutor));
    EXPECT_FALSE(tutor->nextBtn->GetGameObject().ActiveSelf());
    // One press has two effects: the tutorial closes, and the button's own action opens the
    // airship window.
    Press(load);
    EXPECT_FALSE(first.IsPending());
    EXPECT_NE(Windows->GetOpenWindow<PvpAirshipWindow>(), nullptr) << "the button's own action stays";
    EXPECT_TRUE(Within(&load, *rating));
    EXPECT_EQ(Place(&load), loadPlace);
    Frames(30);

    // Page 5 shows the next button, so here the load button is not the way out.
    TutorPVP::Step = 5;
    const engine::Promise<void> last = PVPAirshipWindowTutor::Of(rating);
    ASSERT_NE(OpenTutor(), nullptr);
    EXPECT_TRUE(OpenTutor()->nextBtn->GetGameObject().ActiveSelf());
    // The same button closed the first tutorial. The second promise staying pending shows that a
    // subscription from the first run does not reach this one.
    Press(load);
    EXPECT_TRUE(last.IsPending()) << "the first tutorial's close does not act on a later one";
    Press(*OpenTutor()->nextBtn);
    EXPECT_FALSE(last.IsPending());
}

} // namespace
