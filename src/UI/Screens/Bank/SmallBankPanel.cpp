#include "UI/Screens/Bank/SmallBankPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Bank/BankMainItem.h"
#include "UI/Screens/Bank/BankPanelLook.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SmallBankPanel::Awake()
{
    BankPanel::Awake();
    engine::GameObject& root = GetGameObject();
    buyButton = WindowLayout::BasicButtonAt(root, "buyButton");
    priceMainItem = BankMainItem::At(root, "priceMainItem");
    bankMainItem = BankMainItem::At(root, "bankMainItem");
    panelIcon = WindowLayout::ImageAt(root, "panelIcon");
    saleContainer = WindowLayout::Node(root, "saleContainer");
    salePercent = WindowLayout::TextAt(root, "salePercent");
    oldPriceField = WindowLayout::TextAt(root, "oldPriceField");
}

void SmallBankPanel::Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition)
{
    if (userBankPackItem == nullptr) {
        GameLogger::warning("SmallBankPanel Init userBankPackItem is null");
        return;
    }
    Store(window, std::move(userBankPackItem), tileXPosition, tileGeneralXPosition);
    const ::UserBankPackItem& pack = *UserBankPackItem();
    if (pack.IsAd()) {
        InitAdvert();
        return;
    }
    if (saleContainer && salePercent && oldPriceField) {
        BankPanelLook::ShowSale(saleContainer.Get(), salePercent, oldPriceField.Get(), pack);
    }
    BankPanelLook::ShowIcon(panelIcon.Get(), pack);
    SetBankMainItem(bankMainItem.Get(), pack);
    SetBankPrice(priceMainItem.Get(), pack, false);
    const engine::Handle<SmallBankPanel> self(this);
    BankPanelLook::WireBuy(buyButton.Get(), pack.ForReal() || pack.IsFree(), [self] {
        if (self) {
            self->OnBuy();
        }
    });
}

void SmallBankPanel::InitAdvert()
{
    const ::UserBankPackItem& pack = *UserBankPackItem();
    SetBankMainItem(bankMainItem.Get(), pack);
    BankPanelLook::ShowIcon(panelIcon.Get(), pack);
    if (BankMainItem* price = priceMainItem.Get()) {
        price->SetBankMainItem({}, Utils::Localize("cinema_watch"));
    }
    const engine::Handle<SmallBankPanel> self(this);
    BankPanelLook::WireBuy(buyButton.Get(), true, [self] {
        if (self) {
            self->WatchAd();
        }
    });
    CheckAdOnTimer();
    _adTimer.Dispose();
    _adTimer = engine::FrameStreams::Interval(AD_CHECK_SECONDS, [this] { CheckAdOnTimer(); });
}

void SmallBankPanel::CheckAdOnTimer()
{
    const Pack& pack = UserBankPackItem();
    const AdvertisingController* adverts = Game::AdvertisingController();
    const bool ready = pack != nullptr && adverts != nullptr && adverts->IsBankPackAdvAvailable(pack->AdvertId);
    if (ready == _wasAdvert) {
        return;
    }
    _wasAdvert = ready;
    if (ready) {
        ServerLogs::OnAdvertSeen(pack->AdvertId);
    }
}

void SmallBankPanel::OnDestroy()
{
    _adTimer.Dispose();
    BankPanel::OnDestroy();
}

void SmallBankPanel::WatchAd()
{
    const Pack pack = UserBankPackItem();
    AdvertisingController* adverts = Game::AdvertisingController();
    if (pack == nullptr || adverts == nullptr || !adverts->IsBankPackAdvAvailable(pack->AdvertId)) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundProhibited();
        }
        Utils::ShowFloatingFromPosText(GetGameObject().GetTransform(), Utils::Localize("no_reward_text"), {});
        return;
    }
    const engine::Handle<SmallBankPanel> self(this);
    adverts->ShowAdvertising(pack->AdvertId, [self, pack](const AdOptions& options) {
        TakePack(*pack, &options, YouGotItemsWindow::TYPE_PAY);
        if (self) {
            self->CloseBank();
        }
    }, nullptr);
}
