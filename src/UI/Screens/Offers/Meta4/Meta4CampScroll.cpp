/*
 * Runs the camp's scrolling view: five animated items, arrow buttons and a bubble with a go
 * button. ShowState sets the whole camp for a saved state at once, using a phase number that picks
 * both the scroll position and each item's pose. The Show methods play single transitions and
 * return promises, so a scene can chain them. Scrolling by arrow or by scene shares one tween, and
 * the newest request wins.
 */
#include "UI/Screens/Offers/Meta4/Meta4CampScroll.h"

#include "Game.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <exception>
#include <vector>

namespace {

constexpr float CAMP_HAND_TURN = 180.0f;
// The camp's build-up, from nothing (0) to the bike (10): each task's island
// step, then its reward.
constexpr int CAMP_PHASES = 11;
// Indexed by phase; each value is an index into itemHorNormalPositions, so phase 5 scrolls to
// entry 2.
constexpr std::array<int, CAMP_PHASES> CAMP_POSITIONS = {0, 0, 0, 1, 2, 2, 3, 3, 4, 4, 4};

int CampPhase(const Meta4TaskStep& at)
{
    // Step 0 still shows the camp as the previous task left it. Task 3 gives phase 4 at step 0,
    // phase 5 at steps 1 and 2, and phase 6 from step 3 on.
    if (at.Step == 0) {
        return 2 * (at.Task - 1);
    }
    return at.Step <= 2 ? 2 * at.Task - 1 : 2 * at.Task;
}

// Item `item`'s looping pose once the camp reached `phase`.
const char* CampPose(int item, int phase)
{
    // Item i changes at phase 2i + 1 and is finished after it. For item 2 that means "st_1" up to
    // phase 4, "st_2" at 5 and "st_3" from 6.
    if (phase < 2 * item + 1) {
        return "st_1";
    }
    if (phase == 2 * item + 1) {
        return "st_2";
    }
    // The wheel turns ("st_4") only while the tortoise runs in it; the table stays served.
    const bool running = item == 1 || (item == 0 && phase == 2);
    // Item 0 runs at phase 2 only and falls back to "st_3" from phase 3; item 1 keeps "st_4" from
    // phase 4 on.
    return running ? "st_4" : "st_3";
}

} // namespace

void Meta4CampScroll::Init(const std::string& islandName)
{
    // Must be set before any bubble is shown, because GotoText puts it into the text.
    _islandName = islandName;
    WindowLayout::SetActive(gotoBubble, false);
    if (gotoButton != nullptr) {
        gotoButton->SetText(Game::Localize("go_to"));
        // The listeners hold a plain this and are released only in OnDestroy, so Init is meant to
        // run once per component.
        _listeners.Add(gotoButton->onClick().Subscribe([this](const engine::Unit&) { GotoButtonClickEvent(); }));
    }
    if (scrollView.Get() != nullptr) {
        _listeners.Add(scrollView->OnValueChanged().Subscribe([this](engine::Vector2 value) { SetButtonsEnable(value.x); }));
    }
    if (leftButton != nullptr) {
        _listeners.Add(leftButton->onClick().Subscribe([this](const engine::Unit&) { OnLeftClick(); }));
    }
    if (rightButton != nullptr) {
        _listeners.Add(rightButton->onClick().Subscribe([this](const engine::Unit&) { OnRightClick(); }));
    }
}

void Meta4CampScroll::SetButtonsEnable(float position)
{
    // Each arrow is hidden at its limit as well as beyond it, since both comparisons are strict.
    if (leftButton != nullptr) {
        leftButton->GetGameObject().SetActive(position > SCROLL_LEFT_BUTTON_LIMIT);
    }
    if (rightButton != nullptr) {
        rightButton->GetGameObject().SetActive(position < SCROLL_RIGHT_BUTTON_LIMIT);
    }
}

void Meta4CampScroll::OnRightClick()
{
    if (scrollView.Get() != nullptr) {
        // The step counts from where the scroll is now. A click during a running tween therefore
        // aims one step from that point, not from the unfinished target.
        TweenTo(scrollView->HorizontalNormalizedPosition() + SCROLL_STEP);
    }
}

void Meta4CampScroll::OnLeftClick()
{
    if (scrollView.Get() != nullptr) {
        TweenTo(scrollView->HorizontalNormalizedPosition() - SCROLL_STEP);
    }
}

void Meta4CampScroll::TweenTo(float position)
{
    engine::ScrollRect* scroll = scrollView.Get();
    if (scroll == nullptr) {
        return;
    }
    // Two live tweens would both write the scroll position, so the old one is stopped before the
    // new one starts from the current place.
    _scrollTween.Kill();
    const engine::Handle<engine::ScrollRect> view = scrollView;
    _scrollTween = engine::Tween::To([view] { return view.Get() != nullptr ? view->HorizontalNormalizedPosition() : 0.0f; },
        [view](float value) {
            if (view.Get() != nullptr) {
                view->SetHorizontalNormalizedPosition(value);
            }
        },
        position, SCROLL_DURATION)
                       .SetLink(LifeToken());
}

void Meta4CampScroll::ScrollTo(float position)
{
    TweenTo(position);
    // Sets the arrows for the end position right away instead of waiting for the scroll to get
    // there.
    SetButtonsEnable(position);
}

void Meta4CampScroll::LockButtons()
{
    // Turns off the buttons' response, not their visibility, which SetButtonsEnable handles.
    // UnlockButtons has to cover the same three buttons and the scroll, or part of the view would
    // stay locked.
    for (BasicButton* button : std::vector<BasicButton*>{leftButton, rightButton, gotoButton}) {
        if (button != nullptr) {
            button->SetButtonEnabled(false);
        }
    }
    if (scrollView.Get() != nullptr) {
        scrollView->SetHorizontal(false);
    }
}

void Meta4CampScroll::UnlockButtons()
{
    for (BasicButton* button : std::vector<BasicButton*>{leftButton, rightButton, gotoButton}) {
        if (button != nullptr) {
            button->SetButtonEnabled(true);
        }
    }
    if (scrollView.Get() != nullptr) {
        scrollView->SetHorizontal(true);
    }
}

std::string Meta4CampScroll::GotoText(int i) const
{
    // Items count from 0 and the text keys from 1, so item 0 reads "meta4_goto1".
    return Game::Localize("meta4_goto" + std::to_string(i + 1), {_islandName});
}

void Meta4CampScroll::ShowGotoBubble(int i, bool withHand)
{
    WindowLayout::SetText(gotoText, GotoText(i));
    if (gotoBubble == nullptr) {
        return;
    }
    gotoBubble->SetActive(true);
    // An index without a point still shows the bubble, at the place it had before.
    if (i >= 0 && i < ITEM_COUNT && points[i] != nullptr) {
        gotoBubble->GetTransform().SetPosition(points[i]->Position());
    }
    if (!withHand || gotoButton == nullptr) {
        return;
    }
    // The hand arrives through a promise, by which time this component may be gone, so the
    // callback holds a handle rather than this.
    const engine::Handle<Meta4CampScroll> self(this);
    TutorHand::CreateHandUI(&gotoButton->GetGameObject().GetTransform(), 0.0f)
        .Done(
            [self](const engine::Handle<TutorHand>& hand) {
                if (self.Get() == nullptr || hand.Get() == nullptr) {
                    return;
                }
                hand->GetGameObject().GetTransform().SetLocalRotation(CAMP_HAND_TURN);
                // Closes the hand of an earlier bubble when the new one arrives, so repeated calls
                // do not pile up hands. If creating one fails, the bubble simply stays without it.
                if (TutorHand* previous = self->_tutorHand.Get()) {
                    previous->Close();
                }
                self->_tutorHand = hand;
            },
            [](const std::exception_ptr&) {});
}

void Meta4CampScroll::ShowState(Meta4State state)
{
    const Meta4TaskStep at = ToMeta4TaskStep(state);
    const int phase = CampPhase(at);
    if (scrollView.Get() != nullptr) {
        // The phase indexes the table unchecked, so it must stay within 0 to 10.
        scrollView->SetHorizontalNormalizedPosition(itemHorNormalPositions[CAMP_POSITIONS[phase]]);
    }
    for (int i = 0; i < ITEM_COUNT; ++i) {
        if (SpineSkeletonGraphicAnimationController* item = items[i].Get()) {
            item->Play(CampPose(i, phase), true);
        }
    }
    // The bubble belongs to step 1 alone, and without the hand, which only the live Enable scenes
    // bring. Tasks count from 1 and items from 0.
    if (at.Step == 1) {
        ShowGotoBubble(at.Task - 1, false);
    }
}

engine::Promise<void> Meta4CampScroll::Step(int index, const char* from, const char* to)
{
    // The index is not checked and must name one of the items. A missing animation resolves at
    // once, so the chained scene does not stall.
    SpineSkeletonGraphicAnimationController* item = items[index].Get();
    return item != nullptr ? item->PlaySequence({from, to}, true) : engine::Promise<void>::Resolved();
}

engine::Promise<void> Meta4CampScroll::Enable(int index, int position)
{
    // Item and scroll position are separate arguments because they can differ. Bubble, scroll and
    // animation start together, but the returned promise follows only the animation, not the
    // scroll.
    ShowGotoBubble(index, true);
    ScrollTo(itemHorNormalPositions[position]);
    return Step(index, "st_1-2", "st_2");
}

// The first argument is the item: wheel 0, table 1, pool 2, yoga 3, bike 4. Each transition starts
// from the pose the one before it ended in, so an item's methods are to be played in the order
// they stand here.
engine::Promise<void> Meta4CampScroll::ShowWheelEnable() { return Enable(0, 0); }
engine::Promise<void> Meta4CampScroll::ShowWheelAdded() { return Step(0, "st_2-3", "st_3"); }
engine::Promise<void> Meta4CampScroll::ShowWheelGoIn() { return Step(0, "st_3-4", "st_4"); }
// Leaving the wheel returns it to "st_3", the pose CampPose gives it from phase 3 on.
engine::Promise<void> Meta4CampScroll::ShowWheelGoOut() { return Step(0, "st_4-5", "st_3"); }
// The table stands beside the wheel: the scroll stays at the start.
engine::Promise<void> Meta4CampScroll::ShowTableEnable() { return Enable(1, 0); }
engine::Promise<void> Meta4CampScroll::ShowTableAdded() { return Step(1, "st_2-3", "st_3"); }
engine::Promise<void> Meta4CampScroll::ShowPoolEnable() { return Enable(2, 2); }
engine::Promise<void> Meta4CampScroll::ShowPool1Added() { return Step(2, "st_2-3", "st_3"); }
engine::Promise<void> Meta4CampScroll::ShowPool2Added() { return Step(2, "st_3-4", "st_4"); }
engine::Promise<void> Meta4CampScroll::ShowYogaEnable() { return Enable(3, 3); }
engine::Promise<void> Meta4CampScroll::ShowYogaAdded() { return Step(3, "st_2-3", "st_3"); }
engine::Promise<void> Meta4CampScroll::ShowYogaDo() { return Step(3, "st_3-4", "st_4"); }
engine::Promise<void> Meta4CampScroll::ShowBikeEnable() { return Enable(4, 4); }
engine::Promise<void> Meta4CampScroll::ShowBikeAdded() { return Step(4, "st_2-3", "st_3"); }
engine::Promise<void> Meta4CampScroll::ShowBikeSit() { return Step(4, "st_3-4", "st_4"); }

engine::Promise<void> Meta4CampScroll::ShowBikeRun()
{
    // Starts the loop directly, with no transition clip before it, unlike the steps above.
    if (SpineSkeletonGraphicAnimationController* bike = items[4].Get()) {
        return bike->Play("st_5", true);
    }
    return engine::Promise<void>::Resolved();
}

void Meta4CampScroll::OnDestroy()
{
    // The listeners point at this component, so they must go before it does.
    _listeners.Dispose();
    _scrollTween.Kill();
}
