/*
 * Shows two buffs side by side, the one to be given up and the one to be kept, and swaps them in
 * UserBuffs once the player agrees. Of opens the window, Init fills both cards and wires the
 * button, and Replace does the swap. The answer travels through one promise that Replace settles
 * with true and Close with false, whichever comes first.
 */
#include "UI/Screens/Buffs/BuffsReplaceWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Buffs/BuffCard.h"
#include "UI/Screens/Buffs/BuffsWindowLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Buffs/UserBuffs.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <utility>

engine::Promise<bool> BuffsReplaceWindow::Of(std::shared_ptr<ItemBuff> changed, std::shared_ptr<ItemBuff> hold)
{
    return Of(nullptr, std::move(changed), std::move(hold));
}

engine::Promise<bool> BuffsReplaceWindow::Of(WindowsController* windows, std::shared_ptr<ItemBuff> changed, std::shared_ptr<ItemBuff> hold)
{
    windows = windows != nullptr ? windows : Game::Windows();
    // Both buffs are captured by reference and moved into Init, so the callback has to run during
    // this call and only once.
    auto* window = windows != nullptr ? windows->ScreenChange<BuffsReplaceWindow>(
        false, [&](BuffsReplaceWindow& opened) { opened.Init(std::move(changed), std::move(hold)); }, true) : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[BuffsReplaceWindow] The window did not open");
        return engine::Promise<bool>::Resolved(false);
    }
    return window->Promise;
}

void BuffsReplaceWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    holdDesc = WindowLayout::TextAt(root, "holdDesc");
    changeDesc = WindowLayout::TextAt(root, "changeDesc");
    btnReplace = WindowLayout::ButtonAt(root, "btnReplace");
    WindowLayout::AddCloser(*this);
}

// The argument order is the same as in Of and ReplaceBuff: first the buff that goes, then the one
// that stays. Both have the same type, so the compiler would not notice a swap.
void BuffsReplaceWindow::Init(std::shared_ptr<ItemBuff> changed, std::shared_ptr<ItemBuff> hold)
{
    _changed = std::move(changed);
    _hold = std::move(hold);
    // Each card is looked up on the first Init only; later calls refill the one already held.
    if (!holdCard) {
        holdCard = BuffsWindowLayout::CardAt(GetGameObject(), "holdCard");
    }
    if (!changedCard) {
        changedCard = BuffsWindowLayout::CardAt(GetGameObject(), "changedCard");
    }
    if (holdCard) {
        holdCard->OfItem(_hold);
    }
    if (changedCard) {
        changedCard->OfItem(_changed);
    }
    WindowLayout::SetText(title, Utils::Localize("buffs_replace_title"));
    WindowLayout::SetText(changeDesc, Utils::Localize("buff_deleted"));
    WindowLayout::SetText(holdDesc, Utils::Localize("buff_holded"));
    if (btnReplace) {
        btnReplace->SetText(Utils::Localize("replace"));
        // Clears the listener of an earlier Init, which would otherwise run Replace a second time
        // on the same click.
        btnReplace->RemoveAllClickListeners();
        engine::Handle<BuffsReplaceWindow> self(this);
        btnReplace->onClick().Subscribe([self](engine::Unit) {
            if (BuffsReplaceWindow* window = self.Get()) {
                window->Replace();
            }
        });
    }
}

void BuffsReplaceWindow::Replace()
{
    if (UserBuffs* buffs = BuffsWindowLayout::Buffs()) {
        // The swap comes before the answer, so a caller that gets true can rely on the store being
        // up to date.
        buffs->ReplaceBuff(_changed, _hold);
    }
    // Settled ahead of Close, which would otherwise answer false for a swap that went through.
    BuffsWindowLayout::ResolveOnce(Promise, true);
    Close();
}

// Closing without a swap must still answer, or the window that asked would wait forever.
void BuffsReplaceWindow::Close()
{
    BuffsWindowLayout::ResolveOnce(Promise, false);
    AbstractWindow::Close();
}
