/*
 * Runs the screen of an offer made of weeks and days: a tab per week, a pot per day and a panel
 * for the selected day. OnAwake collects the nodes; Init then fills them, opens the current week
 * and subscribes to user updates, clicks and a periodic tick. Choosing a tab sets _curWeek and
 * choosing a pot sets _curSockItem, and the redraw methods work from these two. Taking a reward
 * suspends redraws and dialogs through flags until the claim is answered. Async steps hold a
 * handle to the window and look it up again, because it may be gone by then.
 */
#include "UI/Screens/Offers/OfferFlowersWindow.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/FastSearch/TaskFastSearchController.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersBookmark.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersDialogController.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersHelpWindow.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersNeedEntityWindow.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersPot.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersRightContainer.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersTimerPanel.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersWeekRewardWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/MapStore/UserMapStore.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/Flowers/UserOfferFlowersDay.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <deque>
#include <string>

namespace {

constexpr float TAKE_PULSE_SCALE = 0.9f;
constexpr float TAKE_PULSE_HALF = 0.5f;

// The component of that type on the named node, added when it has none.
template <class T>
engine::Handle<T> ViewAt(engine::GameObject& root, const std::string& name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return {};
    }
    T* view = node->GetComponent<T>();
    return engine::Handle<T>(view != nullptr ? view : &node->AddComponent<T>());
}

// Collects views named prefix0, prefix1 and so on, and stops at the first missing number: with
// Pot0, Pot1 and Pot3 only two are found. A view's place in the vector therefore equals the number
// in its name, which the week and day lookups rely on.
template <class T>
std::vector<engine::Handle<T>> ViewsAt(engine::GameObject& root, const std::string& prefix)
{
    std::vector<engine::Handle<T>> views;
    for (int index = 0;; ++index) {
        engine::Handle<T> view = ViewAt<T>(root, prefix + std::to_string(index));
        if (!view) {
            return views;
        }
        views.push_back(view);
    }
}

// Scales the button from 0.9 to 1 and back, endlessly, while it lives.
engine::Sequence Pulse(engine::GameObject& button)
{
    engine::Transform* transform = &button.GetTransform();
    const auto scaleTo = [transform](float scale) {
        return engine::Tween::To([transform] { return transform->LocalScale(); },
            [transform](engine::Vector3 value) { transform->SetLocalScale(value); }, engine::Vector3{scale, scale, 1},
            TAKE_PULSE_HALF);
    };
    // The pulse starts at the scale each loop ends on, so the repeat has no jump. One loop is two
    // halves of 0.5, growing and then shrinking.
    transform->SetLocalScale({TAKE_PULSE_SCALE, TAKE_PULSE_SCALE, 1});
    engine::Sequence pulse = engine::Sequence::Create();
    pulse.Append(scaleTo(1)).Append(scaleTo(TAKE_PULSE_SCALE));
    return pulse.SetLoops(-1).SetLink(button.LifeToken());
}

void PlaySound(void (SoundManager::*play)())
{
    if (SoundManager* sound = Game::Sound.Get()) {
        (sound->*play)();
    }
}

void SetShown(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

// The time until the week starts; once it has come, the building the week still waits for.
std::string WeekStartText(const UserOfferFlowersWeek& week)
{
    const std::int64_t left = week.StartTimeLeft();
    if (left <= 0 && !week.IsNeedEntityBuilded()) {
        return Utils::Localize("offer_fw_week_need_building", {week.NeedBuildEntity->Name()});
    }
    return TextFormatting::GetCharNumericTime(left, true, 2, false, false);
}

} // namespace

OfferFlowersWindow* OfferFlowersWindow::Of(std::shared_ptr<UserOfferFlowers> userOffer, bool queue)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(userOffer), queue) : nullptr;
}

OfferFlowersWindow* OfferFlowersWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferFlowers> userOffer, bool queue)
{
    return windows.ScreenChange<OfferFlowersWindow>(
        queue, [&userOffer](OfferFlowersWindow& made) { made.Init(userOffer); }, true);
}

OfferFlowersWindow::OfferFlowersWindow() = default;

// Close releases the same two things; doing it here as well covers a window destroyed without
// going through Close.
OfferFlowersWindow::~OfferFlowersWindow()
{
    _subscriptions.Dispose();
    _takeBtnTween.Kill();
}

// Init reads the handles filled here, so this has to run before it. Parts absent from the layout
// stay empty and are skipped wherever they are used.
void OfferFlowersWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    BtnClose = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "btnClose"));
    BtnHelp = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "BtnHelp"));
    Title = WindowLayout::TextAt(root, "Title");
    TimeLeft = WindowLayout::TextAt(root, "TimeLeft");
    TimerPanel = ViewAt<OfferFlowersTimerPanel>(root, "TimerPanel");
    RightContainer = ViewAt<OfferFlowersRightContainer>(root, "RightContainer");
    BtnGet = engine::Handle<ButtonText>(WindowLayout::ButtonAt(root, "BtnGet"));
    BtnGo = engine::Handle<ButtonText>(WindowLayout::ButtonAt(root, "BtnGo"));
    Bookmarks = ViewsAt<OfferFlowersBookmark>(root, "Bookmark");
    Pots = ViewsAt<OfferFlowersPot>(root, "Pot");
    Rewards.clear();
    // Numbered like the views above, so Reward0 belongs to week 1; a gap in the numbers ends the
    // list.
    for (int index = 0;; ++index) {
        engine::GameObject* picture = WindowLayout::Node(root, "Reward" + std::to_string(index));
        if (picture == nullptr) {
            break;
        }
        Rewards.emplace_back(picture);
    }
    WindowLayout::AddCloser(*this);
}

// Fills the window and wires its events. With a null offer only the dialog controller is made and
// nothing is subscribed, so the window stays blank.
void OfferFlowersWindow::Init(std::shared_ptr<UserOfferFlowers> offer)
{
    _userOffer = std::move(offer);
    _dialogController = std::make_unique<OfferFlowersDialogController>(this, _userOffer);
    if (_userOffer == nullptr) {
        return;
    }
    WindowLayout::SetText(Title, _userOffer->WindowsName());
    if (ButtonText* go = BtnGo.Get()) {
        go->SetText(Utils::Localize("go_to"));
    }
    if (ButtonText* take = BtnGet.Get()) {
        take->SetText(Utils::Localize("take_it"));
        _takeBtnTween = Pulse(take->GetGameObject());
    }
    engine::Handle<OfferFlowersWindow> self(this);
    for (std::size_t index = 0; index < Bookmarks.size(); ++index) {
        if (OfferFlowersBookmark* tab = Bookmarks[index].Get()) {
            tab->SetTitle(Utils::Localize("offer_fw_week_tab", {std::to_string(index + 1)}));
            tab->SetOnClick([self, index] {
                if (OfferFlowersWindow* window = self.Get()) {
                    window->OnBookmarkClick(static_cast<int>(index), true);
                }
            });
        }
    }
    if (OfferFlowersTimerPanel* panel = TimerPanel.Get()) {
        panel->SetText(_userOffer->GetWeekTimeLeft());
    }
    // Week ids start at 1 and tabs at 0: a current week with Id 3 opens tab 2. Without a current
    // week, -1 is passed and the first tab opens. This comes before OnUpdate and OnTimer because
    // both work on the week it selects.
    OnBookmarkClick(_userOffer->CurWeek != nullptr ? _userOffer->CurWeek->Id - 1 : -1, false);
    OnUpdate(false);
    OnTimer();
    if (Game::User != nullptr) {
        _subscriptions.Add(Game::User->Updated.Subscribe([self] {
            if (OfferFlowersWindow* window = self.Get()) {
                window->OnUpdate(true);
            }
        }));
    }
    _subscriptions.Add(engine::FrameStreams::Interval(1, [self] {
        if (OfferFlowersWindow* window = self.Get()) {
            window->OnTimer();
        }
    }));
    // Ties a button to a member function through the window's handle, so a click arriving after
    // the window is gone does nothing. The subscription is released with the others in Close.
    const auto onClick = [this, self](BasicButton* button, void (OfferFlowersWindow::*action)()) {
        if (button != nullptr) {
            _subscriptions.Add(button->onClick().Subscribe([self, action](const engine::Unit&) {
                if (OfferFlowersWindow* window = self.Get()) {
                    (window->*action)();
                }
            }));
        }
    };
    if (BasicButton* help = BtnHelp.Get()) {
        _subscriptions.Add(help->onClick().Subscribe([self](const engine::Unit&) {
            OfferFlowersWindow* window = self.Get();
            if (window != nullptr && window->Controller) {
                window->_helpWindow = engine::Handle<OfferFlowersHelpWindow>(OfferFlowersHelpWindow::Of(*window->Controller));
            }
        }));
    }
    onClick(BtnGet.Get(), &OfferFlowersWindow::OnTakeClick);
    onClick(BtnGo.Get(), &OfferFlowersWindow::OnSearchClick);
}

void OfferFlowersWindow::OnStart()
{
    AbstractWindow::OnStart();
    engine::Handle<OfferFlowersWindow> self(this);
    // The dialogs are checked one frame later, by which time the window or its dialog controller
    // may no longer exist; hence the second look at both.
    engine::Waits::NextFrame().Done([self] {
        if (OfferFlowersWindow* window = self.Get(); window != nullptr && window->_dialogController) {
            window->_dialogController->CheckStartEndDialogs(nullptr).Done();
        }
    });
}

void OfferFlowersWindow::OnShowPlaySound() { PlaySound(&SoundManager::PlaySoundProhibited); }

UserOffer* OfferFlowersWindow::Offer() const { return _userOffer.get(); }

// Selects a week's tab and redraws the window for it. A user's click on the open tab is ignored,
// but a call from code with the same index still redraws, which Init and the switch after a
// finished week depend on. Only a user's click plays the sound and runs the callback.
void OfferFlowersWindow::OnBookmarkClick(int index, bool byUser)
{
    const int tab = index == -1 ? 0 : index;
    if (tab == _currentBookmarkIndex && byUser) {
        return;
    }
    _currentBookmarkIndex = tab;
    // Tabs count from 0 and weeks from 1, so tab 2 asks for week 3. The result may be null, in
    // which case DrawWeek leaves the previous drawing in place.
    _curWeek = _userOffer != nullptr ? _userOffer->GetWeek(tab + 1) : nullptr;
    if (byUser) {
        PlaySound(&SoundManager::PlaySoundClickBookmark);
        if (_onBookmarkClickCallback) {
            _onBookmarkClickCallback(tab);
        }
    }
    for (std::size_t i = 0; i < Bookmarks.size(); ++i) {
        if (OfferFlowersBookmark* bookmark = Bookmarks[i].Get()) {
            bookmark->SetSelected(static_cast<int>(i) == tab);
        }
    }
    DrawWeek();
}

void OfferFlowersWindow::DrawWeek()
{
    if (_curWeek == nullptr) {
        return;
    }
    SetShown(TimerPanel.Get(), !_curWeek->IsInited());
    for (std::size_t i = 0; i < Pots.size(); ++i) {
        if (OfferFlowersPot* pot = Pots[i].Get()) {
            // Pot0 takes day 1, Pot1 day 2 and so on. The pots must get their data before the
            // selection below, which finds the current day by comparing each pot's Data.
            pot->SetData(_curWeek->GetDayById(static_cast<int>(i) + 1), this);
        }
    }
    SelectCurrentDayItemClip();
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        // Only the picture of the shown week stays active: for week 2 that is Reward1.
        WindowLayout::SetActive(Rewards[i].Get(), static_cast<int>(i) + 1 == _curWeek->Id);
    }
    if (OfferFlowersTimerPanel* panel = TimerPanel.Get()) {
        panel->Redraw(*_curWeek, *this);
    }
    OnTimer();
}

// Acts as a click on the pot of the week's current day. The comparison is by pointer, so the pots
// must already hold days of _curWeek; the null check on Data keeps an empty pot from matching a
// week with no current day. With no match nothing changes.
void OfferFlowersWindow::SelectCurrentDayItemClip()
{
    for (const auto& pot : Pots) {
        if (pot && _curWeek != nullptr && pot->Data != nullptr && pot->Data == _curWeek->CurDay) {
            OnSockItemClick(pot.Get());
            return;
        }
    }
}

// Handles both a tap on a pot and the automatic selection from SelectCurrentDayItemClip. In a week
// that is inited it selects the pot and shows its day. Otherwise it hides the day's panel, clears
// the selection and, if the needed building is missing, opens a notice about it.
void OfferFlowersWindow::OnSockItemClick(OfferFlowersPot* pot)
{
    if (pot == nullptr || pot->Data == nullptr) {
        return;
    }
    const UserOfferFlowersWeek* week = pot->Data->Week;
    if (week != nullptr && week->IsInited()) {
        // Stored before RedrawCurrentInfo, which reads it to know which day to show. With the
        // handle empty, that method would come back here through SelectCurrentDayItemClip.
        _curSockItem = engine::Handle<OfferFlowersPot>(pot);
        for (const auto& each : Pots) {
            if (each) {
                each->SetSelected(each.Get() == pot);
            }
        }
        RedrawCurrentInfo();
        return;
    }
    RedrawCurrentInfo();
    for (const auto& each : Pots) {
        if (each) {
            each->SetSelected(false);
        }
    }
    if (week != nullptr && !week->IsNeedEntityBuilded()) {
        engine::Handle<OfferFlowersWindow> self(this);
        engine::Waits::NextFrame().Done([self] {
            OfferFlowersWindow* window = self.Get();
            // A frame has passed since the tap, so the window may have been closed in between; the
            // notice must not open over a closed one.
            if (window == nullptr || !window->Controller || window->WasClose()) {
                return;
            }
            OfferFlowersNeedEntityWindow* notice = OfferFlowersNeedEntityWindow::Of(*window->Controller, window->_userOffer);
            if (notice == nullptr) {
                return;
            }
            notice->ClosePromise().Done([self] {
                OfferFlowersWindow* owner = self.Get();
                if (owner == nullptr || owner->_userOffer == nullptr) {
                    return;
                }
                const std::shared_ptr<UserOfferFlowers> offer = owner->_userOffer;
                engine::Handle<WindowsController> windows = owner->Controller;
                // Closing the notice moves no focus yet: it only stores a step that Close runs
                // when this window goes. The step holds the offer and a controller handle instead
                // of the window, and reads the current week at that later moment.
                owner->_onHideCallback = [offer, windows] {
                    FocusOnEntity(offer->CurWeek != nullptr ? offer->CurWeek->NeedBuildEntity : nullptr, windows.Get());
                };
            });
        });
    }
}

// Redraws the right panel and the two buttons for the selected pot. For a week that is not inited
// all three are hidden.
void OfferFlowersWindow::RedrawCurrentInfo()
{
    OfferFlowersRightContainer* panel = RightContainer.Get();
    if (_curWeek == nullptr || !_curWeek->IsInited()) {
        SetShown(panel, false);
        SetShown(BtnGet.Get(), false);
        SetShown(BtnGo.Get(), false);
        return;
    }
    SetShown(panel, true);
    OfferFlowersPot* selected = _curSockItem.Get();
    if (selected == nullptr) {
        // With no pot selected, the current day's pot is picked. That sets _curSockItem and calls
        // this method again, and the second pass finds a selection, so the recursion ends there.
        SelectCurrentDayItemClip();
        return;
    }
    // The day is looked up in the shown week by id, so the panel follows _curWeek even when the
    // pot was selected under another tab.
    const UserOfferFlowersDay* day = _curWeek->GetDayById(selected->Data != nullptr ? selected->Data->Id : 0);
    if (day == nullptr) {
        return;
    }
    if (panel != nullptr) {
        panel->SetData(*day);
    }
    // At most one button shows: BtnGet when the reward can be taken, BtnGo while it cannot. A day
    // that has ended shows neither.
    SetShown(BtnGo.Get(), !day->CanGetReward() && !day->IsEnd);
    SetShown(BtnGet.Get(), day->CanGetReward() && !day->IsEnd);
}

// Refreshes pots, tabs and the day panel after a change in the user's data. It does nothing
// between the tap on BtnGet and the claim's answer, so an update arriving then cannot redraw the
// pot during its animation.
void OfferFlowersWindow::OnUpdate(bool checkDialogs)
{
    if (_disableUpdate || _userOffer == nullptr) {
        return;
    }
    for (const auto& pot : Pots) {
        if (pot) {
            pot->OnUpdate();
        }
    }
    for (std::size_t i = 0; i < Bookmarks.size(); ++i) {
        OfferFlowersBookmark* tab = Bookmarks[i].Get();
        if (tab == nullptr) {
            continue;
        }
        const UserOfferFlowersWeek* week = _userOffer->GetWeek(static_cast<int>(i) + 1);
        const bool inited = week != nullptr && week->IsInited();
        // A tab is locked when its week is neither current nor inited. With week 2 current and
        // week 1 inited, tabs 0 and 1 are open, and a week 3 that is not inited is locked. The
        // alarm marks days completed but not yet rewarded.
        tab->SetLock(week != _userOffer->CurWeek && !inited);
        tab->SetAlarm(inited && !week->GetCompletedButNotRewardedDays().empty());
    }
    RedrawCurrentInfo();
    OnTimer();
    if (checkDialogs && _dialogController) {
        _dialogController->CheckStartEndDialogs(nullptr).Done();
    }
}

// Updates both countdowns; it runs on each tick and also after a redraw or an update. Once
// EndEvent has set _timerDisabled it returns at once, so the ending starts a single time.
void OfferFlowersWindow::OnTimer()
{
    if (_userOffer == nullptr || !_userOffer->IsAvailable() || _timerDisabled) {
        return;
    }
    if (_curWeek != nullptr) {
        const bool waiting = !_curWeek->IsInited();
        SetShown(TimerPanel.Get(), waiting);
        if (waiting && TimerPanel) {
            TimerPanel->SetTime(WeekStartText(*_curWeek));
        }
    }
    const std::int64_t left = _userOffer->TimeLeft();
    // The time is clamped at zero for display, so -5 is shown as 0, while the check below still
    // uses the real value to end the event.
    WindowLayout::SetText(TimeLeft, TextFormatting::GetCharNumericTime(left > 0 ? left : 0, true, 2, false, false));
    if (left <= 0) {
        EndEvent();
    }
}

void OfferFlowersWindow::OnSearchClick()
{
    if (Controller) {
        Controller->DispatchSomeWindowAction(this);
    }
    OfferFlowersPot* pot = _curSockItem.Get();
    if (pot != nullptr && pot->Data != nullptr && !pot->Data->IsEnd && pot->Data->SearchController != nullptr) {
        pot->Data->SearchController->OnClickItem(true);
    }
}

// Works only once the needed building stands. On success the current day is selected again; a
// failure is swallowed and leaves the window as it was.
void OfferFlowersWindow::OnSpeedUpClick()
{
    if (_curWeek == nullptr || !_curWeek->IsNeedEntityBuilded() || _userOffer == nullptr) {
        return;
    }
    engine::Handle<OfferFlowersWindow> self(this);
    _userOffer->SpeedUp().Done(
        [self](const UserOfferFlowers::Answer&) {
            if (OfferFlowersWindow* window = self.Get()) {
                window->SelectCurrentDayItemClip();
            }
        },
        [](const std::exception_ptr&) {});
}

// Takes the selected day's reward: the pot's tick animation, then the reward window, then the
// claim's answer and the dialogs after it. Dialogs and updates are switched off first and the
// button is hidden, so the same reward cannot be tapped twice meanwhile. Claim switches updates
// back on when it succeeds, the failure branch below does so otherwise.
void OfferFlowersWindow::OnTakeClick()
{
    OfferFlowersPot* pot = _curSockItem.Get();
    if (pot == nullptr || pot->Data == nullptr || _userOffer == nullptr || !Controller) {
        return;
    }
    const UserOfferFlowersDay* day = pot->Data;
    if (_dialogController) {
        _dialogController->SetDisabled(true);
    }
    SetShown(BtnGet.Get(), false);
    _disableUpdate = true;
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(TAKE_LOCK_KEY);
    }
    const int weekId = day->Week->Id;
    const int dayId = day->Id;
    engine::Handle<OfferFlowersWindow> self(this);
    pot->AnimTick().Done([self, day, weekId, dayId] {
        // Unlocking comes before the window check: if the window went away during the animation,
        // returning first would leave the game locked.
        if (Game::Locker != nullptr) {
            Game::Locker->Unlock(TAKE_LOCK_KEY);
        }
        OfferFlowersWindow* window = self.Get();
        if (window == nullptr || !window->Controller) {
            return;
        }
        // Set once a claim is on its way; a reward window that opened nothing leaves it unset.
        auto claimed = std::make_shared<std::optional<engine::Promise<void>>>();
        const auto claim = [self, claimed, weekId, dayId](std::optional<AdOptions> adOptions) {
            OfferFlowersWindow* owner = self.Get();
            *claimed = owner != nullptr ? owner->Claim(weekId, dayId, std::move(adOptions)) : engine::Promise<void>::Resolved();
            return **claimed;
        };
        const int advertId = day->AdvertId;
        // The reward window gets two ways to claim: a plain one, and one that shows an ad first
        // and passes its options on. The ad path reports success only after the claim itself has
        // resolved; a failed ad sends no claim.
        YouGotItemsWindow::Of(*window->Controller, day->Reward, YouGotItemsWindow::TYPE_GOT,
            [claim] { return claim(std::nullopt); },
            [claim, advertId](YouGotItemsWindow::AdAction success, YouGotItemsWindow::AdAction failure) {
                UserOfferFlowers::ShowAd(advertId).Done(
                    [claim, success, failure](const AdOptions& options) {
                        claim(options).Done([success] { success(); }, [failure](const std::exception_ptr&) { failure(); });
                    },
                    [failure](const std::exception_ptr&) { failure(); });
            },
            [day] { return day->IsAdPossible(); }, advertId, true, true)
            .Done([self, claimed, claim, day] {
                // If neither path started a claim, the plain one is sent now, so leaving the
                // reward window still collects the reward. A claim already under way is waited
                // for, not repeated.
                const engine::Promise<void> sent = claimed->has_value() ? **claimed : claim(std::nullopt);
                sent.Done(
                    [self, day] {
                        if (OfferFlowersWindow* owner = self.Get()) {
                            owner->AfterRewardWindow(*day);
                        }
                    },
                    [self](const std::exception_ptr&) {
                        if (OfferFlowersWindow* owner = self.Get()) {
                            // After a failed claim both switches are restored before OnUpdate,
                            // which would otherwise return early and leave BtnGet hidden.
                            owner->_disableUpdate = false;
                            if (owner->_dialogController) {
                                owner->_dialogController->SetDisabled(false);
                            }
                            owner->OnUpdate(true);
                        }
                    });
            });
    });
}

// Sends the claim, without ad options when none are given. On success updates are enabled before
// OnUpdate, since that method returns at once while _disableUpdate is set. A failure passes
// through to the caller, which restores the state itself.
engine::Promise<void> OfferFlowersWindow::Claim(int week, int day, std::optional<AdOptions> adOptions)
{
    engine::Handle<OfferFlowersWindow> self(this);
    return _userOffer->GetReward(week, day, false, adOptions ? &*adOptions : nullptr)
        .Then([self](const UserOfferFlowers::Answer&) {
            if (OfferFlowersWindow* window = self.Get()) {
                window->_disableUpdate = false;
                window->OnUpdate(true);
            }
        });
}

// Continues after a successful claim. For the week's last day the week's reward windows are shown
// first, and the rest waits until they are closed; for other days it goes on directly.
void OfferFlowersWindow::AfterRewardWindow(const UserOfferFlowersDay& day)
{
    const UserOfferFlowersWeek& week = *day.Week;
    const bool last = day.IsLast();
    engine::Handle<OfferFlowersWindow> self(this);
    (last ? ShowWeekRewards(week) : engine::Promise<void>::Resolved()).Done([self, &week, last] {
        OfferFlowersWindow* window = self.Get();
        if (window == nullptr || window->_dialogController == nullptr) {
            return;
        }
        // OnTakeClick disabled the dialogs; they have to be enabled again before
        // CheckStartEndDialogs is called below.
        window->_dialogController->SetDisabled(false);
        if (last && week.HaveOrangery()) {
            engine::Handle<WindowsController> windows = window->Controller;
            window->_onHideCallback = [windows] {
                FocusOnEntity(Game::Static != nullptr && Game::Static->Entities != nullptr
                        ? Game::Static->Entities->Get(ORANGERY)
                        : nullptr,
                    windows.Get());
            };
        }
        OfferFlowersDialogController::Callback afterEnd;
        if (last) {
            // After the last day the view moves to what is now the current week. It passes false
            // for byUser, so the tab is redrawn even if it is already open, without the tab sound
            // on top of the one played here.
            afterEnd = [self] {
                PlaySound(&SoundManager::PlaySoundNyWeekUnlock);
                if (OfferFlowersWindow* owner = self.Get(); owner != nullptr && owner->_userOffer->CurWeek != nullptr) {
                    owner->OnBookmarkClick(owner->_userOffer->CurWeek->Id - 1, false);
                }
            };
        }
        window->_dialogController->CheckStartEndDialogs(std::move(afterEnd)).Done([self, last] {
            OfferFlowersWindow* owner = self.Get();
            if (owner == nullptr) {
                return;
            }
            // For a last day the callback above already changes the tab and selects a day, so only
            // ordinary days are reselected here.
            if (!last) {
                owner->SelectCurrentDayItemClip();
            }
            if (owner->_userOffer->IsAllComplete()) {
                // The offer is held in a local pointer, so EndOffer can still be called on it
                // after Close, whatever happens to the window.
                const std::shared_ptr<UserOfferFlowers> offer = owner->_userOffer;
                owner->Close();
                offer->EndOffer().Done();
            }
        });
    });
}

// Shows the week's rewards one window at a time, items first and then entities: two items and one
// entity make up to three windows in that order. The returned promise resolves when the queue is
// empty or this window is gone.
engine::Promise<void> OfferFlowersWindow::ShowWeekRewards(const UserOfferFlowersWeek& week)
{
    auto queue = std::make_shared<std::deque<std::shared_ptr<Item>>>();
    for (const ItemCount& reward : week.RewardItems) {
        if (auto item = reward.GetItem()) {
            queue->push_back(std::move(item));
        }
    }
    for (const auto& entity : week.RewardEntities) {
        if (entity != nullptr) {
            queue->push_back(Item::OfEntity(*entity));
        }
    }
    engine::Promise<void> done;
    engine::Handle<OfferFlowersWindow> self(this);
    auto next = std::make_shared<std::function<void()>>();
    *next = [self, queue, done, next] {
        OfferFlowersWindow* window = self.Get();
        OfferFlowersWeekRewardWindow* shown = nullptr;
        // An entry whose window did not open is dropped and the next one is tried, so one missing
        // reward does not stall the chain. The loop ends with at most one window shown.
        while (shown == nullptr && !queue->empty() && window != nullptr && window->Controller) {
            const std::shared_ptr<Item> item = queue->front();
            queue->pop_front();
            shown = item != nullptr ? OfferFlowersWeekRewardWindow::OfItem(*window->Controller, *window->_userOffer, *item) : nullptr;
        }
        if (shown == nullptr) {
            Utils::ResolveOnce(done);
            *next = nullptr; // breaks the cycle of the step holding itself
            return;
        }
        // The next step waits for this window to close. It also keeps the shared function alive
        // between steps, after ShowWeekRewards has returned.
        shown->ClosePromise().Done([next] {
            if (*next) {
                (*next)();
            }
        });
    };
    (*next)();
    return done;
}

// Ends the event when its time is up: closing dialogs first, then EndOffer, then Close once that
// has finished. The buttons are locked at the start because the window stays visible during these
// waits.
void OfferFlowersWindow::EndEvent()
{
    // Set before anything else, because ticks go on until Close drops the subscriptions and each
    // would otherwise start the ending again.
    _timerDisabled = true;
    StopTakePulse();
    if (ButtonText* take = BtnGet.Get()) {
        take->SetLock(true, false, true);
    }
    if (ButtonText* go = BtnGo.Get()) {
        go->SetLock(true, false, true);
    }
    engine::Handle<OfferFlowersWindow> self(this);
    const auto finish = [self] {
        OfferFlowersWindow* window = self.Get();
        if (window == nullptr || window->_userOffer == nullptr) {
            return;
        }
        window->_userOffer->EndOffer().Done([self] {
            if (OfferFlowersWindow* owner = self.Get()) {
                owner->Close();
            }
        });
    };
    if (_dialogController) {
        _dialogController->CheckStartEndDialogs(nullptr).Done(finish);
    } else {
        finish();
    }
}

// Opens the shop screen on an entity the user already has. A count of 0 does nothing, as do a null
// entity, a missing controller or a missing store, so callers can pass the result of a lookup
// directly.
void OfferFlowersWindow::FocusOnEntity(const std::shared_ptr<Entity>& entity, WindowsController* windows)
{
    const UserMapStore* store = Game::User != nullptr ? Game::User->Store.get() : nullptr;
    if (entity == nullptr || windows == nullptr || store == nullptr || store->GetEntityCount(*entity) < 1) {
        return;
    }
    const auto shopItem = ShopItemEntity::FakeShopItem(entity);
    WindowsControllerExtension::OpenShopScreen(*windows, shopItem.get());
}

void OfferFlowersWindow::StopTakePulse() { _takeBtnTween.Kill(); }

void OfferFlowersWindow::Close()
{
    // Both conditions are read before the base Close runs. When closing is not allowed or has
    // already happened, the call goes to the base alone and the cleanup below is left out.
    if (!CanClose.Value() || WasClose()) {
        AbstractWindow::Close();
        return;
    }
    AbstractWindow::Close();
    StopTakePulse();
    if (OfferFlowersHelpWindow* help = _helpWindow.Get(); help != nullptr && !help->IsClosing() && !help->WasClose()) {
        help->Close();
    }
    // The stored step is taken out before it runs, so it runs at most once, even if it leads back
    // into Close.
    if (auto callback = std::exchange(_onHideCallback, nullptr)) {
        callback();
    }
    _subscriptions.Dispose();
}

// This and the getters below hand out nodes of the window, or null when the layout lacks the view.
// Here it is the parent of the first tab, the node holding the tabs.
engine::GameObject* OfferFlowersWindow::GetBmsContainer() const
{
    return !Bookmarks.empty() && Bookmarks.front() ? Bookmarks.front()->GetGameObject().Parent() : nullptr;
}

// Returns the last tab's own node, not a parent as for the whole row.
engine::GameObject* OfferFlowersWindow::GetAmbarBmContainer() const
{
    return !Bookmarks.empty() && Bookmarks.back() ? &Bookmarks.back()->GetGameObject() : nullptr;
}

engine::GameObject* OfferFlowersWindow::GetWeekRewardsContainer() const
{
    return !Rewards.empty() ? Rewards.front().Get() : nullptr;
}

engine::GameObject* OfferFlowersWindow::GetItemsContainer() const
{
    return !Pots.empty() && Pots.front() ? Pots.front()->GetGameObject().Parent() : nullptr;
}

engine::GameObject* OfferFlowersWindow::GetRightContainer() const
{
    return RightContainer ? &RightContainer->GetGameObject() : nullptr;
}

engine::GameObject* OfferFlowersWindow::GetTimerContainer() const
{
    return TimeLeft ? TimeLeft->GetGameObject().Parent() : nullptr;
}
