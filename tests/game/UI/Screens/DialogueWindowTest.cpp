// The dialogue window: phrases chained in one window, the close lock on the
// real-time clock, the skip, the portraits sliding in and out, the name
// plates, who is marked as speaking and a window on top that cannot take a
// phrase.

#include "game/GameStartFixture.h"

#include "UI/Screens/DialogueWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowSightCheck.h"

#include "engine/core/Time.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the dialogue window inside a started game. The tests put phrases into it through Say or
// ShowDialogue, let frames pass until the portraits have settled, then read the window's parts
// directly.
class DialogueWindowTest : public GameStartFixture {
protected:
    DialogueWindowTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        // Lets the start of the game run for a while before a test opens its own window.
        Frames(40);
    }

    // Makes each speaker's name from the picture's name, so "fox" becomes "fox name". Gives back
    // the window that took the phrase, which may be the one already open, or null if the phrase
    // was refused.
    DialogueWindow* Say(const std::string& txt, const std::string& left, const std::string& right, bool isLeftActive,
        std::function<void()> onHide = nullptr, std::function<void()> onSkip = nullptr)
    {
        return DialogueWindow::OfLocalized(
            txt, {left, left + " name"}, {right, right + " name"}, isLeftActive, true, std::move(onHide), std::move(onSkip));
    }
    // Sends the click straight into the button's stream, so what lies over the button plays no
    // part.
    static void Press(const engine::Handle<engine::Button>& button) { button->OnClick().OnNext(engine::Unit{}); }
    DialogueWindow* Open() const { return Windows->GetOpenWindow<DialogueWindow>(); }
    // A rectangle's screen extent, turned or not: left, bottom, right, top.
    static std::array<float, 4> Extent(const engine::RectTransform& rect)
    {
        const auto corners = rect.WorldCorners();
        // Starts from the first corner and widens with each one, so the result does not depend on
        // the order of the corners. A turned square with corners (1,0), (2,1), (1,2) and (0,1)
        // gives 0, 0, 2, 2.
        std::array<float, 4> extent{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const auto& corner : corners) {
            extent = {std::min(extent[0], corner.x), std::min(extent[1], corner.y), std::max(extent[2], corner.x),
                std::max(extent[3], corner.y)};
        }
        return extent;
    }
    // How far the highest corner stands above the next: none for a flat top.
    static float TipHeight(const engine::RectTransform& rect)
    {
        auto corners = rect.WorldCorners();
        // Sorted from the top down, the first two corners are the highest. An upright box has both
        // at one height and gives 0; corners at heights 2, 1, 1 and 0 give 1.
        std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.y > b.y; });
        return corners[0].y - corners[1].y;
    }
    // Frames covering that many seconds.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
};

TEST_F(DialogueWindowTest, PhrasesFollowInOneWindowLockedForTheFirstPhraseAndLessForTheNextInRealTime)
{
    // With the scale at 0 the game's scaled time stands still, so the lock can only run out on the
    // real-time clock.
    engine::Time::SetTimeScale(0);
    std::vector<std::string> seen;
    DialogueWindow* window = nullptr;
    // The callback shows the second phrase while the first is being hidden. The window takes it
    // and stays open; the second callback shows nothing, which lets the window close.
    window = Say("one", "fox", "owl", true, [&] {
        seen.push_back("hide one");
        Say("two", "fox", "owl", false, [&] { seen.push_back("hide two"); });
    });
    ASSERT_NE(window, nullptr);
    // Taken before the first press, so that it covers both phrases: it must stay pending through
    // the change and settle only at the end.
    const engine::Promise<void> closed = window->ClosePromise();
    Seconds(0.5f);
    Press(window->btnContinue);
    EXPECT_TRUE(seen.empty()) << "the first phrase holds for 0.6 s of real time";

    // 0.5 + 0.14 = 0.64 s since the phrase appeared, just past the 0.6 s lock.
    Seconds(0.14f);
    Press(window->btnContinue);
    EXPECT_EQ(seen, (std::vector<std::string>{"hide one"}));
    EXPECT_EQ(Open(), window) << "the hide callback showed the next phrase in the same window";
    EXPECT_TRUE(closed.IsPending());
    // The lock starts again with the second phrase: 0.2 s is still inside its 0.3 s, and the next
    // 0.14 s bring it to 0.34 s.
    Seconds(0.2f);
    Press(window->btnContinue);
    EXPECT_EQ(seen.size(), 1u) << "a later phrase holds for 0.3 s";

    Seconds(0.14f);
    Press(window->btnContinue);
    EXPECT_EQ(seen, (std::vector<std::string>{"hide one", "hide two"}));
    EXPECT_FALSE(closed.IsPending()) << "no new phrase: the window closes";
}

TEST_F(DialogueWindowTest, SkipCallsItsCallbackEvenWhileTheCloseIsLockedAndTheWindowStays)
{
    int skipped = 0;
    int hidden = 0;
    DialogueWindow* window = Say("one", "fox", "owl", true, [&] { ++hidden; }, [&] { ++skipped; });
    ASSERT_NE(window, nullptr);
    // No time has passed since opening, so the close is still locked when the skip is pressed.
    Press(window->btnSkip);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(Open(), window);
}

TEST_F(DialogueWindowTest, ThePhraseRecordsItsSpeakersAndShowsTheSpeakerSide)
{
    DialogueWindow* window = Say("one", "fox", "owl", true);
    ASSERT_NE(window, nullptr);
    // Long enough for the slide and the scaling to finish, since the scales below are compared
    // with their end values.
    Seconds(1.5f);
    EXPECT_EQ(window->LeftPers, (DialogueWindow::Pers{"fox", "fox name"}));
    EXPECT_EQ(window->RightPers, (DialogueWindow::Pers{"owl", "owl name"}));
    EXPECT_TRUE(window->leftPipka->ActiveSelf());
    EXPECT_FALSE(window->rightPipka->ActiveSelf());
    EXPECT_EQ(window->txtPhrase->GetText(), "one");
    EXPECT_FLOAT_EQ(window->LeftHolder()->persIcon->holder->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(window->RightHolder()->persIcon->holder->LocalScale().x, DialogueWindow::INACTIVE_PERS_SCALE);
    EXPECT_EQ(window->leftPersNameTxt->GetText(), "fox name");

    // The same picture: no slide, only the name and the active scale change.
    window->ShowDialogue("two", {"fox", "X"}, {"owl", "owl name"}, false, nullptr, nullptr);
    // A picture is put aside only when it is replaced by another one. The fox stays, so nothing is
    // leaving.
    EXPECT_EQ(window->LeftHolder()->persIconRemoving, nullptr);
    EXPECT_FALSE(window->leftPersNameTxt->GetGameObject().Parent()->ActiveSelf()) << "a one-letter name hides the plate";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(window->LeftHolder()->persIcon->holder->LocalScale().x, DialogueWindow::INACTIVE_PERS_SCALE);
    EXPECT_TRUE(window->rightPipka->ActiveSelf());
}

// Who speaks reads at a glance: the speaker's plate in a colour of its own
// that stands out on the bubble, the listener's plate and portrait dimmed;
// the marks follow the speaker, onto a portrait that has just come in too.
TEST_F(DialogueWindowTest, TheSpeakerStandsOutAndTheListenerIsDimmed)
{
    // The order matters: the speaker first moves from the right, where the opening phrase had it,
    // to the left, then back. The last phrase changes picture and speaker at once, so the marks
    // have to land on a portrait that was not there before.
    const struct {
        const char* What;
        const char* Left;
        bool IsLeftActive;
    } phrases[] = {
        {"the left speaks first", "fox", true},
        {"the right answers", "fox", false},
        {"a new speaker comes in on the left and speaks", "bear", true},
    };
    // The right side speaks at opening, so the colour read from its plate below is the speaker's,
    // and both sides are then held to it.
    DialogueWindow* window = Say("hello", "fox", "owl", false);
    ASSERT_NE(window, nullptr);
    const auto plate = [](const engine::Handle<engine::Text>& name) {
        return name->GetGameObject().Parent()->GetComponent<engine::Image>()->GetColor();
    };
    const auto portrait = [](const DialogueWindow::PersHolder* holder) {
        return holder->persIcon->picture->GetColor();
    };
    // The bubble is the image on the phrase text's parent, as each plate is on its name's parent.
    const engine::Color bubble = window->txtPhrase->GetGameObject().Parent()->GetComponent<engine::Image>()->GetColor();
    const engine::Color speakerPlate = plate(window->rightPersNameTxt);
    for (const auto& phrase : phrases) {
        SCOPED_TRACE(phrase.What);
        window->ShowDialogue(phrase.What, {phrase.Left, "Left"}, {"owl", "Owl"}, phrase.IsLeftActive, nullptr, nullptr);
        Seconds(1.5f);
        const bool left = phrase.IsLeftActive;
        const engine::Handle<engine::Text>& speaker = left ? window->leftPersNameTxt : window->rightPersNameTxt;
        const engine::Handle<engine::Text>& listener = left ? window->rightPersNameTxt : window->leftPersNameTxt;
        EXPECT_EQ(plate(speaker), speakerPlate) << "the speaker's plate keeps its own colour on either side";
        EXPECT_NE(plate(listener), speakerPlate);
        // The speaker's contrast must lead by more than 1, so that the difference can be seen: 4.5
        // against 3.4 passes, 4.5 against 3.6 does not.
        EXPECT_GT(WindowSightCheck::ContrastOf(plate(speaker), bubble),
            WindowSightCheck::ContrastOf(plate(listener), bubble) + 1)
            << "the listener's plate stands out on the bubble as much as the speaker's";
        for (const auto* name : {&speaker, &listener}) {
            // Dimming must not cost legibility: both names have to keep a contrast of 3 on their
            // own plates.
            EXPECT_GE(WindowSightCheck::ContrastOf((*name)->GetColor(), plate(*name)), 3.0f) << (*name)->GetText();
        }
        const DialogueWindow::PersHolder* speaking = left ? window->LeftHolder() : window->RightHolder();
        const DialogueWindow::PersHolder* listening = left ? window->RightHolder() : window->LeftHolder();
        // White leaves the picture untinted; a red part below 0.8 is what counts as dimmed for the
        // listener.
        EXPECT_EQ(portrait(speaking), engine::Color::White()) << speaking->persIcon->Icon << " is drawn dimmed";
        EXPECT_LT(portrait(listening).r, 0.8f) << listening->persIcon->Icon << " is drawn as lit as the speaker";
    }
}

TEST_F(DialogueWindowTest, APortraitChangedTwiceBeforeItsSlideLetsOnlyTheLastOneIn)
{
    DialogueWindow* window = Say("one", "fox", "owl", true);
    ASSERT_NE(window, nullptr);
    Seconds(1.5f);
    window->ShowDialogue("two", {"bear", "Bear"}, {"owl", "Owl"}, true, nullptr, nullptr);
    // No frame runs between the two calls, so the bear is replaced before it has begun to move,
    // while the fox is still on its way out.
    window->ShowDialogue("three", {"wolf", "Wolf"}, {"owl", "Owl"}, true, nullptr, nullptr);
    DialogueWindow::PersHolder& left = *window->LeftHolder();
    ASSERT_NE(left.persIconRemoving, nullptr);
    EXPECT_EQ(left.persIconRemoving->Icon, "bear") << "the fox still leaving was dropped";
    // The bear starts to leave from the resting place and fully opaque.
    EXPECT_EQ(left.persIconRemoving->holder->LocalPosition(), (engine::Vector3{}));
    EXPECT_FLOAT_EQ(left.persIconRemoving->holderCanvasGroup->Alpha(), 1.0f);

    Seconds(1.5f);
    EXPECT_EQ(left.persIcon->Icon, "wolf");
    EXPECT_EQ(left.persIcon->holder->LocalPosition(), (engine::Vector3{}));
    EXPECT_FLOAT_EQ(left.persIcon->holderCanvasGroup->Alpha(), 1.0f);
    // The portrait that left is kept, parked out of place and transparent, so it is still there to
    // be read after the slide.
    EXPECT_EQ(left.persIconRemoving->holder->LocalPosition(), left.leavePosition);
    EXPECT_FLOAT_EQ(left.persIconRemoving->holderCanvasGroup->Alpha(), 0.0f);
    // The wolf and the parked bear: a third child would mean that the fox was dropped from the
    // holder but left in the scene.
    EXPECT_EQ(window->leftPersContainer->GetGameObject().Children().size(), 2u);
    EXPECT_EQ(window->leftPersNameTxt->GetText(), "Wolf");
}

// The portraits stand clear of their name plates, and the speaker's tail,
// beside the plate, points from the bubble up to the portrait's foot: a
// wedge, since a box there reads as one more empty plate.
TEST_F(DialogueWindowTest, EachPortraitStandsAboveItsNamePlateOverItsTail)
{
    DialogueWindow* window = Say("one", "fox", "owl", true);
    ASSERT_NE(window, nullptr);
    Seconds(1.5f);
    // Both sides have now spoken once. The left portrait has the listener's scale and the right
    // one the full scale, so the checks below cover both sizes.
    window->ShowDialogue("two", {"fox", "fox name"}, {"owl", "owl name"}, false, nullptr, nullptr);
    Seconds(1.5f);
    struct Side {
        const char* name;
        DialogueWindow::PersHolder* holder;
        engine::Text* plateText;
        engine::GameObject* tail;
    };
    for (const Side& side : {Side{"left", window->LeftHolder(), window->leftPersNameTxt.Get(), window->leftPipka.Get()},
             Side{"right", window->RightHolder(), window->rightPersNameTxt.Get(), window->rightPipka.Get()}}) {
        SCOPED_TRACE(side.name);
        ASSERT_NE(side.holder, nullptr);
        ASSERT_NE(side.holder->persIcon, nullptr);
        // The holder's first child carries the picture; a node put in front of it would be
        // measured instead.
        engine::GameObject* picture = side.holder->persIcon->holder->GetGameObject().Children().front();
        auto* portrait = picture->GetComponent<engine::RectTransform>();
        ASSERT_NE(portrait, nullptr);
        const auto face = Extent(*portrait);
        const auto plate = Extent(*side.plateText->GetGameObject().Parent()->GetComponent<engine::RectTransform>());
        const auto tail = Extent(*side.tail->GetComponent<engine::RectTransform>());
        // In an extent, index 1 is the bottom and 3 the top, so the portrait's lower edge must not
        // lie below the plate's upper edge.
        EXPECT_GE(face[1], plate[3]) << "the name plate covers the portrait's foot";
        // Clear to one side: the tail ends before the plate's left edge or begins after its right
        // one. Touching edges are allowed.
        EXPECT_TRUE(tail[2] <= plate[0] || tail[0] >= plate[2]) << "the tail lies under the name plate";
        EXPECT_NEAR(tail[3], face[1], 1.0f) << "the tail stops short of the portrait or runs into it";
        const auto& tailRect = *side.tail->GetComponent<engine::RectTransform>();
        // A tail 40 wide needs a tip more than 10 high. A box gives 0 and fails.
        EXPECT_GT(TipHeight(tailRect), (tail[2] - tail[0]) / 4) << "the tail ends flat, not in a point";
    }
}

TEST_F(DialogueWindowTest, ADialogueOnTopThatCannotCloseTakesNoPhrase)
{
    DialogueWindow* window = Say("one", "fox", "owl", true);
    ASSERT_NE(window, nullptr);
    // A window that may not close refuses the phrase: the caller gets null, and the old phrase
    // stays as the last text.
    window->CanClose.SetValue(false);
    EXPECT_EQ(Say("two", "fox", "owl", true), nullptr);
    EXPECT_EQ(window->LastText(), "one");
    window->CanClose.SetValue(true);
    // Nothing else has changed and no frames have run, so the refusal depended on CanClose alone.
    EXPECT_EQ(Say("two", "fox", "owl", true), window);
    EXPECT_EQ(window->LastText(), "two");
}

// A monologue leaves the other side empty: it draws no box there, and the
// speaker who comes in later still slides in with a picture.
TEST_F(DialogueWindowTest, ASideNobodySpeaksFromDrawsNoPictureUntilSomeoneComes)
{
    // Called directly because Say would add " name" to the empty side and so give it a name to
    // show.
    DialogueWindow* window = DialogueWindow::OfLocalized("one", {"fox", "Fox"}, {"", ""}, true, true, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    Seconds(1.5f);
    const auto picture = [](const DialogueWindow::PersHolder& holder) {
        return holder.persIcon->holder->GetGameObject().Children().front();
    };
    // The empty side still has its icon object; only the picture inside it is switched off. Code
    // that reads persIcon can therefore rely on it here too.
    ASSERT_NE(window->RightHolder()->persIcon, nullptr);
    EXPECT_FALSE(picture(*window->RightHolder())->ActiveSelf()) << "an empty box stands where nobody speaks";
    EXPECT_FALSE(window->rightPersNameTxt->GetGameObject().Parent()->ActiveSelf());
    EXPECT_TRUE(picture(*window->LeftHolder())->ActiveSelf());

    // From no picture to the owl is a change of picture, so the right side has to bring it in and
    // end fully opaque.
    window->ShowDialogue("two", {"fox", "Fox"}, {"owl", "Owl"}, false, nullptr, nullptr);
    Seconds(1.5f);
    EXPECT_TRUE(picture(*window->RightHolder())->ActiveSelf());
    EXPECT_NE(picture(*window->RightHolder())->GetComponent<engine::Image>(), nullptr);
    EXPECT_FLOAT_EQ(window->RightHolder()->persIcon->holderCanvasGroup->Alpha(), 1.0f);
}

} // namespace
