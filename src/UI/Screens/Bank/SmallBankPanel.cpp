/*
 * Runs a small tile in one of two modes, chosen in Init by whether the pack is an advert. An
 * ordinary pack gets its sale mark, price and a buy button; an advert pack gets a watch button and
 * a repeating check of whether an advert is ready. The timer started for adverts runs until it is
 * disposed in OnDestroy.
 */
#include "UI/Screens/Bank/SmallBankPanel.h"

#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Bank/BankMainItem.h"
#include "UI/Screens/Bank/BankPanelLook.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/BankPacks/UserBankPackItem.h"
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
    // Checked before Store, so a null pack only leaves a warning and whatever the tile held
    // before.
    if (userBankPackItem == nullptr) {
        GameLogger::warning("SmallBankPanel Init userBankPackItem is null");
        return;
    }
    Store(window, std::move(userBankPackItem), tileXPosition, tileGeneralXPosition);
    const ::UserBankPackItem& pack = *UserBankPackItem();
    // The advert branch returns early: it shows no sale mark or pack price and must not wire
    // OnBuy.
    if (pack.IsAd()) {
        InitAdvert();
        return;
    }
    // The sale mark is optional here: unless all three of its views are found, it is skipped as a
    // whole.
    if (saleContainer && salePercent && oldPriceField) {
        BankPanelLook::ShowSale(saleContainer.Get(), salePercent, oldPriceField.Get(), pack);
    }
    BankPanelLook::ShowIcon(panelIcon.Get(), pack);
    SetBankMainItem(bankMainItem.Get(), pack);
    SetBankPrice(priceMainItem.Get(), pack, false);
    BankPanelLook::WireClick(buyButton.Get(), pack.ForReal() || pack.IsFree(), *this, &SmallBankPanel::OnBuy);
}

// Reads the stored pack without a null test, so it may be called only after Store, as Init does.
void SmallBankPanel::InitAdvert()
{
    const ::UserBankPackItem& pack = *UserBankPackItem();
    SetBankMainItem(bankMainItem.Get(), pack);
    BankPanelLook::ShowIcon(panelIcon.Get(), pack);
    if (BankMainItem* price = priceMainItem.Get()) {
        price->SetBankMainItem(nullptr, Utils::Localize("cinema_watch"));
    }
    BankPanelLook::WireClick(buyButton.Get(), true, *this, &SmallBankPanel::WatchAd);
    // Checked once directly, so the button's state does not wait for the timer. The old timer is
    // then disposed before a new one starts, or a second Init would leave two running.
    CheckAdOnTimer();
    _adTimer.Dispose();
    _adTimer = engine::FrameStreams::Interval(AD_CHECK_SECONDS, [this] { CheckAdOnTimer(); });
}

// _wasAdvert carries the readiness from one check to the next, which is how a change can be told
// from a repeat.
void SmallBankPanel::CheckAdOnTimer() { CheckAdvertReadiness(_wasAdvert); }

// The timer's callback holds a bare this, so it has to stop before the panel goes away.
void SmallBankPanel::OnDestroy()
{
    _adTimer.Dispose();
    BankPanel::OnDestroy();
}

void SmallBankPanel::WatchAd()
{
    BasicButton* button = buyButton.Get();
    // The advert is tied to the button's object, or to the tile's own when there is no button.
    WatchAdvert(YouGotItemsWindow::TYPE_PAY, button != nullptr ? button->GetGameObject() : GetGameObject());
}
