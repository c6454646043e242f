/*
 * Runs one island pin, on the map or in an end window. On the map, Init binds an island, applies
 * its state and takes a first timer step; later OnTimer calls notice state changes and SetState
 * redraws marks, content, icon and turning ring. Clicks on a playable island go to the window. In
 * an end window, InitForEndWindow shows a fixed finished look that cannot be tapped. Icons and
 * tutor hands arrive asynchronously, so their callbacks hold handles and check that the pin is
 * still there.
 */
#include "UI/Screens/StoryMapWindow/StoryMapPipka.h"

#include "Game.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Notifications/UserMapAlarms.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryChapter.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float PIPKA_DISABLED_ALPHA = 0.5f;
constexpr int PIPKA_HAND_REPARENT_FRAMES = 15;
constexpr float PIPKA_END_ICON_DROP = 20.0f;
// Islands are drawn in one colour of their own.
constexpr std::string_view PIPKA_STAND_IN_KIND = "island";

void PipkaShow(const engine::Handle<engine::GameObject>& node, bool shown)
{
    WindowLayout::SetActive(node.Get(), shown);
}

void PipkaShow(const engine::Handle<engine::Text>& text, bool shown)
{
    WindowLayout::SetActive(text ? &text->GetGameObject() : nullptr, shown);
}

} // namespace

void StoryMapPipka::Attach(engine::GameObject& pin)
{
    auto& pipka = pin.AddComponent<StoryMapPipka>();
    pipka.btn = WindowLayout::BasicButtonAt(pin, pin.Name());
    pipka.rotatingThing = WindowLayout::Node(pin, "rotatingThing");
    pipka.contentContainer = WindowLayout::Node(pin, "contentContainer");
    pipka.contentCanvas = pipka.contentContainer ? pipka.contentContainer->GetComponent<engine::CanvasGroup>() : nullptr;
    pipka.iconContainer = WindowLayout::Node(pin, "iconContainer");
    pipka.greenButton = WindowLayout::Node(pin, "greenButton");
    pipka.alarm = WindowLayout::Node(pin, "alarm");
    pipka.textComingSoon = WindowLayout::TextAt(pin, "textComingSoon");
    pipka.textTimeLeft = WindowLayout::TextAt(pin, "textTimeLeft");
    pipka.lockIcon = WindowLayout::Node(pin, "lockIcon");
    pipka.tickIcon = WindowLayout::Node(pin, "tickIcon");
}

// The current island of a story not yet started always calls; the first
// island, where the player learns the map, only by its map alarm.
bool StoryMapPipka::NeedAlarmFor(const ::UserStoryIsland& island)
{
    const UserStory* story = island.UserStory;
    // The story's area id takes precedence; the island's own is used only when no story is linked.
    const int areaId = story != nullptr ? story->AreaId : island.AreaId;
    UserMapAlarms* alarms = Game::User != nullptr ? Game::User->UserMapAlarms.get() : nullptr;
    const bool mapAlarm = alarms != nullptr && alarms->NeedAlarm(areaId);
    if (island.IsCurrent() && story != nullptr && !story->StoryProgress.HasProgress()
        && island.AreaId != FIRST_STORY_AREA_ID) {
        return true;
    }
    // A map alarm counts only on an island that can be played, whereas the test above does not ask
    // for that.
    return mapAlarm && island.CanPlay();
}

void StoryMapPipka::Init(const std::shared_ptr<::UserStoryIsland>& island, StoryMapWindow* win)
{
    _island = island;
    Win = win;
    WindowLayout::SetText(textComingSoon, Game::Localize("coming_soon"));
    // Init can run again on the same pin, so the earlier subscription goes first; otherwise one
    // tap would be handled twice.
    _click.Dispose();
    if (BasicButton* pin = btn.Get()) {
        _click = pin->onClick().Subscribe([this](engine::Unit) { OnClick(); });
    }
    if (island != nullptr) {
        // Applied before the first timer step, which then normally finds nothing changed and only
        // fills in the time and the alarm.
        SetState(island->State());
    }
    CheckAlarm();
    OnTimer(true);
}

// The start value counts as applied: a coming-soon island keeps the template's look.
void StoryMapPipka::SetState(StoryIslandState state)
{
    const ::UserStoryIsland* island = UserStoryIsland();
    if (state == _currentState || island == nullptr) {
        return;
    }
    _currentState = state;
    PipkaShow(iconContainer, true);
    const bool canPlay = island->CanPlay();
    if (BasicButton* pin = btn.Get()) {
        pin->SetTouchable(canPlay);
    }
    // Each mark is set outright from the new state, so nothing is left over from whichever state
    // came before.
    PipkaShow(textComingSoon, false);
    PipkaShow(tickIcon, state == StoryIslandState::Passed);
    PipkaShow(lockIcon, state == StoryIslandState::Locked);
    PipkaShow(greenButton, !island->IsDisabled);
    PipkaShow(textTimeLeft, state == StoryIslandState::CompleteTimerTick);
    if (island->IsDisabled) {
        // The coming-soon text belongs to an island that is disabled on its own, or has no chapter
        // linked. When the whole chapter is disabled, the pin is only faded to half alpha and
        // carries no text of its own.
        if (island->UserStoryChapter == nullptr || !island->UserStoryChapter->IsDisabled()) {
            Utils::SetEnabled(contentContainer.Get(), false);
            PipkaShow(textComingSoon, true);
        }
        if (contentCanvas) {
            contentCanvas->SetAlpha(PIPKA_DISABLED_ALPHA);
        }
    } else {
        if (contentCanvas) {
            contentCanvas->SetAlpha(1);
        }
        Utils::SetEnabled(contentContainer.Get(), true);
        // Requested only for an enabled island; a later state change finds the icon in place or on
        // its way and asks for no other.
        AddIcon();
    }
    canPlay ? StartCircleAnim() : StopCircleAnim();
}

void StoryMapPipka::CheckAlarm()
{
    PipkaShow(alarm, NeedAlarm());
}

bool StoryMapPipka::NeedAlarm() const
{
    const ::UserStoryIsland* island = UserStoryIsland();
    return island != nullptr && NeedAlarmFor(*island);
}

bool StoryMapPipka::OnTimer(bool onInit)
{
    const ::UserStoryIsland* island = UserStoryIsland();
    if (disableTimer || island == nullptr) {
        return false;
    }
    const StoryIslandState state = island->State();
    // Without a story the time reads 0, which alone reports nothing, since running out also
    // requires leaving CompleteTimerTick.
    const std::int64_t timeLeft = island->UserStory != nullptr ? island->UserStory->Time.TimeLeftToEnd() : 0;
    WindowLayout::SetText(textTimeLeft, TextFormatting::GetCharNumericTime(timeLeft, true, 2));
    bool ranOut = false;
    if (state != _currentState) {
        // Only a pin leaving CompleteTimerTick with no time left has run out. At 0 a change to
        // Passed returns true once and stops the timer; the same change with 40 left just redraws
        // the pin.
        if (timeLeft == 0 && _currentState == StoryIslandState::CompleteTimerTick) {
            disableTimer = true;
            ranOut = true;
            // Init ignores the result of its first step, so the window is told directly then.
            if (onInit && Win) {
                Win->OnPipkaTimeOut();
            }
        }
        // Still drawn after the timer is stopped, because no later tick would show the final
        // state.
        SetState(state);
    }
    CheckAlarm();
    return ranOut;
}

void StoryMapPipka::InitForEndWindow(const std::shared_ptr<::UserStoryIsland>& island)
{
    _island = island;
    ShowFinished();
    // An icon already present or on its way is kept here, unlike in the overload that takes a
    // story.
    if (island != nullptr && island->UserStory != nullptr) {
        PlaceIcon(*island->UserStory, true);
    }
}

void StoryMapPipka::InitForEndWindow(const UserStory& story)
{
    _island.reset();
    if (engine::GameObject* icons = iconContainer.Get()) {
        engine::Transform& place = icons->GetTransform();
        const engine::Vector3 at = place.LocalPosition();
        // The drop is relative to the current place: a container at y 35 ends at 15. A second call
        // would lower it by another 20, so call this once per pin.
        place.SetLocalPosition({at.x, at.y - PIPKA_END_ICON_DROP, at.z});
    }
    ShowFinished();
    PlaceIcon(story, false);
}

// Sets the finished look directly, because SetState needs an island and would skip a state it
// already holds.
void StoryMapPipka::ShowFinished()
{
    PipkaShow(iconContainer, true);
    PipkaShow(alarm, false);
    if (BasicButton* pin = btn.Get()) {
        pin->SetTouchable(false);
    }
    PipkaShow(textComingSoon, false);
    PipkaShow(lockIcon, false);
    PipkaShow(tickIcon, true);
    PipkaShow(greenButton, true);
    PipkaShow(textTimeLeft, false);
    if (contentCanvas) {
        contentCanvas->SetAlpha(1);
    }
    Utils::SetEnabled(contentContainer.Get(), true);
    StopCircleAnim();
}

void StoryMapPipka::AddIcon()
{
    const ::UserStoryIsland* island = UserStoryIsland();
    if (island != nullptr && island->UserStory != nullptr) {
        PlaceIcon(*island->UserStory, true);
    }
}

// An icon on its way counts as placed, so two calls in one frame place one.
void StoryMapPipka::PlaceIcon(const UserStory& story, bool checkEmpty)
{
    engine::GameObject* icons = iconContainer.Get();
    if (icons == nullptr || (checkEmpty && (icons->ChildCount() > 0 || _iconPending))) {
        return;
    }
    // Raised before the request, so that a callback which runs at once can lower it for good.
    _iconPending = true;
    const engine::Handle<StoryMapPipka> self(this);
    // Copied, because the callbacks may run when the story passed by reference is no longer there.
    const std::string title = story.Title();
    story.GetPipkaIcon(icons).Done(
        [self, title](const engine::Handle<engine::GameObject>& icon) {
            if (self) {
                self->_iconPending = false;
                // A request that succeeds with an empty handle is treated like a failed one: the
                // tile takes the icon's place.
                if (!icon && self->iconContainer) {
                    PlaceStandIn(*self->iconContainer, title, title);
                }
            }
        },
        [self, title](const std::exception_ptr&) {
            if (self) {
                self->_iconPending = false;
                if (self->iconContainer) {
                    PlaceStandIn(*self->iconContainer, title, title);
                }
            }
        });
}

void StoryMapPipka::PlaceStandIn(engine::GameObject& icons, const std::string& title, const std::string& code)
{
    // Whatever is already in the container wins, so a late failure cannot lay a tile over an icon.
    if (icons.ChildCount() > 0) {
        return;
    }
    engine::GameObject& tile = engine::GameObject::Create("standIn", &icons);
    engine::RectTransform& rect = engine::RectTransform::Ensure(tile);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    auto& image = tile.AddComponent<engine::Image>();
    // The picture must not catch taps that are meant for the button.
    image.SetRaycastTarget(false);
    image.SetSprite(IconStandIn::SpriteOf(PIPKA_STAND_IN_KIND, title, code));
}

void StoryMapPipka::StartCircleAnim()
{
    // Two endless tweens would both write the same rotation, so the old one ends first.
    rotateTween.Kill();
    engine::GameObject* circle = rotatingThing.Get();
    if (circle == nullptr) {
        return;
    }
    // Starting from 0 makes each loop one full turn to -360, which looks the same as 0, so the
    // restart shows no jump; the linear ease keeps the speed even across it.
    circle->GetTransform().SetLocalRotation(0);
    const engine::Handle<engine::GameObject> target(circle);
    rotateTween = engine::Tween::To([target] { return target ? target->GetTransform().LocalRotation() : 0.0f; },
        [target](float degrees) {
            if (target) {
                target->GetTransform().SetLocalRotation(degrees);
            }
        },
        -360.0f, ROTATION_FULL_TIME)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1)
                      .SetLink(circle->LifeToken());
}

void StoryMapPipka::StopCircleAnim() { rotateTween.Kill(); }

void StoryMapPipka::OnClick()
{
    const ::UserStoryIsland* island = UserStoryIsland();
    // Asked again at the tap, as the island may have changed since SetState last set whether the
    // pin can be touched.
    if (island != nullptr && island->CanPlay() && Win) {
        Win->OnPipkaClick(*this);
    }
}

void StoryMapPipka::DrawTutorHand(float time, engine::GameObject* parent)
{
    KillTutorHand();
    const engine::Handle<StoryMapPipka> self(this);
    const engine::Handle<engine::GameObject> newParent(parent);
    TutorHand::CreateHandUI(&GetTransform(), 0).Done(
        [self, newParent](const engine::Handle<TutorHand>& hand) {
            if (!self || !hand) {
                return;
            }
            self->tutorHand = hand;
            // Over the page's mask once the page has settled.
            Utils::NextFrame(PIPKA_HAND_REPARENT_FRAMES).Done([self, hand, newParent] {
                // After the 15 frames the pin, the window, the hand or the parent may be gone, so
                // all are checked again. With a null parent the hand stays where it was created.
                if (self && self->Win && hand && newParent) {
                    hand->GetGameObject().SetParent(newParent.Get(), true);
                }
            });
        },
        [](const std::exception_ptr&) {});
    // The time runs from this call, not from the hand's arrival; -1 sets no limit.
    if (time != -1) {
        Utils::Wait(time).Done([self] {
            if (self) {
                self->KillTutorHand();
            }
        });
    }
}

void StoryMapPipka::KillTutorHand()
{
    if (TutorHand* hand = tutorHand.Get()) {
        hand->Close();
    }
    tutorHand = nullptr;
}

void StoryMapPipka::OnDestroy()
{
    // The hand may have moved to another parent by now and the click lambda holds a bare this, so
    // both are ended here rather than left to go with the pin's node.
    rotateTween.Kill();
    KillTutorHand();
    _click.Dispose();
}
