/*
 * Runs the station tab: Init builds the upgrade rows, starts their pips, draws the progress bar
 * and buttons, and then subscribes to upgrades and item changes. Owned amounts, the room and the
 * event are read again at each refresh, so the views follow the data without a copy. The bar is
 * the exception: its last target lives in the static wasProgress and its movement can be held by
 * SubmarineMainWindow::LockUpdateProgress until UpdateProgressBar releases it. Delayed work
 * reaches the tab through handles, while direct subscriptions are dropped in OnDestroy.
 */
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowStation.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "Static/MiniGames/SubmarineStatic.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/General/UpgradeBar.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float PIP_DELAY = 0.25f;
constexpr float PIP_TIME = 0.1f;
constexpr float BAR_TIME = 1;
constexpr float MINIMISED_UPGRADE_WAIT = 0.5f;

// A missing item counts as zero owned, so callers can pass the controller's item without checking
// it first.
int StationOwned(const std::shared_ptr<Item>& item) { return item != nullptr ? item->UserAmountFromAreaAndMain() : 0; }

bool StationCanPlay()
{
    const auto event = GlobalMiniGames::GlobalSubmarine();
    return event != nullptr && event->IsCanPlay();
}

std::shared_ptr<SubmarineStatic> StationEventStatic()
{
    if (Game::Static == nullptr || Game::Static->MiniGamesData == nullptr) {
        return nullptr;
    }
    return Game::Static->MiniGamesData->GetSubmarine(SubmarineEventController::EVENT_NAME());
}

void StationWrite(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (engine::Text* shown = text.Get()) {
        shown->SetText(value);
    }
}

// Takes the sound as a member pointer so each caller names its own; with no sound manager the
// click is silent.
void StationPlayClick(void (SoundManager::*sound)())
{
    if (SoundManager* manager = Game::Sound.Get()) {
        (manager->*sound)();
    }
}

} // namespace

// Measures progress inside one step of the pass, not from zero. With thresholds at 100 and 250,
// the first one taken and 180 coins owned, Need is 250 - 100 = 150 and Current is 180 - 100 = 80.
// Current is not capped here: 300 coins give 200 of 150, and DrawProgressBar does the limiting.
SubmarineMainWindowStation::Progress SubmarineMainWindowStation::GetCurrentProgress()
{
    Progress progress;
    const auto room = SubmarineEventController::Current();
    const int coins = StationOwned(SubmarineEventController::CoinItem());
    progress.Current = coins;
    if (room == nullptr || room->Thresholds == nullptr) {
        return progress;
    }
    std::shared_ptr<MiniGameThreshold> next;
    // Takes the first match in list order, so the list has to run from the lowest threshold up for
    // this to be the next one.
    for (const auto& threshold : room->Thresholds->All) {
        if (threshold != nullptr && !threshold->EndFree) {
            next = threshold;
            break;
        }
    }
    // Everything free is taken: Need stays 0, which DrawProgressBar reads as the sign to draw a
    // full bar.
    if (next == nullptr) {
        return progress;
    }
    // Relies on neighbouring thresholds having consecutive ids. The first one has no predecessor,
    // so its whole NeedScore is the step.
    const auto previous = room->Thresholds->GetById(next->Id - 1);
    progress.Need = previous != nullptr ? next->NeedScore - previous->NeedScore : next->NeedScore;
    progress.Current = previous != nullptr ? coins - previous->NeedScore : coins;
    return progress;
}

void SubmarineMainWindowStation::Init(SubmarineMainWindow& win)
{
    _win = &win;
    if (engine::GameObject* shine = sparkle.Get()) {
        shine->SetActive(false);
    }
    if (SubmarineGamePlayer* figure = submarine.Get()) {
        const auto room = SubmarineEventController::Current();
        const auto me = room != nullptr ? room->CurUserSubmarineData() : nullptr;
        figure->Init(me.get());
    }
    // The rows come first because PlayUpgradeAnimation walks the list that BuildRows fills.
    BuildRows();
    PlayUpgradeAnimation();
    DrawProgressBar();
    DrawButtons();
    CheckProgressHolder();
    AddListeners();
}

void SubmarineMainWindowStation::BuildRows()
{
    // Cleared before the early return, so a missing layout or record leaves no stale bars to
    // animate.
    _upgradesList.clear();
    engine::GameObject* rows = upgradesRect.Get();
    const auto record = StationEventStatic();
    if (rows == nullptr || record == nullptr) {
        return;
    }
    // The layout holds one row per element; a row beyond the elements hides.
    std::vector<engine::GameObject*> views = rows->Children();
    std::size_t index = 0;
    for (const auto& element : record->Elements) {
        // Elements beyond the layout's rows are not shown: with four elements and three views, the
        // fourth gets no bar.
        if (index >= views.size()) {
            break;
        }
        engine::GameObject& row = *views[index++];
        row.SetActive(true);
        if (auto* label = row.GetComponentInChildren<engine::Text>(true)) {
            label->SetText(Utils::Localize(element->ModelId));
        }
        auto* bar = row.GetComponentInChildren<UpgradeBar>(true);
        if (bar != nullptr) {
            bar->Init(element);
            _upgradesList.emplace_back(bar);
        }
    }
    for (; index < views.size(); ++index) {
        views[index]->SetActive(false);
    }
}

// Starts the rows one after another: the row at index 2 waits 2 * 0.25 = 0.5 before moving. Levels
// are read now, not after the wait, so a later upgrade needs another call. With no usable row the
// result is already resolved, so a caller that waits on it is not held up.
engine::Promise<void> SubmarineMainWindowStation::PlayUpgradeAnimation()
{
    const auto room = SubmarineEventController::Current();
    const auto me = room != nullptr ? room->CurUserSubmarineData() : nullptr;
    std::vector<engine::Promise<void>> rows;
    for (std::size_t a = 0; a < _upgradesList.size(); ++a) {
        UpgradeBar* bar = _upgradesList[a].Get();
        const auto element = bar != nullptr ? std::static_pointer_cast<SubmarineElement>(bar->Data) : nullptr;
        if (element == nullptr) {
            continue;
        }
        const int level = me != nullptr ? me->GetUpgradeLevelByElementId(element->Id) : 0;
        const engine::Handle<UpgradeBar> row = _upgradesList[a];
        rows.push_back(Utils::Wait(static_cast<float>(a) * PIP_DELAY).Then([row, level] {
            UpgradeBar* live = row.Get();
            // The pips sit one below the level, so level 3 goes to 2, and levels 0 and 1 both go
            // to 0. A row destroyed during the wait counts as done, which lets the combined
            // promise still resolve.
            return live != nullptr ? live->SetProgress(std::max(level - 1, 0), PIP_TIME) : engine::Promise<void>::Resolved();
        }));
    }
    return rows.empty() ? engine::Promise<void>::Resolved() : engine::Promise<void>::All(rows);
}

// Brings the bar to the current step in up to two moves: a jump to a starting value when the range
// has changed, then a timed move to the target. The timed move is skipped while the window holds
// the lock.
engine::Promise<void> SubmarineMainWindowStation::DrawProgressBar()
{
    engine::Slider* bar = progressBar.Get();
    if (bar == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const Progress progress = GetCurrentProgress();
    // The new maximum is set before the jump because the progress text reads it back from the
    // slider.
    if (bar->MaxValue() != static_cast<float>(progress.Need)) {
        bar->SetMaxValue(static_cast<float>(progress.Need));
        // On the very first draw the bar starts at the present amount, so it does not sweep up
        // from empty. Later it starts from the last target, which being static also outlives the
        // tab that set it.
        const float start = wasProgress == -1 ? std::min(static_cast<float>(progress.Need), static_cast<float>(progress.Current))
                                              : static_cast<float>(wasProgress);
        AnimateProgress(static_cast<int>(start), 0);
    }
    if (progress.Need == 0) {
        _progressTween.Kill();
        // A slider from 0 to 0 draws empty: nothing left to reach is drawn full, as one of one.
        bar->SetMaxValue(1);
        bar->SetValueWithoutNotify(1);
        if (engine::Text* text = progressText.Get()) {
            text->GetGameObject().SetActive(false);
        }
        return engine::Promise<void>::Resolved();
    }
    if (engine::Text* text = progressText.Get()) {
        text->GetGameObject().SetActive(true);
    }
    // Leaves wasProgress alone, so the amount gained while locked is still there to be animated by
    // the first unlocked draw.
    if (SubmarineMainWindow::LockUpdateProgress) {
        return engine::Promise<void>::Resolved();
    }
    // Limits the target to the range: 200 of 150 stops at 150.
    const int end = static_cast<int>(std::min(static_cast<float>(progress.Current), bar->MaxValue()));
    wasProgress = end;
    return AnimateProgress(end, BAR_TIME);
}

// Replaces whatever move is running with one toward end. The returned promise resolves on
// completion, or early if another move takes over; a duration of 0 finishes before the call
// returns.
engine::Promise<void> SubmarineMainWindowStation::AnimateProgress(int end, float duration)
{
    _progressTween.Kill();
    // Whoever waits on the old move, such as UpdateProgressBar's callback, would otherwise never
    // be continued, since its tween has just been killed.
    if (_progressMove && _progressMove->IsPending()) {
        // Replaced by the new move.
        _progressMove->Resolve();
    }
    engine::Slider* bar = progressBar.Get();
    engine::Promise<void> done;
    _progressMove = done;
    if (bar == nullptr) {
        done.Resolve();
        return done;
    }
    const engine::Handle<engine::Slider> slider(bar);
    const engine::Handle<SubmarineMainWindowStation> self(this);
    // Shared by the instant and the timed path. It writes the exact end value and holds handles,
    // not raw pointers, because the slider or the tab may be gone when the tween ends.
    auto finish = [slider, self, end, done]() mutable {
        if (engine::Slider* live = slider.Get()) {
            live->SetValueWithoutNotify(static_cast<float>(end));
        }
        if (SubmarineMainWindowStation* station = self.Get()) {
            station->ShowProgressText(static_cast<float>(end));
        }
        // A replaced move is already resolved, and a promise must not be resolved twice.
        if (done.IsPending()) {
            done.Resolve();
        }
    };
    if (duration <= 0) {
        finish();
        return done;
    }
    _progressTween = engine::Tween::To([slider] { return slider ? slider->Value() : 0.0f; },
        [slider, self](float value) {
            if (engine::Slider* live = slider.Get()) {
                live->SetValueWithoutNotify(value);
            }
            if (SubmarineMainWindowStation* station = self.Get()) {
                station->ShowProgressText(value);
            }
        },
        static_cast<float>(end), duration)
                         .OnComplete(finish);
    return done;
}

// Rounds to the nearest whole number so the text stays integral during the tween: 79.6 of 150
// reads "80/150".
void SubmarineMainWindowStation::ShowProgressText(float value)
{
    const engine::Slider* bar = progressBar.Get();
    const float max = bar != nullptr ? bar->MaxValue() : 0;
    StationWrite(progressText, std::to_string(static_cast<int>(std::nearbyint(value))) + "/"
            + std::to_string(static_cast<int>(std::nearbyint(max))));
}

engine::Promise<void> SubmarineMainWindowStation::UpdateProgressBar()
{
    // Has to precede DrawProgressBar, which would otherwise return early without moving the bar.
    SubmarineMainWindow::LockUpdateProgress = false;
    const engine::Handle<SubmarineMainWindowStation> self(this);
    return DrawProgressBar().Then([self] {
        if (SubmarineMainWindowStation* station = self.Get(); station != nullptr && station->_updateProgressCallback) {
            // Moved out and cleared before the call, so it runs once and may store a new callback
            // that is not wiped afterwards.
            std::function<void()> callback = std::move(station->_updateProgressCallback);
            station->_updateProgressCallback = nullptr;
            callback();
        }
    });
}

void SubmarineMainWindowStation::CheckProgressHolder()
{
    engine::GameObject* holder = progressContainer.Get();
    if (holder == nullptr) {
        return;
    }
    const auto room = SubmarineEventController::Current();
    // Shown while the room or its thresholds are missing; only thresholds that report
    // IsNoFreeThresholdsGet hide it.
    holder->SetActive(room == nullptr || room->Thresholds == nullptr || !room->Thresholds->IsNoFreeThresholdsGet());
}

void SubmarineMainWindowStation::DrawButtons()
{
    // Releases the previous handlers first, so drawing again does not make one click act several
    // times.
    _clicks.Clear();
    if (engine::GameObject* chest = chestButton.Get()) {
        for (auto* button : chest->GetComponentsInChildren<BasicButton>(true)) {
            _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { OnChestClick(); }));
        }
    }
    const std::string eventName = SubmarineEventController::EVENT_NAME();
    if (ButtonTextIcon* start = startButton.Get()) {
        start->SetText(Utils::Localize(eventName + "_start"));
        if (const auto fuel = SubmarineEventController::FuelItem(); fuel != nullptr && start->Icon() != nullptr) {
            // A failed icon load is ignored on purpose of the empty handler: the button keeps its
            // text and its click.
            IconPlacer::LoadItemImage(start->Icon(), *fuel).Done([](const auto&...) {}, [](const std::exception_ptr&) {});
        }
        start->onClick().Clear();
        _clicks.Add(start->onClick().Subscribe([this](const engine::Unit&) { OnStartClick(); }));
    }
    if (ButtonTextIcon* upgrade = upgradeButton.Get()) {
        upgrade->SetText(Utils::Localize(eventName + "_upgrade"));
        upgrade->onClick().Clear();
        _clicks.Add(upgrade->onClick().Subscribe([this](const engine::Unit&) { OnUpgradeClick(); }));
    }
    StationWrite(countingTf, Utils::Localize("submarine_game_counting"));
    UpdateCoins();
    UpdateStartButton();
    UpdateUpgradeButton();
    CheckButtons();
}

void SubmarineMainWindowStation::UpdateStartButton()
{
    engine::Text* text = fuelHasText.Get();
    if (text == nullptr) {
        return;
    }
    const int owned = StationOwned(SubmarineEventController::FuelItem());
    // Without a chosen map the need is 0, so the text reads as enough. OnStartClick uses the same
    // rule, which keeps the colour and the click in agreement: 5 owned of 5 needed is enough, 4 is
    // not.
    const int need = _win != nullptr && _win->CurMap != nullptr ? _win->CurMap->FuelNeed : 0;
    text->SetText(std::to_string(owned) + "/" + std::to_string(need));
    text->SetColor(owned >= need ? enoughMaterial : needMaterial);
}

// The coins the run's coins fly to, counted where they land.
void SubmarineMainWindowStation::UpdateCoins()
{
    BasicButton* button = coinsBtn.Get();
    engine::Text* text = button != nullptr ? button->GetGameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
    const auto coin = SubmarineEventController::CoinItem();
    if (text != nullptr && coin != nullptr) {
        text->SetText(coin->Name() + ": " + std::to_string(StationOwned(coin)));
    }
}

void SubmarineMainWindowStation::UpdateUpgradeButton()
{
    if (engine::GameObject* alarm = upgradeAlarm.Get()) {
        // Needs both an open event and an element that can be upgraded; either one missing hides
        // the alarm.
        alarm->SetActive(StationCanPlay() && SubmarineEventController::CanUpgradeAnyElement() != nullptr);
    }
}

// The start button and the counting text are opposites: exactly one of them is set active. A
// missing event counts as not playable.
void SubmarineMainWindowStation::CheckButtons()
{
    const bool canPlay = StationCanPlay();
    if (ButtonTextIcon* upgrade = upgradeButton.Get()) {
        if (!canPlay) {
            upgrade->SetButtonEnabled(false);
        } else if (!SubmarineEventController::IsTutorLevelCompleted()) {
            upgrade->SetButtonEnabled(true);
        }
    }
    if (ButtonTextIcon* start = startButton.Get()) {
        start->GetGameObject().SetActive(canPlay);
    }
    if (engine::Text* counting = countingTf.Get()) {
        counting->GetGameObject().SetActive(!canPlay);
    }
}

void SubmarineMainWindowStation::OnTimer()
{
    const auto event = GlobalMiniGames::GlobalSubmarine();
    if (event != nullptr && event->Offer != nullptr) {
        StationWrite(timerText, event->Offer->TimeLeftString());
    }
    // Repeated on each tick so the buttons change over when the event stops being playable,
    // without waiting for a redraw.
    CheckButtons();
}

void SubmarineMainWindowStation::OnChestClick()
{
    StationPlayClick(&SoundManager::PlaySoundClickIcons);
    if (_win != nullptr) {
        _win->OnTabClick(SubmarineMainWindow::BM_REWARDS, false);
    }
}

void SubmarineMainWindowStation::OnStartClick()
{
    StationPlayClick(&SoundManager::PlaySoundClick);
    if (_win == nullptr) {
        return;
    }
    const int need = _win->CurMap != nullptr ? _win->CurMap->FuelNeed : 0;
    // Too little fuel leads to the fuel tab instead of a run: 3 owned of 5 needed switches tabs, 5
    // of 5 starts.
    if (StationOwned(SubmarineEventController::FuelItem()) < need) {
        _win->OnTabClick(SubmarineMainWindow::BM_FUEL, false);
        return;
    }
    _win->OnStartGame();
}

void SubmarineMainWindowStation::OnUpgradeClick()
{
    StationPlayClick(&SoundManager::PlaySoundClick);
    if (_win != nullptr && _win->IsUpgradeButtonEnabled()) {
        SubmarineEventController::ShowUpgradeWindow();
        UpdateUpgradeButton();
        return;
    }
    if (HUD* hud = Game::HUD.Get()) {
        hud->DropController().DropText(Utils::Localize("submarine_upgrade_not_available"));
    }
}

// The handlers capture this directly, so the list must be cleared before the tab goes away, and
// before subscribing again to avoid double reactions. With no user loaded, only element upgrades
// are followed.
void SubmarineMainWindowStation::AddListeners()
{
    _listeners.Clear();
    _listeners.Add(GlobalMiniGames::SubmarineElementUpgrade.Subscribe([this](UserOfferMiniGame*) { OnElementUpgraded(); }));
    if (UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr) {
        _listeners.Add(items->OnDropFinishEvent.Subscribe([this](const ItemCount& item) { OnItemFlightFinished(item); }));
        _listeners.Add(items->Updated.Subscribe([this] {
            UpdateStartButton();
            UpdateCoins();
        }));
        _listeners.Add(items->OnAllDropFinishEvent.Subscribe([this] { UpdateUpgradeButton(); }));
    }
}

void SubmarineMainWindowStation::OnElementUpgraded()
{
    const bool minimised = _win != nullptr && _win->IsMinimized();
    // The wait may outlast the tab, so the delayed part finds it again through a handle and stops
    // if it is gone.
    const engine::Handle<SubmarineMainWindowStation> self(this);
    Utils::Wait(minimised ? MINIMISED_UPGRADE_WAIT : 0).Done([self] {
        SubmarineMainWindowStation* station = self.Get();
        if (station == nullptr) {
            return;
        }
        station->PlayUpgradeAnimation();
        StationPlayClick(&SoundManager::PlaySoundSubmarineUpgrade);
        if (SubmarineGamePlayer* figure = station->submarine.Get()) {
            figure->UpdateParts(true);
        }
        // The sparkle needs its own skeleton; the layout's stand-in only blinks.
        if (engine::GameObject* shine = station->sparkle.Get()) {
            shine->SetActive(true);
            const engine::Handle<engine::GameObject> shown(shine);
            Utils::Wait(0.5f).Done([shown] {
                if (engine::GameObject* live = shown.Get()) {
                    live->SetActive(false);
                }
            });
        }
    });
}

// Refreshes the fuel text and the progress holder for any landed item, then lets the matching
// button react: the coin button for the event's coin, the upgrade button for one of its upgrade
// items. Other items cause no button animation.
void SubmarineMainWindowStation::OnItemFlightFinished(const ItemCount& item)
{
    UpdateStartButton();
    CheckProgressHolder();
    const auto coin = SubmarineEventController::CoinItem();
    if (coin != nullptr && item.ItemId == coin->Id) {
        if (BasicButton* button = coinsBtn.Get()) {
            button->OnSelectAnimation();
        }
        // The coin is settled here, so it does not go on to the upgrade-item check.
        return;
    }
    const auto record = StationEventStatic();
    if (record == nullptr || !record->UpgradeItems) {
        return;
    }
    const bool isPart = std::any_of(record->UpgradeItems->begin(), record->UpgradeItems->end(),
        [&item](const std::shared_ptr<Item>& part) { return part != nullptr && part->Id == item.ItemId; });
    if (ButtonTextIcon* upgrade = upgradeButton.Get(); isPart && upgrade != nullptr) {
        upgrade->OnSelectAnimation();
    }
}

void SubmarineMainWindowStation::OnDestroy()
{
    // Stops the tween and drops the subscriptions whose handlers hold a raw this, which must not
    // run once the tab is destroyed.
    _progressTween.Kill();
    _listeners.Clear();
    _clicks.Clear();
}
