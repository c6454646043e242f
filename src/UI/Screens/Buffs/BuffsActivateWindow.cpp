/*
 * Opens a window that offers to activate or delete one stored buff and hands the caller a promise
 * of the outcome. Of opens the window, Init fills it and wires the buttons, and a click leads to
 * Activate or Remove, which change UserBuffs, settle the promise and close. OnAwake has to find
 * the child nodes before Init runs, because Init skips a button it has no handle for.
 */
#include "UI/Screens/Buffs/BuffsActivateWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/ItemBuff.h"
#include "UI/ControlElements/ButtonDoubleTextIcon.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Buffs/BuffCard.h"
#include "UI/Screens/Buffs/BuffsWindowLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/Buffs/UserBuffs.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <utility>

engine::Promise<bool> BuffsActivateWindow::Of(std::shared_ptr<ItemBuff> buff)
{
    return Of(nullptr, std::move(buff));
}

engine::Promise<bool> BuffsActivateWindow::Of(WindowsController* windows, std::shared_ptr<ItemBuff> buff)
{
    windows = windows != nullptr ? windows : Game::Windows();
    // The callback holds buff by reference and moves it out, so it has to run before ScreenChange
    // returns and at most once.
    BuffsActivateWindow* window = windows != nullptr ? windows->ScreenChange<BuffsActivateWindow>(
        false, [&](BuffsActivateWindow& opened) { opened.Init(std::move(buff)); }, true) : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[BuffsActivateWindow] The window did not open");
        return engine::Promise<bool>::Resolved(false);
    }
    // Read after Init has run, because Init replaces the promise and an earlier copy would not be
    // the one the buttons settle.
    return window->Promise;
}

void BuffsActivateWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    ask = WindowLayout::TextAt(root, "ask");
    btnActivate = WindowLayout::ButtonAt(root, "btnActivate");
    btnActivatePay = BuffsWindowLayout::PriceButtonAt(root, "btnActivatePay");
    btnRemove = WindowLayout::ButtonAt(root, "btnRemove");
    btnClose = WindowLayout::BasicButtonAt(root, "btnClose");
    WindowLayout::AddCloser(*this);
}

// Gives the plain button while its node is active and the priced one otherwise. The result is null
// when the chosen button was not found.
BasicButton* BuffsActivateWindow::buttonActivate() const
{
    if (btnActivate && btnActivate->GetGameObject().ActiveSelf()) {
        return btnActivate.Get();
    }
    return btnActivatePay.Get();
}

BasicButton* BuffsActivateWindow::buttonRemove() const { return btnRemove.Get(); }

void BuffsActivateWindow::Init(std::shared_ptr<ItemBuff> buff)
{
    // Set ahead of the early return below, so a new opening starts with an unsettled promise even
    // when there is no buff to show.
    Promise = engine::Promise<bool>();
    Buff = std::move(buff);
    UserBuffs* buffs = BuffsWindowLayout::Buffs();
    if (Buff == nullptr || buffs == nullptr) {
        return;
    }
    if (!buffCard) {
        buffCard = BuffsWindowLayout::CardAt(GetGameObject(), "buffCard");
    }
    if (buffCard) {
        buffCard->OfItem(Buff);
    }
    WindowLayout::SetText(title, Utils::Localize("buffs_activate_title"));
    WindowLayout::SetText(desc, Buff->GetDescription(true));
    WindowLayout::SetText(ask, Utils::Localize("buffs_activate_question", {Buff->Name()}));
    // The click handlers keep a handle instead of `this`, so a click that arrives after the window
    // is gone finds null and does nothing.
    engine::Handle<BuffsActivateWindow> self(this);
    auto activate = [self] {
        if (BuffsActivateWindow* window = self.Get()) {
            window->Activate();
        }
    };
    // Just one of the two buttons is shown: the plain one while an active place is free, the
    // priced one, which takes a double click, when none is.
    const bool freePlace = buffs->CanAddToActive();
    WindowLayout::SetActive(btnActivate ? &btnActivate->GetGameObject() : nullptr, freePlace);
    WindowLayout::SetActive(btnActivatePay ? &btnActivatePay->GetGameObject() : nullptr, !freePlace);
    if (freePlace && btnActivate) {
        btnActivate->SetText(Utils::Localize("activate"));
        // Without this a second Init on the same window would leave the old listener in place, and
        // one click would call Activate twice.
        btnActivate->RemoveAllClickListeners();
        btnActivate->onClick().Subscribe([activate](engine::Unit) { activate(); });
    } else if (btnActivatePay) {
        BuffsWindowLayout::ShowPrice(btnActivatePay.Get(), "activate", buffs->GetAddToActivatePrice());
        btnActivatePay->RemoveAllClickListeners();
        btnActivatePay->SetOnDoubleClick(activate);
    }
    // A running buff of the same type rules out activation, so both buttons are disabled and the
    // question gives way to a notice. Deleting stays possible.
    if (buffs->GetActiveBuffWithType(Buff->BuffType()) != nullptr) {
        // The two buttons have different types, so the casts give the list one common element
        // type.
        for (BasicButton* button : {static_cast<BasicButton*>(btnActivate.Get()), static_cast<BasicButton*>(btnActivatePay.Get())}) {
            if (button != nullptr) {
                button->SetButtonEnabled(false);
            }
        }
        WindowLayout::SetText(ask, Utils::Localize("buffs_is_active"));
    }
    if (btnRemove) {
        btnRemove->SetText(Utils::Localize("delete"));
        btnRemove->RemoveAllClickListeners();
        btnRemove->onClick().Subscribe([self](engine::Unit) {
            if (BuffsActivateWindow* window = self.Get()) {
                window->Remove();
            }
        });
    }
}

void BuffsActivateWindow::Activate()
{
    UserBuffs* buffs = BuffsWindowLayout::Buffs();
    // Checked again at the click, since the active buffs may have changed since Init.
    if (buffs == nullptr || Buff == nullptr || !buffs->CanActivate(*Buff, true)) {
        return;
    }
    // Money matters only when no place is free: with a free place the first test fails and the
    // price is never looked at. Missing Game::Checks counts as not enough money.
    if (!buffs->CanAddToActive()
        && (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(buffs->GetAddToActivatePrice(), true))) {
        return;
    }
    // Activated before the promise is settled, so whoever receives true finds the change already
    // made.
    buffs->ActivateBuff(Buff);
    BuffsWindowLayout::ResolveOnce(Promise, true);
    Close();
}

void BuffsActivateWindow::Remove()
{
    if (UserBuffs* buffs = BuffsWindowLayout::Buffs()) {
        buffs->DeleteFromStore(Buff);
    }
    BuffsWindowLayout::ResolveOnce(Promise, true);
    Close();
}
