/*
 * Draws one event tile and keeps it in step with its story. SetData stores the story, draws the
 * tile, works out the state and runs a first timer step; later OnTimer calls recompute the state,
 * and UpdateFilter turns it into texts, colours and backgrounds. The icon arrives asynchronously
 * and passes through UpdateFilter once more. DisableTimer is the latch that ends the ticking, and
 * clicks go on to the window. Attach has to run before SetData, since it binds the nodes being
 * drawn.
 */
#include "UI/Screens/StoryMapWindow/StoryMapEventButton.h"

#include "Game.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/StoryMapWindow/StoryMapPipka.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Story/UserStory.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// The fake zoo event has no story to name its tile: where its art is missing
// the tile reads the zoo's name.
constexpr std::string_view FAKE_ICON_CODE = "zoo";
constexpr std::string_view FAKE_ICON_NAME_KEY = "stand_in_zoo";

void EventButtonShow(const engine::Handle<engine::Text>& text, bool shown)
{
    WindowLayout::SetActive(text ? &text->GetGameObject() : nullptr, shown);
}

void EventButtonColour(const engine::Handle<engine::Text>& text, engine::Color color)
{
    if (engine::Text* label = text.Get()) {
        label->SetColor(color);
    }
}

} // namespace

void StoryMapEventButton::Attach(engine::GameObject& root)
{
    auto& event = root.AddComponent<StoryMapEventButton>();
    event.textDesc = WindowLayout::TextAt(root, "textDesc");
    event.textTimeLeft = WindowLayout::TextAt(root, "textTimeLeft");
    event.backActive = WindowLayout::Node(root, "backActive");
    event.backInActive = WindowLayout::Node(root, "backInActive");
    event.alarm = WindowLayout::Node(root, "alarm");
    event.iconContainer = WindowLayout::Node(root, "iconContainer");
    event.canvasGroup = root.GetComponent<engine::CanvasGroup>();
    event.button = WindowLayout::BasicButtonAt(root, root.Name());
    if (BasicButton* basic = event.button.Get()) {
        // The lambda refers to the component directly, without a handle, so the subscription must
        // not outlive it; OnDestroy disposes of it.
        event._click = basic->onClick().Subscribe([&event](engine::Unit) { event.OnClick(); });
    }
}

void StoryMapEventButton::SetData(::UserStory* userStory, StoryMapWindow* win, bool isFake)
{
    _userStory = userStory;
    Win = win;
    _isFake = isFake;
    Draw();
    // Stored before the first timer step, so OnTimer normally finds the state unchanged and does
    // not apply the filter a second time.
    _curState = CalculateState();
    UpdateFilter();
    OnTimer(true);
}

void StoryMapEventButton::Draw()
{
    CheckAlarm();
    WindowLayout::SetText(textDesc, _isFake ? std::string() : Game::Localize("left_short"));
    if (_isFake) {
        WindowLayout::SetText(textTimeLeft, {});
    }
    DrawIcon();
}

// The first match wins: a missing level outranks even a running event. For an event that is not
// available, TimeLeftToComingSoon decides: 1 or more gives ComingSoon, 0 gives Inactive.
StoryMapEventState StoryMapEventButton::CalculateState() const
{
    if (_isFake || _userStory == nullptr) {
        return StoryMapEventState::Inactive;
    }
    const UserStoryTime& time = _userStory->Time;
    if (!time.HaveLevel()) {
        return StoryMapEventState::LowLevel;
    }
    if (time.IsAvailable()) {
        return StoryMapEventState::Active;
    }
    return time.TimeLeftToComingSoon() < 1 ? StoryMapEventState::Inactive : StoryMapEventState::ComingSoon;
}

// Applies a state without asking the story; while the timer runs, the next OnTimer replaces it if
// CalculateState disagrees.
void StoryMapEventButton::SetState(StoryMapEventState state)
{
    _curState = state;
    UpdateFilter();
}

void StoryMapEventButton::UpdateFilter()
{
    if (!button || !iconContainer) {
        return;
    }
    // A fake tile stops here, so its description stays empty as Draw left it and its colours and
    // backgrounds are not touched.
    if (_isFake) {
        Utils::SetEnabled(&GetGameObject(), false);
        return;
    }
    // The common look is restored first and the cases below only take away from it, so leaving
    // ComingSoon or LowLevel needs no undo step.
    Utils::SetEnabled(iconContainer.Get(), true);
    EventButtonShow(textTimeLeft, true);
    // With the time hidden the description gets its room: it moves from y -98 to -112 and grows
    // from 35 to 70 in height.
    float y = DESC_Y;
    float height = DESC_HEIGHT;
    switch (_curState) {
    case StoryMapEventState::ComingSoon:
        EventButtonShow(textTimeLeft, false);
        WindowLayout::SetText(textDesc, Game::Localize("coming_soon"));
        Utils::SetEnabled(iconContainer.Get(), false);
        y = DESC_Y_ALONE;
        height = DESC_HEIGHT_ALONE;
        break;
    case StoryMapEventState::LowLevel:
        // From here on OnTimer returns at its first check, so a tick no longer changes this state
        // or the texts.
        DisableTimer = true;
        EventButtonShow(textTimeLeft, false);
        Utils::SetEnabled(iconContainer.Get(), false);
        WindowLayout::SetText(textDesc,
            Game::Localize("need_level_desc", {std::to_string(_userStory != nullptr ? _userStory->Time.InitLevel : 0)}));
        CheckAlarm();
        y = DESC_Y_ALONE;
        height = DESC_HEIGHT_ALONE;
        break;
    case StoryMapEventState::Active:
        WindowLayout::SetText(textDesc, Game::Localize("left_short"));
        break;
    case StoryMapEventState::Inactive:
        WindowLayout::SetText(textDesc, Game::Localize("start_from"));
        break;
    }
    const bool active = _curState == StoryMapEventState::Active;
    EventButtonColour(textDesc, active ? materialPresetActive : materialPresetInActive);
    EventButtonColour(textTimeLeft, active ? materialPresetActive : materialPresetInActive);
    PlaceDesc(y, height);
    WindowLayout::SetActive(backActive.Get(), active);
    WindowLayout::SetActive(backInActive.Get(), !active);
}

// Only y and height change; x and width are read back from the layout.
void StoryMapEventButton::PlaceDesc(float y, float height)
{
    if (engine::Text* desc = textDesc.Get()) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(desc->GetGameObject());
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
        rect.SetSizeDelta({rect.SizeDelta().x, height});
    }
}

bool StoryMapEventButton::OnTimer(bool onInit)
{
    if (_isFake || DisableTimer || _userStory == nullptr) {
        return false;
    }
    // The state is refreshed before the time is read because it picks the clock: Active counts to
    // the end, the other states to the start. When an event begins between two ticks, the same
    // call switches the state and already shows the time to its end.
    const StoryMapEventState state = CalculateState();
    if (state != _curState) {
        SetState(state);
    }
    const UserStoryTime& time = _userStory->Time;
    const std::int64_t timeLeft = _curState == StoryMapEventState::Active ? time.TimeLeftToEnd() : time.TimeLeftToStart();
    WindowLayout::SetText(textTimeLeft, TextFormatting::GetCharNumericTime(timeLeft, true, 2));
    CheckAlarm();
    if (timeLeft != 0) {
        return false;
    }
    // Latched before the window is told, so a tick that comes back through OnEventTimeOut returns
    // false instead of reporting again.
    DisableTimer = true;
    // SetData drops the result of its first step, so the window is told directly then; on later
    // ticks the returned true carries the news.
    if (onInit && Win) {
        Win->OnEventTimeOut();
    }
    return true;
}

void StoryMapEventButton::CheckAlarm()
{
    WindowLayout::SetActive(alarm.Get(), NeedAlarm());
}

bool StoryMapEventButton::NeedAlarm() const
{
    return _userStory != nullptr && !_userStory->Viewed && _userStory->StoryProgress.NeedInit();
}

void StoryMapEventButton::DrawIcon()
{
    engine::GameObject* icons = iconContainer.Get();
    // An icon already in the container is kept, so drawing again does not load another.
    if (icons == nullptr || icons->ChildCount() > 0) {
        return;
    }
    const engine::Handle<StoryMapEventButton> self(this);
    // Without art the event's tile stands in, so that the button never shows a blank box.
    std::string title = _userStory != nullptr ? _userStory->Title() : std::string();
    if (_isFake) {
        title = Game::Localize(FAKE_ICON_NAME_KEY);
    }
    const std::string code = _isFake ? std::string(FAKE_ICON_CODE) : title;
    // One callback serves success and failure for both kinds of tile. It keeps copies of the texts
    // and a handle, because the icon may arrive after the button is gone. It ends in UpdateFilter
    // so that the newly placed child takes on the look of the current state.
    auto placed = [self, title, code](bool hasIcon) {
        if (!self) {
            return;
        }
        if (!hasIcon && self->iconContainer) {
            StoryMapPipka::PlaceStandIn(*self->iconContainer, title, code);
        }
        self->UpdateFilter();
    };
    // The fake request hands over no icon, so its success alone counts as having one; a real
    // request may succeed with an empty handle, which counts as missing.
    if (_isFake) {
        ::UserStory::GetFakePipkaIcon(icons).Done([placed] { placed(true); }, [placed](const std::exception_ptr&) { placed(false); });
    } else if (_userStory != nullptr) {
        _userStory->GetPipkaIcon(icons).Done(
            [placed](const engine::Handle<engine::GameObject>& icon) { placed(static_cast<bool>(icon)); },
            [placed](const std::exception_ptr&) { placed(false); });
    }
}

void StoryMapEventButton::OnClick()
{
    if (!Win) {
        return;
    }
    if (_isFake) {
        Win->OnFakeClick();
    } else if (_userStory != nullptr) {
        Win->OnEventClick(*_userStory);
    }
}

void StoryMapEventButton::SetViewed()
{
    // Nothing is redrawn here; the mark is worked out again at the next CheckAlarm, such as the
    // one in OnTimer.
    if (_userStory != nullptr) {
        _userStory->SetViewed();
    }
}

// Has to come before AnimShow, which fades from the alpha it finds up to 1; without this step an
// opaque tile would show no fade.
void StoryMapEventButton::BeforeShow()
{
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0);
    }
}

void StoryMapEventButton::AnimShow()
{
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!button || group == nullptr) {
        return;
    }
    engine::Transform& transform = GetTransform();
    // Read before the scale is zeroed, since it is the value the tween grows back to.
    const engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({0, 0, 0});
    const engine::Handle<engine::Transform> target(&transform);
    const engine::Handle<engine::CanvasGroup> fade(group);
    _show.Kill();
    // Both tweens start together: the fade is done after 0.2 s, while the scale runs for 0.5 s and
    // overshoots a little before it settles.
    _show = engine::Sequence::Create()
                .Append(engine::Tween::To([target] { return target ? target->LocalScale() : engine::Vector3{}; },
                    [target](engine::Vector3 value) {
                        if (target) {
                            target->SetLocalScale(value);
                        }
                    },
                    scale, SHOW_SCALE_TIME)
                        .SetEase(engine::Ease::OutBack))
                .Join(engine::Tween::To([fade] { return fade ? fade->Alpha() : 1.0f; },
                    [fade](float alpha) {
                        if (fade) {
                            fade->SetAlpha(alpha);
                        }
                    },
                    1.0f, SHOW_FADE_TIME));
    _show.SetLink(GetGameObject().LifeToken());
}

void StoryMapEventButton::DrawTutorHand(float time)
{
    KillTutorHand();
    const engine::Handle<StoryMapEventButton> self(this);
    TutorHand::CreateHandUI(&GetTransform(), 0).Done(
        [self](const engine::Handle<::TutorHand>& hand) {
            if (self) {
                self->_tutorHand = hand;
            }
        },
        [](const std::exception_ptr&) {});
    // The wait counts from this call, not from the moment the hand appears.
    if (time != -1) {
        Utils::Wait(time).Done([self] {
            if (self) {
                self->KillTutorHand();
            }
        });
    }
}

void StoryMapEventButton::KillTutorHand()
{
    if (::TutorHand* hand = _tutorHand.Get()) {
        hand->Close();
    }
    // Cleared whether or not a hand was there, so callers need not check first.
    _tutorHand = nullptr;
}

bool StoryMapEventButton::Enabled() const { return button && button->ButtonEnabled(); }

void StoryMapEventButton::SetEnabled(bool value)
{
    if (BasicButton* basic = button.Get()) {
        basic->SetButtonEnabled(value);
    }
}

bool StoryMapEventButton::Touchable() const { return button && button->Touchable(); }

void StoryMapEventButton::SetTouchable(bool value)
{
    if (BasicButton* basic = button.Get()) {
        basic->SetTouchable(value);
    }
}

void StoryMapEventButton::OnDestroy()
{
    _show.Kill();
    KillTutorHand();
    _click.Dispose();
}
