/*
 * Runs the game tab: it has the board drawn, then sets up the progress bar, the boosts and the
 * item listeners. Init waits for the board before AfterBoardDrawn does the rest. From then on an
 * item update redraws the score and the boosts, and a landed drop also moves the bar.
 * DrawProgressBar takes its target from GetCurrentProgress, and AnimateProgress runs one move at a
 * time, held in _progressTween with its promise in _progressMove. Since wasProgress is static, a
 * newly opened lobby's bar can start from the value the last one left.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowGame.h"

#include "Core/Controllers/ForestEventController.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameController.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Compares slider limits that come from whole numbers, so the tolerance only absorbs float noise.
bool GameTabClose(float a, float b) { return std::fabs(a - b) < 1e-5f; }

} // namespace

// Measures within one threshold step. With thresholds at 100 and 250 and a score of 130, the
// second being next, Need is 150 and Current is 30. Current can exceed Need while a reached reward
// is untaken: a score of 300 gives 200 of 150, which DrawProgressBar clamps.
ForestMainWindowGame::Progress ForestMainWindowGame::GetCurrentProgress()
{
    Progress progress;
    const auto room = ForestEventController::Current();
    if (room == nullptr) {
        return progress;
    }
    const int score = room->Score();
    progress.Current = score;
    const auto next = room->Thresholds != nullptr ? room->Thresholds->GetFirstShowedThreshold() : nullptr;
    // Need stays 0 here, which DrawProgressBar takes as a full bar without numbers.
    if (next == nullptr) {
        return progress;
    }
    // The step's start is looked up as Id - 1, so threshold ids must be consecutive. The first
    // threshold has none before it and counts from zero.
    const auto previous = room->Thresholds->GetById(next->Id - 1);
    progress.Need = previous != nullptr ? next->NeedScore - previous->NeedScore : next->NeedScore;
    progress.Current = previous != nullptr ? score - previous->NeedScore : score;
    return progress;
}

engine::Promise<void> ForestMainWindowGame::Init(ForestMainWindow& window)
{
    _win = &window;
    // Filled before the board is drawn, because CreateBoosts reads it afterwards.
    _boostItems = ForestEventController::AllBoosts();
    DrawScore();
    ::ForestGame* game = forestGame.Get();
    const auto room = window.CurrentForest;
    const engine::Promise<void> drawn
        = game != nullptr && room != nullptr ? game->Init(&window, room.get()) : engine::Promise<void>::Resolved();
    // Drawing may outlast the tab, so the continuation holds a handle and does nothing once the
    // tab is gone.
    const engine::Handle<ForestMainWindowGame> self(this);
    return drawn.Then([self] {
        if (ForestMainWindowGame* tab = self.Get()) {
            tab->AfterBoardDrawn();
        }
    });
}

void ForestMainWindowGame::AfterBoardDrawn()
{
    DrawProgressBar().Done();
    // Cleared before subscribing, as are the listeners below, so a repeated Init does not make one
    // click or update act twice.
    _clicks.Clear();
    if (engine::GameObject* chest = chestButton.Get()) {
        for (BasicButton* button : chest->GetComponentsInChildren<BasicButton>(true)) {
            _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { OnChestClick(); }));
        }
    }
    if (engine::Text* counting = countingTf.Get()) {
        counting->SetText(Utils::Localize("submarine_game_counting"));
    }
    CheckCountingText();
    CreateBoosts();
    CheckShowHideProgress();
    _listeners.Clear();
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items != nullptr) {
        _listeners.Add(items->Updated.Subscribe([this] { OnUpdated(); }));
        _listeners.Add(items->OnDropFinishEvent.Subscribe([this](const ItemCount& item) { OnDropCollected(item); }));
    }
}

void ForestMainWindowGame::CreateBoosts()
{
    for (std::size_t i = 0; i < BoostsOnPanel.size() && i < BOOST_COUNT; ++i) {
        // A panel with no matching boost is still initialised, with a null item.
        const std::shared_ptr<Item> item = i < _boostItems.size() ? _boostItems[i] : nullptr;
        if (ForestBoostOnPanel* panel = BoostsOnPanel[i].Get()) {
            panel->Init(static_cast<int>(i), item, forestGame.Get());
        }
    }
}

void ForestMainWindowGame::DrawScore()
{
    BasicButton* coins = coinsBtn.Get();
    // The text is looked up under the button on each call. Before Init, _win is null and nothing
    // is drawn; without a room the score reads 0.
    engine::Text* text = coins != nullptr ? coins->GetGameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
    if (text != nullptr && _win != nullptr) {
        text->SetText(std::to_string(_win->CurrentForest != nullptr ? _win->CurrentForest->Score() : 0));
    }
}

// Leaves the bar alone: it moves when a drop lands, not when the items change.
void ForestMainWindowGame::OnUpdated()
{
    DrawScore();
    for (const auto& handle : BoostsOnPanel) {
        if (ForestBoostOnPanel* panel = handle.Get()) {
            panel->OnUpdate();
        }
    }
}

void ForestMainWindowGame::OnDropCollected(const ItemCount& item)
{
    CheckShowHideProgress();
    UpdateProgressBar().Done();
    DrawScore();
    const auto score = ForestEventController::LollipopItem();
    // The button's animation plays for the score item alone; other drops still refresh the bar and
    // the number.
    if (score != nullptr && item.ItemId == score->Id) {
        if (BasicButton* coins = coinsBtn.Get()) {
            coins->OnSelectAnimation().Done();
        }
    }
}

void ForestMainWindowGame::CheckShowHideProgress()
{
    engine::GameObject* holder = progressContainer.Get();
    if (holder == nullptr) {
        return;
    }
    const auto room = ForestEventController::Current();
    // Without a room or thresholds the bar stays visible; it is hidden only when
    // IsNoFreeThresholdsGet() is true.
    holder->SetActive(room == nullptr || room->Thresholds == nullptr || !room->Thresholds->IsNoFreeThresholdsGet());
}

// OnTimer repeats this, so the text appears and goes as IsCanPlay changes, without any event.
void ForestMainWindowGame::CheckCountingText()
{
    if (engine::Text* counting = countingTf.Get()) {
        counting->GetGameObject().SetActive(_win != nullptr && !_win->IsCanPlay());
    }
}

void ForestMainWindowGame::OnChestClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClick();
    }
    if (_win != nullptr) {
        _win->OnTabClick(ForestMainWindow::BM_REWARDS, false);
    }
}

// The callback stays set after it runs, so it fires on each update until it is removed. It also
// fires when a newer move replaces this one, since AnimateProgress then resolves the older
// promise.
engine::Promise<void> ForestMainWindowGame::UpdateProgressBar()
{
    const engine::Handle<ForestMainWindowGame> self(this);
    return DrawProgressBar().Then([self] {
        ForestMainWindowGame* tab = self.Get();
        if (tab != nullptr && tab->_updateProgressCallback) {
            // A copy: the callback may clear or replace itself.
            const std::function<void()> callback = tab->_updateProgressCallback;
            callback();
        }
    });
}

engine::Promise<void> ForestMainWindowGame::DrawProgressBar()
{
    engine::Slider* bar = progressBar.Get();
    if (bar == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const Progress progress = GetCurrentProgress();
    const float need = static_cast<float>(progress.Need);
    // The limit changes with the next threshold, and on a bar not yet set up. The bar is then
    // placed without animation: if wasProgress is 30 and the score now gives 80, it starts at 30
    // and the last line slides it to 80. With no earlier value (-1) it starts at the present one.
    if (!GameTabClose(bar->MaxValue(), need)) {
        bar->SetMaxValue(need);
        const float start = wasProgress == -1 ? std::min(static_cast<float>(progress.Current), need) : static_cast<float>(wasProgress);
        AnimateProgress(start, 0).Done();
    }
    engine::Text* text = progressText.Get();
    if (progress.Need == 0) {
        // Stops a running move, which would otherwise write its own value over the full bar.
        _progressTween.Kill();
        bar->SetValueWithoutNotify(bar->MaxValue());
        if (text != nullptr) {
            text->GetGameObject().SetActive(false);
        }
        return engine::Promise<void>::Resolved();
    }
    if (text != nullptr) {
        text->GetGameObject().SetActive(true);
    }
    const int current = static_cast<int>(std::min(static_cast<float>(progress.Current), bar->MaxValue()));
    // Silent on the first draw and when the value has not changed.
    if (wasProgress != -1 && wasProgress != current) {
        const auto room = ForestEventController::Current();
        if (SoundManager* sound = Game::Sound.Get(); sound != nullptr && room != nullptr) {
            sound->PlayOnForestProgressBarMove(*room);
        }
    }
    // Stores the target before the slide begins, so a draw during the slide compares with where
    // the bar is heading.
    wasProgress = current;
    if (engine::GameObject* glow = progressGlow.Get()) {
        glow->SetActive(current > 0);
    }
    return AnimateProgress(static_cast<float>(current), BAR_TIME);
}

// Starts a move from the slider's present value and returns a promise for its end. The old tween
// is killed and its promise resolved first, so callers waiting on a replaced move are not left
// hanging.
engine::Promise<void> ForestMainWindowGame::AnimateProgress(float endValue, float duration)
{
    _progressTween.Kill();
    if (_progressMove && _progressMove->IsPending()) {
        // Replaced by the new move.
        _progressMove->Resolve();
    }
    engine::Promise<void> done;
    _progressMove = done;
    engine::Slider* bar = progressBar.Get();
    if (bar == nullptr) {
        done.Resolve();
        return done;
    }
    const engine::Handle<ForestMainWindowGame> self(this);
    const auto step = [self](float value) {
        ForestMainWindowGame* tab = self.Get();
        if (tab != nullptr && tab->progressBar) {
            tab->progressBar->SetValueWithoutNotify(value);
            tab->ShowProgressText(value);
        }
    };
    // Sets the exact end value, then resolves. The pending check is needed because a replaced move
    // may have been resolved already.
    const auto finish = [step, endValue, done] {
        step(endValue);
        engine::Promise<void> settled = done;
        if (settled.IsPending()) {
            settled.Resolve();
        }
    };
    // A zero duration finishes before returning, so the bar is in place when the next move reads
    // its value.
    if (duration <= 0) {
        finish();
        return done;
    }
    const engine::Handle<engine::Slider> slider(bar);
    _progressTween = engine::Tween::To([slider] { return slider ? slider->Value() : 0.0f; }, step, endValue, duration)
                         .OnComplete(finish);
    return done;
}

// Shows whole numbers while the bar slides: 74.6 of 150 reads 75/150. The limit comes from the
// slider, so it must be set before this runs.
void ForestMainWindowGame::ShowProgressText(float value)
{
    engine::Text* text = progressText.Get();
    const engine::Slider* bar = progressBar.Get();
    if (text == nullptr || bar == nullptr) {
        return;
    }
    text->SetText(std::to_string(static_cast<int>(std::nearbyint(value))) + "/"
        + std::to_string(static_cast<int>(std::nearbyint(bar->MaxValue()))));
}

void ForestMainWindowGame::SetPointerInput(bool enable)
{
    for (engine::CanvasGroup* group : {gameView.Get(), boostPanel.Get()}) {
        if (group != nullptr) {
            group->SetBlocksRaycasts(enable);
        }
    }
}

// Listeners go first, so an item update cannot reach boost panels that are being freed.
void ForestMainWindowGame::Free()
{
    _listeners.Clear();
    _clicks.Clear();
    _progressTween.Kill();
    if (::ForestGame* game = forestGame.Get(); game != nullptr && game->Controller != nullptr) {
        game->Controller->Free();
    }
    for (const auto& handle : BoostsOnPanel) {
        if (ForestBoostOnPanel* panel = handle.Get()) {
            panel->Free();
        }
    }
}

void ForestMainWindowGame::OnDestroy() { Free(); }
