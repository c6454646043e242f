/*
 * Opens the bank for one currency and fills its window. Of first gives way to a super-money offer,
 * then waits for the store to refresh, and only then asks the windows controller for the screen,
 * whose Init picks the tab. Init sets the tab type before UpdateBankItems, which reads it to
 * choose the balance and the pack list, and the row of panels is built last from that list.
 * Closing and logging rely on the same tab type.
 */
#include "UI/Screens/BankScreen.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "UI/Screens/Bank/BankMoneyPanel.h"
#include "UI/Screens/Bank/BankPanels.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/Offers/UserOfferSuperMoney1.h"
#include "User/Offers/UserOfferSuperMoney2.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <exception>

namespace {

// Null while there is no user, so each caller checks before touching the packs.
UserBankPacks* BankScreenPacks() { return Game::User != nullptr ? Game::User->BankPacks.get() : nullptr; }

// The base offer type is cast to its concrete kind, since TryOpenWindow is called on those
// classes; an offer of another kind opens nothing.
void OpenSuperMoneyWindow(UserOfferBuyTimePositions& offer, bool byUser)
{
    if (auto* coins = dynamic_cast<UserOfferSuperMoney1*>(&offer)) {
        coins->TryOpenWindow(byUser, std::nullopt);
    } else if (auto* crystals = dynamic_cast<UserOfferSuperMoney2*>(&offer)) {
        crystals->TryOpenWindow(byUser, std::nullopt);
    }
}

} // namespace

void BankScreen::Of(BankType openBankType, bool byUser, std::function<void()> onNotOpened)
{
    // Without a windows controller there is nowhere to open the screen, so the caller is told at
    // once.
    if (WindowsController* windows = Game::Windows()) {
        Of(*windows, openBankType, byUser, std::move(onNotOpened));
    } else if (onNotOpened) {
        onNotOpened();
    }
}

void BankScreen::Of(WindowsController& windows, BankType openBankType, bool byUser, std::function<void()> onNotOpened)
{
    // The flag is true for crystals and false for coins. A found offer ends the call here, before
    // the store is needed, and onNotOpened does not run.
    if (const auto offer = UserBankPacks::SuperOffer(openBankType == BankType::Crystal)) {
        OpenSuperMoneyWindow(*offer, byUser);
        return;
    }
    AbstractStorePurchases* store = Game::Mobile != nullptr ? Game::Mobile->Purchases.get() : nullptr;
    if (store == nullptr) {
        GameLogger::warning("[Bank] No store: the bank does not open");
        if (onNotOpened) {
            onNotOpened();
        }
        return;
    }
    // The wait may outlast the controller, so the callback holds a handle and asks it again
    // instead of keeping a raw reference.
    engine::Handle<WindowsController> held(&windows);
    store->ShowLoaderAndWaitForInitAndRefresh().Done(
        [held, openBankType, onNotOpened] {
            WindowsController* controller = held.Get();
            // The tab is passed through the setup callback, which runs Init on the opened screen.
            // A controller that is gone and a screen change that yields nothing both end as null
            // and so reach onNotOpened.
            BankScreen* bank = controller != nullptr ? controller->ScreenChange<BankScreen>(
                                   false, [openBankType](BankScreen& opened) { opened.Init(openBankType); })
                                                     : nullptr;
            if (bank == nullptr && onNotOpened) {
                onNotOpened();
            }
        },
        [onNotOpened](const std::exception_ptr& error) {
            // The caller is notified before the rethrow below, which would otherwise skip the
            // notification.
            if (onNotOpened) {
                onNotOpened();
            }
            // A wait that timed out or that the player gave up carries no error.
            if (error) {
                std::rethrow_exception(error);
            }
        });
}

void BankScreen::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    bankTitleField = WindowLayout::TextAt(root, "bankTitleField");
    if (engine::GameObject* panel = WindowLayout::Node(root, "bankMoneyPanel")) {
        bankMoneyPanel = &panel->AddComponent<BankMoneyPanel>();
    }
    // The row is bound before the scroll view is built, because its rectangle becomes the scrolled
    // content further down.
    if (engine::GameObject* row = WindowLayout::Node(root, "bankPanels")) {
        bankPanels = &row->AddComponent<BankPanels>();
    }
    engine::GameObject* scroll = WindowLayout::Node(root, "_scrollRect");
    if (scroll != nullptr) {
        auto& view = scroll->AddComponent<engine::ScrollRect>();
        // The scroll node serves as its own viewport, and with vertical movement off the row moves
        // only sideways.
        view.SetViewport(&engine::RectTransform::Ensure(*scroll));
        view.SetVertical(false);
        if (BankPanels* row = bankPanels.Get()) {
            view.SetContent(&engine::RectTransform::Ensure(row->GetGameObject()));
        }
        _scrollRect = &view;
        // A row scrolled along is cut at the window's edges instead of running over the map.
        if (engine::GameObject* frame = scroll->Parent()) {
            frame->AddComponent<engine::RectMask2D>();
        }
    }
    WindowLayout::AddCloser(*this);
}

void BankScreen::Init(BankType openBankType)
{
    WindowBankType = openBankType;
    WindowLayout::SetText(bankTitleField, Utils::Localize("bank"));
    if (engine::ScrollRect* scroll = _scrollRect.Get()) {
        Util::SetPlatformSetting(*scroll, true);
    }
    // This must come before the row's Init: it points userBankPackItems at the tab's list. If
    // there are still no packs, the row gets an empty list.
    UpdateBankItems();
    if (BankPanels* row = bankPanels.Get()) {
        row->Init(*this, userBankPackItems != nullptr ? *userBankPackItems : Packs{});
    }
}

void BankScreen::UpdateBankItems()
{
    if (BankMoneyPanel* balance = bankMoneyPanel.Get()) {
        balance->Init(WindowBankType);
    }
    if (UserBankPacks* packs = BankScreenPacks()) {
        // This is the address of the vector inside the user's packs, not a copy, so it is valid
        // only while that packs object lives. With no packs the pointer keeps its former value.
        userBankPackItems = WindowBankType == BankType::Crystal ? &packs->CrystalPacks : &packs->MoneyPacks;
    }
}

void BankScreen::Close()
{
    AbstractWindow::Close();
    if (UserBankPacks* packs = BankScreenPacks()) {
        // Only the tab that was shown has its alarms removed: true stands for crystals, false for
        // coins.
        packs->RemoveAlarms(WindowBankType == BankType::Crystal);
    }
}

std::optional<ServerLogsParams> BankScreen::LogParams() const
{
    // The base window's parameters are kept and extended; when it has none, an empty set is the
    // start.
    ServerLogsParams params = AbstractWindow::LogParams().value_or(ServerLogsParams());
    params.AddBankPacks(userBankPackItems != nullptr ? *userBankPackItems : Packs{});
    params.AddBankTab(static_cast<int>(WindowBankType));
    return params;
}

void BankScreen::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBankOpen();
    }
}
