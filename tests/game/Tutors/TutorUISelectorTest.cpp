// The interface selector: the arrow's turn toward a point, the shared
// selector replaced and removed without leftovers, and copies of a button
// that still do what the original does.

#include "game/GameStartFixture.h"

#include "Tutors/Party/PartyTutor.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorUISelector.h"
#include "UI/HUD/HUD.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the tutorial selector both directly, through TutorUISelector, and through PartyTutor,
// which keeps the current selector in one static handle. The fixture places a button with a label
// on the HUD's top layer and counts the presses that reach it. The tests then compare that count
// with the promise and callback counters to tell who answered a press: the front button, the copy
// or the source. Frames have to pass after a selector is created before its parts are read.
class TutorUISelectorTest : public GameStartFixture {
protected:
    TutorUISelectorTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        // The layer is made only if the HUD has none. The source button and SelectorsOnTop depend
        // on it.
        if (!Game::HUD->hudTopLayer) {
            Game::HUD->hudTopLayer =
                engine::Handle<engine::GameObject>(&engine::GameObject::Create("hudTopLayer", &Game::HUD->GetGameObject()));
        }
        auto& source = engine::GameObject::Create("sourceBtn", Game::HUD->hudTopLayer.Get());
        auto& rect = engine::RectTransform::Ensure(source);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({120, 60});
        rect.SetAnchoredPosition({-200, 100});
        auto& button = source.AddComponent<engine::Button>();
        // Counts a press on the source itself and also one that a copy passes on, which is how the
        // tests tell the two kinds of copy apart.
        button.OnClick().Subscribe([this](const engine::Unit&) { ++SourcePresses; });
        engine::GameObject::Create("label", &source).AddComponent<engine::Text>().SetText("Go");
        Source = engine::Handle<engine::GameObject>(&source);
    }
    // The selector handle is static and would carry over into the next test of the process.
    // Removal comes first, while the handle still names the selector, and only then is the handle
    // emptied.
    ~TutorUISelectorTest() override
    {
        PartyTutor::RemoveUISelector();
        PartyTutor::tutorUISelector = {};
    }

    // Fires the click stream directly with no hit test, so a press arrives even at a button that
    // lies under another element.
    static void Press(engine::Button* button) { button->OnClick().OnNext(engine::Unit{}); }
    int SelectorsOnTop() const
    {
        int count = 0;
        for (const engine::GameObject* child : Game::HUD->hudTopLayer->Children()) {
            count += child->GetComponent<TutorUISelector>() != nullptr ? 1 : 0;
        }
        return count;
    }
    // Gives null unless the content holds exactly one child, so a leftover second copy fails a
    // test just as a missing one does.
    engine::GameObject* Copy(TutorUISelector& selector) const
    {
        return selector.content && selector.content->ChildCount() == 1 ? &selector.content->GetChild(0) : nullptr;
    }

    engine::Handle<engine::GameObject> Source;
    int SourcePresses = 0;
};

TEST_F(TutorUISelectorTest, TheArrowPointsIntoEachQuadrantWithItsTextLevel)
{
    auto made = TutorUISelector::CreateUISelector();
    Frames(2);
    // Creation answers with a promise, and its result may be read only once it has resolved.
    ASSERT_TRUE(made.IsResolved());
    TutorUISelector& selector = *made.Result().Get();
    EXPECT_FALSE(selector.bubble->ActiveSelf());
    EXPECT_FALSE(selector.smartArrow->ActiveSelf());

    struct Case {
        engine::Vector3 From;
        engine::Vector3 Target;
        float Angle;
    };
    // The angle is that of target minus start, in degrees counterclockwise from the right. The
    // first four rows start at zero and cover the quadrants. The last two prove that the start
    // counts: from (100, 50) to (100, 0) the difference is (0, -50), so -90, while the target
    // alone would give 0. Straight left must come out as 180, since -180 would fail the
    // comparison.
    const Case cases[] = {
        {{0, 0, 0}, {10, 10, 0}, 45},
        {{0, 0, 0}, {-10, 10, 0}, 135},
        {{0, 0, 0}, {-10, -10, 0}, -135},
        {{0, 0, 0}, {10, -10, 0}, -45},
        {{100, 50, 0}, {100, 0, 0}, -90},
        {{100, 50, 0}, {0, 50, 0}, 180},
    };
    for (const Case& c : cases) {
        selector.smartArrow->GetTransform().SetLocalPosition(c.From);
        selector.RotateArrowToPoint(c.Target);
        EXPECT_NEAR(selector.arrow->GetTransform().LocalRotation(), c.Angle, 0.01f) << c.Target.x << "," << c.Target.y;
        // The text turns by the opposite angle, so that 45 on the arrow and -45 on the text add up
        // to a level line.
        EXPECT_NEAR(selector.arrowText->GetTransform().LocalRotation(), -c.Angle, 0.01f) << c.Target.x << "," << c.Target.y;
    }
}

TEST_F(TutorUISelectorTest, ANewSelectorReplacesTheOldAndRemovalLeavesNothing)
{
    int taps = 0;
    // The counter hangs on the first selector's promise, so it shows later whether a press on the
    // replacement can still resolve it.
    PartyTutor::CreateBubbleUISelector(Source.Get(), "party_line_1", {0, 0}).Then([&] { ++taps; });
    Frames(2);
    // Kept as a plain pointer so its address can be compared after the replacement. It must not be
    // dereferenced from then on.
    TutorUISelector* first = PartyTutor::tutorUISelector.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->bubble->ActiveSelf());
    EXPECT_FALSE(first->bubbleText->GetText().empty());

    // The old selector is not removed by hand here; creating a new one has to do that.
    PartyTutor::CreateArrowUISelector(Source.Get(), "party_line_2", {0, 150});
    Frames(2);
    ASSERT_NE(PartyTutor::tutorUISelector.Get(), nullptr);
    EXPECT_NE(PartyTutor::tutorUISelector.Get(), first);
    EXPECT_EQ(SelectorsOnTop(), 1) << "the previous selector is gone";
    // The offset passed at creation, {0, 150}, arrives as the arrow's local position.
    EXPECT_EQ(PartyTutor::tutorUISelector->smartArrow->GetTransform().LocalPosition().y, 150);

    TutorUISelector* second = PartyTutor::tutorUISelector.Get();
    Press(second->frontLockerBtn.Get());
    Press(second->frontLockerBtn.Get());
    EXPECT_EQ(taps, 0) << "the replaced selector's promise is not the one tapped";
    EXPECT_EQ(SourcePresses, 0) << "the front button covers the copy";

    PartyTutor::RemoveUISelector();
    Frames(2);
    EXPECT_EQ(SelectorsOnTop(), 0);
    EXPECT_FALSE(PartyTutor::tutorUISelector);
    // A second removal finds the handle empty and must do nothing.
    PartyTutor::RemoveUISelector();
    EXPECT_TRUE(Source) << "the selected element stays";
}

TEST_F(TutorUISelectorTest, TheFrontButtonResolvesTheBubbleOnce)
{
    int taps = 0;
    PartyTutor::CreateBubbleUISelector(Source.Get(), "party_line_1", {10, 20}).Then([&] { ++taps; });
    Frames(2);
    ASSERT_NE(PartyTutor::tutorUISelector.Get(), nullptr);
    EXPECT_EQ(PartyTutor::tutorUISelector->bubble->GetTransform().LocalPosition().x, 10);
    // The second press finds the promise already resolved, so the handler runs once and the
    // counter stays at 1.
    Press(PartyTutor::tutorUISelector->frontLockerBtn.Get());
    Press(PartyTutor::tutorUISelector->frontLockerBtn.Get());
    EXPECT_EQ(taps, 1);
}

TEST_F(TutorUISelectorTest, ACopyKeepsTheButtonsPlaceSizeAndAction)
{
    auto made = TutorUISelector::CreateUISelector();
    Frames(2);
    ASSERT_TRUE(made.IsResolved());
    TutorUISelector& selector = *made.Result().Get();
    engine::GameObject* copy = selector.CreateObjectCopy(Source.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "sourceBtn");
    const auto& rect = engine::RectTransform::Ensure(*copy);
    EXPECT_EQ(rect.SizeDelta().x, 120);
    EXPECT_EQ(rect.SizeDelta().y, 60);
    // World positions are compared because the copy hangs under the selector's content and not
    // under the source's parent, so local positions need not match.
    EXPECT_NEAR(copy->GetTransform().Position().x, Source->GetTransform().Position().x, 0.01f);
    EXPECT_NEAR(copy->GetTransform().Position().y, Source->GetTransform().Position().y, 0.01f);
    // Children are copied along with the button, so the label must be found under the copy with
    // its text.
    ASSERT_NE(copy->Find("label"), nullptr);
    EXPECT_EQ(copy->Find("label")->GetComponent<engine::Text>()->GetText(), "Go");

    Press(copy->GetComponent<engine::Button>());
    EXPECT_EQ(SourcePresses, 1) << "the copy does what the original does";
    // A null source is accepted and yields no copy.
    EXPECT_EQ(selector.CreateObjectCopy(nullptr), nullptr);
}

TEST_F(TutorUISelectorTest, TheHandFormLetsTheCopyBePressedAndRunsOnlyItsAction)
{
    int actions = 0;
    int resolved = 0;
    // The two counters separate the callback, which runs on each press of the copy, from the
    // promise, which resolves once.
    PartyTutor::CreateButtonHandUISelector(Source.Get(), [&] { ++actions; }, {5, 7}, PartyTutor::HandDirection::Up, true)
        .Then([&] { ++resolved; });
    Frames(2);
    TutorUISelector* selector = PartyTutor::tutorUISelector.Get();
    ASSERT_NE(selector, nullptr);
    // With the front locker inactive nothing covers the copy, so unlike in the bubble form the
    // player presses the copy itself. The back is fully transparent.
    EXPECT_FALSE(selector->frontLocker->ActiveSelf());
    EXPECT_EQ(selector->back->GetColor().a, 0);
    engine::GameObject* copy = Copy(*selector);
    ASSERT_NE(copy, nullptr);
    auto* hand = copy->GetComponentInChildren<TutorHand>(true);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->GetTransform().LocalPosition().x, 5);
    EXPECT_EQ(hand->GetTransform().LocalPosition().y, 7);

    // Two presses give two callback runs but one resolution, and the source's own counter must not
    // move, in contrast to a plain copy from CreateObjectCopy.
    Press(copy->GetComponent<engine::Button>());
    Press(copy->GetComponent<engine::Button>());
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(resolved, 1);
    EXPECT_EQ(SourcePresses, 0) << "the original's listeners were taken off the copy";
}

} // namespace
