/*
 * Runs the marathon screen: a row of days, a row of chests and a slider showing progress towards
 * the chests. OnAwake collects the views once, and Init, SetSlider and SetDays bind them to the
 * record, reusing the same views when a week changes. A tap on a view comes back as GetRewardDay
 * or GetRewardChest, which takes the reward, shows it and then plays the follow-up animations
 * under a lock. Those chains hold handles to the window, since it can close while they wait.
 * BeforeClose collects whatever was left untaken.
 */
#include "UI/Screens/Marathon2/Marathon2Window.h"

#include "Core/Ads/CustomAdReward.h"
#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/ItemCountExtension.h"
#include "UI/Screens/Marathon2/Marathon2ChestView.h"
#include "UI/Screens/Marathon2/Marathon2DayView.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowBackClicker.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Marathon2/UserMarathon2.h"
#include "User/Marathon2/UserMarathon2Day.h"
#include "User/Marathon2/UserMarathon2Week.h"
#include "Utils/PromiseUtils/EveryThenPromise.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The countdown is rewritten twice a second.
constexpr float TIMER_TEXT_PERIOD = 0.5f;

// Clearing after the kill keeps the list down to the tweens of the latest fade.
void KillMarathonFades(std::vector<engine::Tween>& fades)
{
    for (engine::Tween& fade : fades) {
        fade.Kill();
    }
    fades.clear();
}
constexpr float AFTER_REWARD_DELAY = 0.5f;
// Used both as the length of a fade and as the wait after it, so a track is rebuilt when its
// fade-out has run its time. Changing one use alone would swap the contents while still visible.
constexpr float TRACK_CHANGE_DURATION = 0.9f;
constexpr int TIMER_GROUPS = 2;

engine::GameObject* MarathonWindowNode(engine::GameObject& root, const char* name)
{
    auto* rect = Utils::GetChildComponentByName<engine::RectTransform>(root, name);
    return rect != nullptr ? &rect->GetGameObject() : nullptr;
}

// The lock and unlock use the same key and do nothing without a locker.
void LockMarathonWindow()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(Marathon2Window::LOCK);
    }
}

void UnlockMarathonWindow()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(Marathon2Window::LOCK);
    }
}

// The step of an animation chain that stops it once the window is gone.
EveryThenPromise WhileMarathonWindowLives(const engine::Handle<Marathon2Window>& window)
{
    // A rejection skips the steps that follow, which is why the steps of these chains use self
    // without testing it.
    return EveryThenPromise([window] {
        return window ? engine::Promise<void>::Resolved()
                      : engine::Promise<void>::Rejected(
                          std::make_exception_ptr(std::runtime_error("the marathon window is gone")));
    });
}

engine::Tween FadeMarathonGroup(engine::CanvasGroup& group, float alpha)
{
    engine::Handle<engine::CanvasGroup> target(&group);
    // The tween starts from the alpha the group has now, so a fade that replaces an unfinished one
    // goes on from there without a jump.
    return engine::Tween::To([target] { return target ? target->Alpha() : 0.0f; },
        [target](float value) {
            if (target) {
                target->SetAlpha(value);
            }
        },
        alpha, TRACK_CHANGE_DURATION)
        .SetLink(group.LifeToken());
}

// Places beyond the track's days are hidden; the rest show the days in the record's order.
template <typename View, typename Bind>
void LayOutMarathonTrack(std::vector<engine::Handle<View>>& places, const UserMarathon2Week* week, Bind bind)
{
    // Counts the places used up, including one whose handle is empty, so a day bound for such a
    // place is not moved to the next. With seven places and five days, places 0 to 4 are bound and
    // 5 and 6 are hidden.
    std::size_t used = 0;
    if (week != nullptr) {
        for (const auto& [number, day] : week->Days) {
            // Days beyond the last place are not shown.
            if (used == places.size()) {
                break;
            }
            if (View* place = places[used++].Get()) {
                // A place hidden by a shorter week must be turned on again before it is bound.
                place->GetGameObject().SetActive(true);
                bind(*place, day);
            }
        }
    }
    for (std::size_t i = used; i < places.size(); ++i) {
        if (places[i]) {
            places[i]->GetGameObject().SetActive(false);
        }
    }
}

} // namespace

Marathon2Window* Marathon2Window::Of(std::shared_ptr<UserMarathon2> marathon)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(marathon)) : nullptr;
}

Marathon2Window* Marathon2Window::Of(WindowsController& windows, std::shared_ptr<UserMarathon2> marathon)
{
    // No window opens without a record, so Init and the methods it calls can use Marathon
    // untested.
    if (marathon == nullptr) {
        return nullptr;
    }
    // The callback holds the local pointer by reference and moves it out, so it is good for one
    // run during this call.
    return windows.ScreenChange<Marathon2Window>(
        false, [&marathon](Marathon2Window& window) { window.Init(std::move(marathon)); }, true);
}

// The chest places are the children of "chests", the day places those of "days", in order.
void Marathon2Window::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _titleText = Utils::GetChildComponentByName<engine::Text>(root, "titleText");
    _tapToContinueText = Utils::GetChildComponentByName<engine::Text>(root, "tapToContinueText");
    _timerText = Utils::GetChildComponentByName<engine::Text>(root, "timerText");
    _daysCount = Utils::GetChildComponentByName<engine::Text>(root, "daysCount");
    _daysText = Utils::GetChildComponentByName<engine::Text>(root, "daysText");
    if (engine::GameObject* slider = MarathonWindowNode(root, "chestSlider")) {
        _chestSlider = &slider->AddComponent<engine::Slider>();
        // The slider just displays progress; the player cannot drag it.
        _chestSlider->SetInteractable(false);
        _chestSlider->SetFillRect(Utils::GetChildComponentByName<engine::RectTransform>(*slider, "fill"));
    }
    if (engine::GameObject* chests = MarathonWindowNode(root, "chests")) {
        // The order of the children fixes which day each place gets. The list is built once here,
        // so later changes to the node order do not affect it.
        for (engine::GameObject* child : chests->Children()) {
            auto& chest = child->AddComponent<Marathon2ChestView>();
            chest.Bind();
            _chests.emplace_back(&chest);
        }
    }
    if (engine::GameObject* days = MarathonWindowNode(root, "days")) {
        for (engine::GameObject* child : days->Children()) {
            auto& day = child->AddComponent<Marathon2DayView>();
            day.Bind();
            _daysView.emplace_back(&day);
        }
    }
    // A tap beside the tracks closes the window, as the back key does.
    for (const char* closer : {"UIBlock", "back"}) {
        if (engine::GameObject* node = MarathonWindowNode(root, closer)) {
            node->AddComponent<WindowBackClicker>();
        }
    }
}

void Marathon2Window::Init(std::shared_ptr<UserMarathon2> marathon)
{
    Marathon = std::move(marathon);
    if (_titleText) {
        _titleText->SetText(Game::Localize("marathon2_title"));
    }
    if (_tapToContinueText) {
        _tapToContinueText->SetText(Game::Localize("tap_to_close"));
    }
    UpdateCurrentDay();
    if (_daysText) {
        _daysText->SetText(Game::Localize("day_one"));
    }
    // Drops the interval of an earlier Init, so two of them do not run side by side. The direct
    // call after it fills the text without waiting for the first period.
    _timer.Clear();
    UpdateTimerText();
    // The callback uses this directly, so the interval must not outlive the window; OnDestroy
    // disposes it.
    _timer.Add(engine::FrameStreams::Interval(TIMER_TEXT_PERIOD, [this] { UpdateTimerText(); }));
    SetSlider();
    SetDays();
}

void Marathon2Window::UpdateCurrentDay()
{
    if (_daysCount) {
        _daysCount->SetText(std::to_string(Marathon->CurDayMinOne()));
    }
}

void Marathon2Window::UpdateTimerText()
{
    if (_timerText && Marathon) {
        const std::int64_t left = Marathon->NextDayTimeToShowLeft();
        _timerText->SetText(
            Game::Localize("next_reward_in", {TextFormatting::GetCharNumericTime(left, true, TIMER_GROUPS)}));
    }
}

void Marathon2Window::SetSlider()
{
    _currentPresentWeek = Marathon->GetCurrentPresentWeek();
    // Without a week the error is logged and the slider and chests stay as they were, unlike the
    // day track, which is hidden.
    if (!_currentPresentWeek) {
        engine::Log::Write(engine::LogLevel::Error,
            "[Marathon2Window] _currentPresentWeek for day " + std::to_string(Marathon->CurDay) + " == null");
        return;
    }
    if (_chestSlider) {
        _chestSlider->SetValue(0);
        // Both ends of the range are those of the new week before the current day goes in as the
        // value.
        _chestSlider->SetMinValue(static_cast<float>(_currentPresentWeek->StartDay));
        _chestSlider->SetMaxValue(static_cast<float>(_currentPresentWeek->LastDay));
        _chestSlider->SetValue(static_cast<float>(Marathon->CurDayMinOne()));
    }
    LayOutMarathonTrack(_chests, _currentPresentWeek.get(),
        [this](Marathon2ChestView& place, const std::shared_ptr<UserMarathon2Day>& chest) {
            engine::Handle<Marathon2ChestView> handle(&place);
            // The action keeps the day alive through its shared pointer but holds the view by
            // handle, so it does nothing once the view is gone.
            place.Init(*this, chest, [this, handle, chest] {
                if (handle) {
                    GetRewardChest(*handle, chest);
                }
            });
        });
}

// Without the current week from the server there is nothing to take on the week track, so it is hidden.
void Marathon2Window::SetDays()
{
    // Kept so that CheckDaysWeekEnd can tell later whether the record has moved on to another
    // week.
    _currentWeek = Marathon->GetCurrentWeek();
    LayOutMarathonTrack(_daysView, _currentWeek.get(),
        [this](Marathon2DayView& place, const std::shared_ptr<UserMarathon2Day>& day) {
            engine::Handle<Marathon2DayView> handle(&place);
            place.Init(*this, day, [this, handle, day] {
                if (handle) {
                    GetRewardDay(*handle, day);
                }
            });
        });
}

void Marathon2Window::GetRewardChest(Marathon2ChestView& chestView, const std::shared_ptr<UserMarathon2Day>& chest)
{
    std::optional<std::vector<ItemCount>> items;
    // On false nothing is locked or played. The list is read further down on the strength of this
    // true result.
    if (!chest->GetReward(items)) {
        return;
    }
    // Held while the chest opens and released before the reward window is shown.
    LockMarathonWindow();
    engine::Handle<Marathon2Window> self(this);
    chestView.OpenAnim()
        .Then([self, items] {
            UnlockMarathonWindow();
            return self ? self->ShowReward(*items) : engine::Promise<bool>::Resolved(false);
        })
        .Then([self](bool) { return self ? self->CheckPresentsEnd() : engine::Promise<void>::Resolved(); })
        .Finally(UnlockMarathonWindow)
        .Catch([](const std::exception_ptr&) {})
        .Done();
}

void Marathon2Window::GetRewardDay(Marathon2DayView& dayView, const std::shared_ptr<UserMarathon2Day>& day)
{
    std::optional<std::vector<ItemCount>> items;
    if (!day->GetReward(items)) {
        return;
    }
    // The day turns to its taken look at once, before the reward window appears. SetByStatus needs
    // the status that SetStatus has just reread.
    dayView.SetStatus();
    dayView.SetByStatus();
    engine::Handle<Marathon2Window> self(this);
    ShowReward(*items).Done([self](bool) {
        // The chain starts after the reward window's promise resolves. The slider arrives first,
        // then the day number and the chests follow, and the week change comes last because it
        // rebinds the day views.
        EveryThenPromise chain = WhileMarathonWindowLives(self);
        chain.Then([] {
            LockMarathonWindow();
            return engine::Waits::Seconds(AFTER_REWARD_DELAY);
        });
        chain.Then([self] { return self->AnimSlider(); });
        chain.Then([self] { self->UpdateCurrentDay(); });
        chain.Then([self] { self->AnimChests(); });
        chain.Then([self] { return self->CheckDaysWeekEnd(); });
        // A window that closes midway rejects the chain, and this is where the lock is released
        // and that rejection swallowed.
        chain.Base().Finally(UnlockMarathonWindow).Catch([](const std::exception_ptr&) {}).Done();
    });
}

engine::Promise<void> Marathon2Window::AnimSlider()
{
    const auto target = static_cast<float>(Marathon->CurDayMinOne());
    // A slider already on the target resolves at once, so the chain does not wait for a move that
    // would not be seen. The epsilon absorbs float rounding.
    if (!_chestSlider || std::abs(_chestSlider->Value() - target) <= std::numeric_limits<float>::epsilon()) {
        return engine::Promise<void>::Resolved();
    }
    MoveSlider(target, SLIDER_DURATION);
    // The wait follows the clock and not the tween, so the chain goes on even if another move
    // kills this one.
    return engine::Waits::Seconds(SLIDER_DURATION);
}

void Marathon2Window::AnimChests()
{
    for (const engine::Handle<Marathon2ChestView>& chest : _chests) {
        // Just chests still marked Closed are changed, so an opened one keeps its animation. With
        // CurDay at 7, a closed chest of day 7 becomes openable and one of day 14 stays closed.
        if (chest && chest->ChestData() && chest->Status() == ChestStatus::Closed
            && Marathon->CurDay >= chest->ChestData()->CurrentDay()) {
            chest->SetCanOpen();
        }
    }
}

engine::Promise<void> Marathon2Window::CheckDaysWeekEnd()
{
    std::shared_ptr<UserMarathon2Week> week = Marathon->GetCurrentWeek();
    // The weeks are compared by pointer: the same object means the track is still valid, and a
    // different or null one starts the change.
    if (week == _currentWeek) {
        return engine::Promise<void>::Resolved();
    }
    _currentWeek = std::move(week);
    FadeDays(0);
    engine::Handle<Marathon2Window> self(this);
    EveryThenPromise chain = WhileMarathonWindowLives(self);
    chain.Then([] { return engine::Waits::Seconds(TRACK_CHANGE_DURATION); });
    // The new days are bound while the track is faded out, then fade in. With the two waits of 0.9
    // seconds the whole change takes about 1.8 seconds.
    chain.Then([self] {
        self->SetDays();
        self->FadeDays(1);
    });
    chain.Then([] { return engine::Waits::Seconds(TRACK_CHANGE_DURATION); });
    return chain.Base();
}

engine::Promise<void> Marathon2Window::CheckPresentsEnd()
{
    bool anyShown = false;
    for (const engine::Handle<Marathon2ChestView>& chest : _chests) {
        // Hidden places are skipped, since they may still hold a day from an earlier, longer set
        // that would distort the result.
        if (!chest || !chest->GetGameObject().ActiveSelf() || !chest->ChestData()) {
            continue;
        }
        // One shown chest not yet taken is enough to keep the set: with two of three taken,
        // nothing changes.
        if (!chest->ChestData()->Ended) {
            return engine::Promise<void>::Resolved();
        }
        anyShown = true;
    }
    // With no chest shown there is no finished set to replace.
    if (!anyShown) {
        return engine::Promise<void>::Resolved();
    }
    // The slider runs back to its start while the chests fade out, so SetSlider can give it a new
    // range out of the empty position.
    if (_chestSlider) {
        MoveSlider(_chestSlider->MinValue(), TRACK_CHANGE_DURATION);
    }
    FadeChests(0);
    engine::Handle<Marathon2Window> self(this);
    EveryThenPromise chain = WhileMarathonWindowLives(self);
    chain.Then([] { return engine::Waits::Seconds(TRACK_CHANGE_DURATION); });
    chain.Then([self] {
        self->SetSlider();
        self->FadeChests(1);
    });
    chain.Then([] { return engine::Waits::Seconds(TRACK_CHANGE_DURATION); });
    return chain.Base();
}

// One slider tween at a time, tied to the slider's life.
void Marathon2Window::MoveSlider(float value, float duration)
{
    // Two tweens at once would both write the slider's value. The callers test the slider first,
    // because its life token is read below without a check.
    _sliderAnim.Kill();
    engine::Handle<engine::Slider> slider = _chestSlider;
    _sliderAnim = engine::Tween::To([slider] { return slider ? slider->Value() : 0.0f; },
        [slider](float current) {
            if (slider) {
                slider->SetValue(current);
            }
        },
        value, duration)
                      .SetLink(_chestSlider->LifeToken());
}

void Marathon2Window::FadeDays(float alpha)
{
    // An unfinished fade is stopped first, or it would write to the same alpha as the new one.
    KillMarathonFades(_dayFades);
    for (const engine::Handle<Marathon2DayView>& day : _daysView) {
        if (day && day->DayCanvas() != nullptr) {
            _dayFades.push_back(FadeMarathonGroup(*day->DayCanvas(), alpha));
        }
    }
}

void Marathon2Window::FadeChests(float alpha)
{
    KillMarathonFades(_chestFades);
    for (const engine::Handle<Marathon2ChestView>& chest : _chests) {
        if (chest && chest->ChestCanvas() != nullptr) {
            _chestFades.push_back(FadeMarathonGroup(*chest->ChestCanvas(), alpha));
        }
    }
}

// Whatever closes the window, everything still takeable goes to the player in one merged reward window.
void Marathon2Window::BeforeClose()
{
    AbstractWindow::BeforeClose();
    for (const engine::Handle<Marathon2DayView>& day : _daysView) {
        if (day) {
            day->TurnOffShinwAnim();
        }
    }
    // A window closed before Init has no record, and so nothing to collect.
    if (!Marathon) {
        return;
    }
    std::vector<ItemCount> merged;
    auto take = [&merged](const std::vector<std::shared_ptr<UserMarathon2Day>>& days) {
        for (const std::shared_ptr<UserMarathon2Day>& day : days) {
            std::optional<std::vector<ItemCount>> shown;
            // Days that refuse their reward are left out, and the list is read just after a true
            // result.
            if (day->GetReward(shown)) {
                ItemCountExtension::MergeItemCounts(merged, *shown);
            }
        }
    };
    // Both tracks feed the same list, so the player gets one reward window and not one per track.
    take(Marathon->GetCanGetRewardWeekDays());
    take(Marathon->GetCanGetRewardPresentDays());
    if (!merged.empty()) {
        // Nothing here waits for the result or uses the window afterwards, so closing goes on
        // while the rewards are shown.
        ShowReward(std::move(merged)).Done();
    }
}

engine::Promise<bool> Marathon2Window::ShowReward(std::vector<ItemCount> items)
{
    // The window's own controller comes first, with the game's as the fallback when that handle is
    // empty.
    WindowsController* windows = Controller ? Controller.Get() : Game::Windows();
    if (windows == nullptr) {
        // With nowhere to open a reward window, the items are dropped directly and the promise is
        // already resolved, so the chains waiting on it still go on.
        YouGotItemsNewWindow::DropItems(YouGotItemsNewWindow::TYPE_GOT, items);
        return engine::Promise<bool>::Resolved(false);
    }
    return YouGotItemsNewWindow::Of(*windows, std::move(items), YouGotItemsNewWindow::TYPE_GOT, nullptr, nullptr,
        CustomAdReward::Of(-1), true, true, false);
}

void Marathon2Window::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundMarathonOpen();
    }
}

void Marathon2Window::PlaySoundShowItem()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundMarathonItemStartShow();
    }
}

void Marathon2Window::OnDestroy()
{
    // The timer callback holds this without a check, so it must stop here. The tweens are stopped
    // too, before the base class finishes its own teardown.
    _timer.Dispose();
    _sliderAnim.Kill();
    KillMarathonFades(_dayFades);
    KillMarathonFades(_chestFades);
    AbstractWindow::OnDestroy();
}
