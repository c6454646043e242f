/*
 * Asks for confirmation before a running buff is deleted and reports the choice through a promise.
 * Of opens the window and returns that promise, and Init shows the buff and ties the delete button
 * to Remove. Remove and Close both try to settle the same promise, and the first one to do so
 * decides the answer, so the order of settling and closing matters.
 */
#include "UI/Screens/Buffs/BuffsRemoveActiveWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/ItemBuff.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Buffs/BuffCard.h"
#include "UI/Screens/Buffs/BuffsWindowLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffs.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <utility>

engine::Promise<bool> BuffsRemoveActiveWindow::Of(std::shared_ptr<UserBuff> buff)
{
    return Of(nullptr, std::move(buff));
}

engine::Promise<bool> BuffsRemoveActiveWindow::Of(WindowsController* windows, std::shared_ptr<UserBuff> buff)
{
    windows = windows != nullptr ? windows : Game::Windows();
    // Init runs inside this call, so the window is filled and wired before Of returns its promise.
    // The lambda borrows the local buff and must not outlive the call.
    auto* window = windows != nullptr ? windows->ScreenChange<BuffsRemoveActiveWindow>(
        false, [&](BuffsRemoveActiveWindow& opened) { opened.Init(std::move(buff)); }, true) : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[BuffsRemoveActiveWindow] The window did not open");
        return engine::Promise<bool>::Resolved(false);
    }
    // The caller's copy has to share its state with _promise, which Remove or Close settles later.
    return window->Promise();
}

void BuffsRemoveActiveWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    ask = WindowLayout::TextAt(root, "ask");
    btnRemove = WindowLayout::ButtonAt(root, "btnRemove");
    WindowLayout::AddCloser(*this);
}

void BuffsRemoveActiveWindow::Init(std::shared_ptr<UserBuff> buff)
{
    _buff = std::move(buff);
    WindowLayout::SetText(title, Utils::Localize("buff_remove_title"));
    // The text needs both the running buff and its Item; if either is null the description is left
    // empty.
    WindowLayout::SetText(desc, _buff != nullptr && _buff->Item != nullptr ? _buff->Item->GetDescription(true) : "");
    WindowLayout::SetText(ask, Utils::Localize("buff_remove_desc"));
    // Looked up once and kept, so another Init reuses the same card.
    if (!buffCard) {
        buffCard = BuffsWindowLayout::CardAt(GetGameObject(), "buffCard");
    }
    if (buffCard && _buff != nullptr) {
        buffCard->OfUserBuff(_buff);
    }
    if (btnRemove) {
        btnRemove->SetText(Utils::Localize("delete"));
        btnRemove->RemoveAllClickListeners();
        // Captured by value in the listener, which can outlive this call and must cope with a
        // window that no longer exists.
        engine::Handle<BuffsRemoveActiveWindow> self(this);
        btnRemove->onClick().Subscribe([self](engine::Unit) {
            if (BuffsRemoveActiveWindow* window = self.Get()) {
                window->Remove();
            }
        });
    }
}

void BuffsRemoveActiveWindow::Remove()
{
    BuffsWindowLayout::Play(&SoundManager::PlaySoundCancel);
    if (UserBuffs* buffs = BuffsWindowLayout::Buffs()) {
        buffs->DeleteFromActive(_buff);
    }
    // True has to be settled before Close, whose own false would otherwise be the answer to a
    // completed deletion.
    BuffsWindowLayout::ResolveOnce(_promise, true);
    Close();
}

// Covers each way of closing. After Remove the promise is already settled and the false is
// ignored; when the player just closes the window, it releases the waiting caller.
void BuffsRemoveActiveWindow::Close()
{
    BuffsWindowLayout::ResolveOnce(_promise, false);
    AbstractWindow::Close();
}

void BuffsRemoveActiveWindow::OnShowPlaySound() { BuffsWindowLayout::Play(&SoundManager::PlaySoundProhibited); }
