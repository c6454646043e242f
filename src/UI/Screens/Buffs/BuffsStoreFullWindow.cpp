/*
 * Decides what becomes of a buff that has no free place, in store mode or in active mode as
 * isActiveStore says. Init sets texts, price and buttons for the mode, and the buttons lead to
 * OnReplace, OnPay or Remove. All successful paths end in Finish, which settles the promise with
 * true before closing. That order is vital, because Close treats a pending promise as a buff
 * nobody has dealt with.
 */
#include "UI/Screens/Buffs/BuffsStoreFullWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/ItemBuff.h"
#include "UI/ControlElements/ButtonDoubleTextIcon.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Buffs/BuffCard.h"
#include "UI/Screens/Buffs/BuffsReplaceWindow.h"
#include "UI/Screens/Buffs/BuffsStoreWindow.h"
#include "UI/Screens/Buffs/BuffsWindowLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Buffs/UserBuffs.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <utility>

engine::Promise<bool> BuffsStoreFullWindow::Of(std::shared_ptr<ItemBuff> buff, bool isActiveStore)
{
    return Of(nullptr, std::move(buff), isActiveStore);
}

engine::Promise<bool> BuffsStoreFullWindow::Of(WindowsController* windows, std::shared_ptr<ItemBuff> buff, bool isActiveStore)
{
    windows = windows != nullptr ? windows : Game::Windows();
    auto* window = windows != nullptr ? windows->ScreenChange<BuffsStoreFullWindow>(
        false, [&](BuffsStoreFullWindow& opened) { opened.Init(std::move(buff), isActiveStore); }, true) : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[BuffsStoreFullWindow] The window did not open");
        return engine::Promise<bool>::Resolved(false);
    }
    return window->_promise;
}

void BuffsStoreFullWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    btnToStoreChange = WindowLayout::ButtonAt(root, "btnToStoreChange");
    btnToStorePay = BuffsWindowLayout::PriceButtonAt(root, "btnToStorePay");
    btnRemove = WindowLayout::ButtonAt(root, "btnRemove");
    WindowLayout::AddCloser(*this);
}

void BuffsStoreFullWindow::Init(std::shared_ptr<ItemBuff> buff, bool isActiveStore)
{
    // In store mode closing deletes the buff, so the back button must not be able to trigger it.
    CanCloseByBackButton = false;
    _buff = std::move(buff);
    _isActiveStore = isActiveStore;
    // Replaced while Init runs inside ScreenChange, so Of returns this new promise and Close finds
    // it pending until a choice is made.
    _promise = engine::Promise<bool>();
    UserBuffs* buffs = BuffsWindowLayout::Buffs();
    // Used for display only, with 0 when there are no user buffs. OnPay asks for the price again.
    const int price = buffs == nullptr ? 0 : isActiveStore ? buffs->GetAddToActivatePrice() : buffs->GetAddToStorePrice();
    WindowLayout::SetText(title, Utils::Localize(isActiveStore ? "buffs_active_full_title" : "buffs_store_full_title"));
    WindowLayout::SetText(desc, _buff != nullptr ? _buff->GetDescription(true) : "");
    if (!buffCard) {
        buffCard = BuffsWindowLayout::CardAt(GetGameObject(), "buffCard");
    }
    if (buffCard && _buff != nullptr) {
        buffCard->OfItem(_buff);
    }
    engine::Handle<BuffsStoreFullWindow> self(this);
    // Turns a member function into a callable without arguments that first checks whether the
    // window still exists. The inner lambda copies both the handle and the member pointer, so it
    // stays valid after Init returns.
    auto on = [self](void (BuffsStoreFullWindow::*action)()) {
        return [self, action] {
            if (BuffsStoreFullWindow* window = self.Get()) {
                (window->*action)();
            }
        };
    };
    if (btnToStoreChange) {
        // Replacing means giving up a stored buff, so the button is hidden in active mode.
        WindowLayout::SetActive(&btnToStoreChange->GetGameObject(), !isActiveStore);
        btnToStoreChange->SetText(Utils::Localize("replace"));
        btnToStoreChange->RemoveAllClickListeners();
        // The click event passes a Unit that the callable does not take, hence the wrapper;
        // SetOnDoubleClick accepts the callable directly.
        btnToStoreChange->onClick().Subscribe([run = on(&BuffsStoreFullWindow::OnReplace)](engine::Unit) { run(); });
    }
    if (btnToStorePay) {
        BuffsWindowLayout::ShowPrice(btnToStorePay.Get(), isActiveStore ? "activate" : "to_store", price);
        btnToStorePay->RemoveAllClickListeners();
        btnToStorePay->SetOnDoubleClick(on(&BuffsStoreFullWindow::OnPay));
    }
    if (btnRemove) {
        btnRemove->SetText(Utils::Localize("delete"));
        btnRemove->RemoveAllClickListeners();
        btnRemove->onClick().Subscribe([run = on(&BuffsStoreFullWindow::Remove)](engine::Unit) { run(); });
    }
}

void BuffsStoreFullWindow::OnReplace()
{
    engine::Handle<BuffsStoreFullWindow> self(this);
    // Passing a callback puts the store window into picking mode: a click on a stored card comes
    // back here instead of opening BuffsActivateWindow.
    BuffsStoreWindow::Of(Controller.Get(), [self](const std::shared_ptr<ItemBuff>& picked) {
        BuffsStoreFullWindow* window = self.Get();
        if (window == nullptr) {
            return;
        }
        // The picked buff is given up and the won one is kept. BuffsReplaceWindow makes the swap
        // itself, so only finishing is left to do here.
        BuffsReplaceWindow::Of(window->Controller.Get(), picked, window->_buff).Done(
            [self](bool replaced) {
                // A refusal leaves this window open with its promise pending, so the player can
                // still pay, delete or pick another buff.
                if (BuffsStoreFullWindow* full = self.Get(); full != nullptr && replaced) {
                    full->Finish();
                }
            },
            [](const std::exception_ptr&) {});
    });
}

void BuffsStoreFullWindow::OnPay()
{
    UserBuffs* buffs = BuffsWindowLayout::Buffs();
    if (buffs == nullptr || _buff == nullptr) {
        return;
    }
    // Taken at the click and not from Init, as the price may have changed while the window was
    // open.
    const int price = _isActiveStore ? buffs->GetAddToActivatePrice() : buffs->GetAddToStorePrice();
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(price, true)) {
        return;
    }
    if (_isActiveStore) {
        // A buff that may not be activated leaves the window open and the promise pending, so
        // another choice remains.
        if (!buffs->CanActivate(*_buff, true)) {
            return;
        }
        buffs->ActivateBuff(_buff);
    } else {
        buffs->PutToStore(_buff);
    }
    Finish();
}

void BuffsStoreFullWindow::Remove()
{
    if (UserBuffs* buffs = BuffsWindowLayout::Buffs()) {
        // In store mode the buff has not been put into the store yet, which only OnPay does, so it
        // is deleted from the items instead.
        _isActiveStore ? buffs->DeleteFromStore(_buff) : buffs->DeleteFromItems(_buff);
    }
    Finish();
}

void BuffsStoreFullWindow::Finish()
{
    // If Close ran first in store mode, it would find the promise pending and call Remove,
    // deleting a buff that was just paid for or swapped in.
    BuffsWindowLayout::ResolveOnce(_promise, true);
    Close();
}

void BuffsStoreFullWindow::Close()
{
    // In store mode a plain close runs Close, Remove, Finish and Close again. The second pass
    // finds the promise settled with true and goes on to the base class. In active mode false is
    // settled here and the buff is left alone.
    if (_promise.IsPending()) {
        if (_isActiveStore) {
            _promise.Resolve(false);
        } else {
            // Throwing the buff away settles the answer and closes the window.
            Remove();
            // The nested Close has already closed the window, so going on would close it twice.
            return;
        }
    }
    AbstractWindow::Close();
}
