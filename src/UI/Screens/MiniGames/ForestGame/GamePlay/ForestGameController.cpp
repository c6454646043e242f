/*
 * Turns taps, boosts and game events into changes of the forest data and animations of the board.
 * Init focuses the view and subscribes to user, window and cell updates; those updates redraw the
 * view and may move the focus to a new column. Boosts and troll treats follow one path: take the
 * board's lock, play the animation, change the data when it ends, then release the lock. Since
 * animations and windows can finish late, their callbacks check a shared alive flag before they
 * touch the controller.
 */
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameController.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/MiniGames/ForestGame/ForestChestUnlockWindow.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameMouseController.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/GameChecks.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/IForestGameData.h"
#include "User/MiniGames/IForestGameWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/Handle.h"

#include <algorithm>

namespace {

IForestGameData* DataOf(const ForestGame* game) { return game != nullptr ? game->CurrentForest : nullptr; }

bool CanPlay(const ForestGame* game) { return game != nullptr && game->Win != nullptr && game->Win->IsCanPlay(); }

} // namespace

ForestGameController::ForestGameController(::ForestGame* game) : ForestGame(game)
{
    const IForestGameData* data = DataOf(game);
    _field = data != nullptr ? data->Field() : nullptr;
    // The starting value of LastColl is kept so that CheckFocus can later add only the growth
    // since this controller was made.
    _wasServerLastColumn = _field != nullptr ? _field->LastColl : 0;
}

// Pending callbacks hold their own copy of the flag's pointer, so they can still read it after the
// controller is gone and return without using it.
ForestGameController::~ForestGameController()
{
    *_alive = false;
    RemoveListeners();
}

void ForestGameController::Lock() const
{
    if (Game::Locker != nullptr && DataOf(ForestGame) != nullptr) {
        Game::Locker->Lock(DataOf(ForestGame)->LockKey());
    }
}

void ForestGameController::Unlock() const
{
    if (Game::Locker != nullptr && DataOf(ForestGame) != nullptr) {
        Game::Locker->Unlock(DataOf(ForestGame)->LockKey());
    }
}

void ForestGameController::Init()
{
    CreateMouseController();
    // The instant focus comes before the first cell update, whose own CheckFocus then finds the
    // column unchanged and starts no scroll animation.
    CheckFocus(true);
    OnCellsUpdated(nullptr, false);
    AddListeners();
}

void ForestGameController::CreateMouseController() { MouseController = std::make_unique<ForestGameMouseController>(this); }

void ForestGameController::AddListeners()
{
    // Dropping the old subscriptions first keeps a repeated call from handling every event twice.
    RemoveListeners();
    if (Game::User != nullptr) {
        if (Game::User->Items != nullptr) {
            _listeners.Add(Game::User->Items->Updated.Subscribe([this] { OnUserUpdated(); }));
        }
        _listeners.Add(Game::User->Updated.Subscribe([this] { OnUserUpdated(); }));
    }
    if (WindowsController* windows = Game::Windows()) {
        _listeners.Add(windows->WindowOpenEvent.Subscribe([this](AbstractWindow* window) { OnWindowShow(window); }));
    }
    AddOnCellsUpdatedListener();
}

// This subscription is held apart from the others so that it can be dropped and renewed without
// touching them.
void ForestGameController::AddOnCellsUpdatedListener()
{
    _cellsListener = GlobalMiniGames::ForestCellsUpdated.Subscribe(
        [this](UserOfferMiniGame* offer, bool wasShift) { OnCellsUpdated(offer, wasShift); });
}

void ForestGameController::RemoveOnCellsUpdatedListener() { _cellsListener.Dispose(); }

void ForestGameController::RemoveListeners()
{
    _listeners.Clear();
    RemoveOnCellsUpdatedListener();
}

// Stops the event handling but leaves the alive flag set: an animation already running still
// completes its work as long as the controller itself exists.
void ForestGameController::Free()
{
    RemoveListeners();
    if (MouseController != nullptr) {
        MouseController->Free();
    }
}

void ForestGameController::OnUserUpdated()
{
    if (ForestGame != nullptr && ForestGame->View != nullptr) {
        ForestGame->View->OnUserUpdate();
    }
}

void ForestGameController::OnWindowShow(AbstractWindow*)
{
    // Any window that opens cancels the boost being used, whichever window it is.
    if (MouseController != nullptr) {
        MouseController->OnBoostCancelUse();
    }
}

void ForestGameController::OnBookmarkChange()
{
    if (MouseController != nullptr) {
        MouseController->OnBoostCancelUse();
    }
}

void ForestGameController::OnBoostStartUse(
    const std::shared_ptr<Item>& item, const engine::PointerEventData& touch, bool isDragging)
{
    if (MouseController != nullptr) {
        MouseController->OnBoostStartUse(item, touch, isDragging);
    }
}

void ForestGameController::OnBoostCancelUse(const std::shared_ptr<Item>&)
{
    if (MouseController != nullptr) {
        MouseController->OnBoostCancelUse();
    }
}

void ForestGameController::OnCellsUpdated(UserOfferMiniGame*, bool wasShift)
{
    if (ForestGame != nullptr && ForestGame->View != nullptr) {
        ForestGame->View->OnCellsUpdated(wasShift);
    }
    // An update can change the current column, so the focus is checked after the view has taken in
    // the new cells.
    CheckFocus(false);
}

void ForestGameController::CollectReward(ForestFieldCellView* cellView)
{
    IForestGameData* data = DataOf(ForestGame);
    if (cellView == nullptr || cellView->FieldCell == nullptr || data == nullptr) {
        return;
    }
    if (Game::Sound) {
        if (cellView->FieldCell->IsLollipop()) {
            Game::Sound->PlayOnForestLollipopCollect(*data);
        } else {
            Game::Sound->PlayOnForestItemCollect(*data);
        }
    }
    data->GetRewardFromCell(*cellView->FieldCell, false, true, cellView->GetWorldCenter());
}

void ForestGameController::CheckFocus(bool instant)
{
    const IForestGameData* data = DataOf(ForestGame);
    const auto field = data != nullptr ? data->Field() : nullptr;
    if (_field == nullptr || field == nullptr || ForestGame->View == nullptr) {
        return;
    }
    // The local column is shifted by how far LastColl has grown. With CurrentColumn 4 and LastColl
    // gone from 20 to 22, the result is 6; if the last focus was on 5, d is 1, column 0 is
    // searched for rewards and the view focuses on 7.
    const int current = _field->CurrentColumn + (field->LastColl - _wasServerLastColumn);
    if (current == _wasCurrentColumn) {
        return;
    }
    std::vector<ForestFieldCellView*> pending;
    const int d = current - _wasCurrentColumn;
    const ForestGameFieldView* fieldView = ForestGame->View->gameFieldView;
    // Rewards are gathered only on a forward move from a column already focused, so the first
    // focus of a board or a step back collects nothing.
    if (_wasCurrentColumn > 0 && d > 0 && fieldView != nullptr) {
        for (int column = 0; column < d; ++column) {
            for (ForestFieldCellView* view : fieldView->GetCellsByColl(column)) {
                ForestFieldCell* cell = view != nullptr ? view->FieldCell : nullptr;
                // A troll still waiting for its treats is never collected on the way.
                if (cell != nullptr && cell->CanGetReward() && (!cell->InItems || cell->InItems->empty())) {
                    pending.push_back(view);
                }
            }
        }
    }
    // Stored before the view starts moving, so a cell update that arrives during the scroll does
    // not start the same move again.
    _wasCurrentColumn = current;
    const std::shared_ptr<bool> alive = _alive;
    ForestGame->View->FocusColumn(current + 1, pending, [this, alive](ForestFieldCellView* view) {
        if (*alive) {
            CollectReward(view);
        }
    }, instant);
}

// A tap counts only on a usable, emptied cell with no request under way. Trolls and chests are
// tested before plain items because they open their own interface instead of giving the reward at
// once.
void ForestGameController::OnCellClick(ForestFieldCellView* cellView)
{
    ForestFieldCell* cell = cellView != nullptr ? cellView->FieldCell : nullptr;
    if (!CanPlay(ForestGame) || cell == nullptr || !cell->IsCanUse() || !cell->IsEmpty() || cell->IsQuerySended()) {
        return;
    }
    if (cell->IsTroll()) {
        if (ForestGame->View != nullptr) {
            ForestGame->View->OnTrollClick(cellView);
        }
        return;
    }
    if (cell->IsChest()) {
        ForestChestUnlockWindow::Of(cellView);
        return;
    }
    // While a boost is playing, a plain reward is not picked up by a tap.
    if (cell->ItemCount() && !_alreadyBoostUse) {
        CollectReward(cellView);
    }
}

void ForestGameController::OnBoostUsed(const std::shared_ptr<Item>& boost, ForestFieldCellView* cellView)
{
    if (_alreadyBoostUse || cellView == nullptr || ForestGame == nullptr || ForestGame->View == nullptr) {
        return;
    }
    Lock();
    // Set before the animation starts, so a second boost is ignored until this one has been
    // applied.
    _alreadyBoostUse = true;
    const std::shared_ptr<bool> alive = _alive;
    engine::Handle<ForestFieldCellView> target(cellView);
    // The cell is taken now, so the boost is applied to the one it was used on even if the view
    // shows another cell by the time the animation ends.
    ForestFieldCell* cell = cellView->FieldCell;
    ForestGame->View->PlayBoost(boost, cellView).Done([this, alive, boost, cell] {
        if (!*alive) {
            return;
        }
        if (IForestGameData* data = DataOf(ForestGame); data != nullptr && cell != nullptr) {
            data->BoostUse(boost, *cell, false);
        }
        // The flag and the lock are released before the redraw and the event, so their handlers
        // already see a board that accepts boosts.
        _alreadyBoostUse = false;
        Unlock();
        OnCellsUpdated(nullptr, false);
        EventController::TriggerEvent(GameEvents::OnForestClear());
    });
}

void ForestGameController::OnBoostBuy(const std::shared_ptr<Item>& item, bool)
{
    IForestGameData* data = DataOf(ForestGame);
    if (item == nullptr || data == nullptr) {
        return;
    }
    // A player who already holds one of the boost needs no purchase window.
    if (Game::Checks != nullptr && Game::Checks->EnoughItems(*item, 1, 0, false)) {
        return;
    }
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return;
    }
    // The callback is built before the window exists, so both share a holder that is filled once
    // the window has been opened. When it runs, the handle yields null if the window is already
    // gone.
    auto opened = std::make_shared<engine::Handle<AbstractWindow>>();
    *opened = engine::Handle<AbstractWindow>(WindowsControllerExtension::OpenBuyForestBoost(*windows, *item, *data, [opened] {
        if (AbstractWindow* window = opened->Get()) {
            window->Close();
        }
    }));
}

void ForestGameController::OnTrollTreat(ForestFieldCellView* cellView)
{
    ForestFieldCell* cell = cellView != nullptr ? cellView->FieldCell : nullptr;
    IForestGameData* data = DataOf(ForestGame);
    if (cell == nullptr || data == nullptr || cell->IsQuerySended() || !cell->InItems || cell->InItems->empty()) {
        return;
    }
    // With enough treats the troll is fed at once; otherwise the window is opened and feeding
    // waits for its callback.
    if (Game::Checks != nullptr && Game::Checks->EnoughItems(*cell->InItems, 1)) {
        GiveTreat(cellView);
        return;
    }
    std::vector<ItemCount> missing;
    for (const ItemCount& need : *cell->InItems) {
        const int held = need.UserCount();
        if (need.Count > held) {
            ItemCount lack = need.Clone();
            // Only the shortfall is listed: a need of 5 with 2 held gives 3. The count is changed
            // on a clone, so the cell's own demand stays as it was.
            lack.Count = need.Count - held;
            missing.push_back(lack);
        }
    }
    const std::shared_ptr<bool> alive = _alive;
    engine::Handle<ForestFieldCellView> handle(cellView);
    data->OpenNotEnoughWindow(missing, [this, alive, handle] {
        if (*alive && handle.Get() != nullptr) {
            GiveTreat(handle.Get());
        }
    }, true);
}

// Repeats the checks made on the tap, because it may run much later from the window's callback,
// when the cell, the stock or the right to play may have changed.
void ForestGameController::GiveTreat(ForestFieldCellView* cellView)
{
    ForestFieldCell* cell = cellView->FieldCell;
    IForestGameData* data = DataOf(ForestGame);
    if (cell == nullptr || data == nullptr || cell->IsQuerySended() || !CanPlay(ForestGame)) {
        return;
    }
    if (cell->InItems) {
        const bool lacking = std::any_of(cell->InItems->begin(), cell->InItems->end(),
            [](const ItemCount& need) { return !need.EnoughInUser(); });
        if (lacking) {
            return;
        }
    }
    // Copied before the animation, so the drop shown at the end does not depend on what giving the
    // reward does to the cell.
    const std::vector<ItemCount> drop = cell->OutItems.value_or(std::vector<ItemCount>{});
    Lock();
    // The sound is chosen by whether the drop contains the lollipop item, which only CurrentForest
    // data can name; other data plays none here.
    if (Game::Sound && dynamic_cast<const CurrentForest*>(data) != nullptr) {
        const auto lollipop = dynamic_cast<const CurrentForest*>(data)->LollipopItem();
        const bool hasLollipop = lollipop != nullptr
            && std::any_of(drop.begin(), drop.end(), [&lollipop](const ItemCount& item) { return item.ItemId == lollipop->Id; });
        if (hasLollipop) {
            Game::Sound->PlayOnForestLollipopCollect(*data);
        } else {
            Game::Sound->PlayOnForestItemCollect(*data);
        }
    }
    const std::shared_ptr<bool> alive = _alive;
    engine::Handle<ForestFieldCellView> handle(cellView);
    cellView->MakeTreatAnim().Done([this, alive, handle, cell, drop] {
        if (!*alive) {
            return;
        }
        IForestGameData* game = DataOf(ForestGame);
        // The reward is granted even if the view has gone in the meantime; only the flying drop
        // needs the view, for its starting point.
        if (game != nullptr) {
            game->GetRewardFromCell(*cell, false, false, {});
            game->OnCellsUpdate(false);
        }
        ForestFieldCellView* view = handle.Get();
        if (Game::HUD && view != nullptr && !drop.empty()) {
            Game::HUD->DropController().DropItems(drop, view->GetWorldCenter());
        }
        Unlock();
    });
}
