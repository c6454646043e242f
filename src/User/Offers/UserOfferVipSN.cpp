/*
 * Runs a store-sold VIP offer from record to purchase. Update adds the display order, bank
 * positions and discounts to what the base class reads. A click leads to the preview or main
 * window; both wait for the store, then report a WindowResult, and a chosen position ends in
 * Subscribe, which hands it to the user's bank. The window callbacks hold a shared pointer to the
 * offer, so it outlives its removal from the list while they wait.
 */
#include "User/Offers/UserOfferVipSN.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferVipSn.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "Static/Bank/UserBank.h"
#include "UI/Screens/Offers/OfferPreviewVipWindowSN.h"
#include "UI/Screens/Offers/OfferVipWindowSN.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

void UserOfferVipSN::Update(const nlohmann::ordered_json& data)
{
    UserOfferVip::Update(data);
    const auto record = engine::json::FromJson<ServerOfferVipSn>(data);
    // The base class has read the types in needTypes; this pass also takes types that only the
    // display order names. It needs both parts in one record: properties arriving without an order
    // go through the base pass alone.
    if (record.Sort) {
        sort = record.Sort;
        if (record.Property) {
            StoreProperties(*record.Sort, *record.Property);
        }
    }
    const UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    if (record.Pos && bank != nullptr) {
        for (const auto& [number, positionId] : *record.Pos) {
            if (auto position = bank->GetById(positionId)) {
                // Position numbers start at 1 and keys at 0, so number 1 lands on key 0, the one
                // GetBankItem reads.
                BankItems[number - 1] = std::move(position);
            }
        }
    }
    if (record.Sale) {
        for (const auto& [number, discount] : *record.Sale) {
            // Numbers 1 to 3 fill slots 0 to 2; others are ignored.
            if (number >= 1 && number <= POSITIONS_COUNT) {
                sales[number - 1] = discount;
            }
        }
    }
}

UserOffer::BankItemPtr UserOfferVipSN::GetBankItem() const
{
    const auto found = BankItems.find(0);
    return found != BankItems.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<VipProperty>> UserOfferVipSN::GetSorted() const
{
    std::vector<std::shared_ptr<VipProperty>> sorted;
    for (const int type : sort.value_or(std::vector<int>{})) {
        // Types without a stored property are left out, so the result can be shorter than the
        // order.
        if (auto property = getByType(type)) {
            sorted.push_back(std::move(property));
        }
    }
    return sorted;
}

int UserOfferVipSN::GetSaleForIndex(int index) const
{
    return index >= 0 && index < POSITIONS_COUNT ? sales[index] : 0;
}

void UserOfferVipSN::OnTimer()
{
    curState = state();
}

void UserOfferVipSN::onIconClick(bool, bool byUser, bool)
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    if (byUser || (settings != nullptr && settings->WasVipSNPreviewShowed())) {
        ShowMain();
        return;
    }
    auto self = std::static_pointer_cast<UserOfferVipSN>(shared_from_this());
    OpenPreviewWindow().Done([self](const WindowResult& result) {
        // A chosen position wins over the close code: the main window opens only when nothing was
        // picked.
        if (result.BankItem != nullptr) {
            self->Subscribe(*result.BankItem);
        } else if (result.Code == CODE_OPEN_MAIN) {
            self->ShowMain();
        }
    });
}

engine::Promise<UserOfferVipSN::WindowResult> UserOfferVipSN::OpenMainWindow()
{
    auto self = std::static_pointer_cast<UserOfferVipSN>(shared_from_this());
    return AfterStore("OfferVipWindowSN").Then([self]() -> engine::Promise<WindowResult> {
        OfferVipWindowSN* window = OfferVipWindowSN::Of(self);
        if (window == nullptr) {
            return engine::Promise<WindowResult>::Resolved(WindowResult{});
        }
        return window->closePromise.Then([](const BankItemPtr& chosen) { return WindowResult{chosen, 0}; });
    });
}

engine::Promise<UserOfferVipSN::WindowResult> UserOfferVipSN::OpenPreviewWindow()
{
    auto self = std::static_pointer_cast<UserOfferVipSN>(shared_from_this());
    return AfterStore("OfferPreviewVipWindowSN").Then([self] {
        return OfferPreviewVipWindowSN::Of(self).Then([](const OfferPreviewVipWindowSN::Result& result) {
            // The preview's pair holds the code first and the position second, the reverse of
            // WindowResult.
            return WindowResult{result.second, result.first};
        });
    });
}

void UserOfferVipSN::ShowMain()
{
    auto self = std::static_pointer_cast<UserOfferVipSN>(shared_from_this());
    OpenMainWindow().Done([self](const WindowResult& result) {
        if (result.BankItem != nullptr) {
            self->Subscribe(*result.BankItem);
        }
    });
}

void UserOfferVipSN::Subscribe(const UserBankItem& bankItem) const
{
    if (UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr) {
        // The reference is set before the purchase starts; offer 12 gives "vipsn_offer_12".
        bank->SetRef("vipsn_offer_" + std::to_string(Id));
        bank->Buy(bankItem);
    }
}

engine::Promise<void> UserOfferVipSN::AfterStore(const std::string& className)
{
    AbstractStorePurchases* purchases = Game::Mobile != nullptr ? Game::Mobile->Purchases.get() : nullptr;
    if (purchases == nullptr) {
        GameLogger::warning("[Offers] No store for " + className);
        return engine::Promise<void>::Rejected();
    }
    return purchases->ShowLoaderAndWaitForInitAndRefresh();
}
