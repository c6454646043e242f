/*
 * Turns server records into the offer's state, sells its single position and claims the recurring
 * reward. IsBought and the reward time are written only by Update, so neither a purchase nor a
 * claim changes them directly; the next record does.
 */
#include "User/Offers/UserOfferMonthOffer.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferMO.h"
#include "Static/Items/Item.h"
#include "UI/Screens/Offers/OfferMOWindow.h"
#include "User/Offers/OfferBankPositions.h"
#include "User/Offers/OfferPrizeClaim.h"
#include "Utils/TextFormatting.h"

#include <memory>
#include <stdexcept>

namespace {

// The bought position is always kept under this number.
constexpr int POSITION = 1;

} // namespace

void UserOfferMonthOffer::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = ServerOfferMO::Read(data);
    if (record.Pos) {
        BankItems[POSITION] = OfferBankPositions::GetById(*record.Pos);
        BankItem = OfferBankPositions::Main(BankItems);
    }
    if (record.Sale) {
        _sale = *record.Sale;
    }
    if (record.SaleKey) {
        _saleKey = record.SaleKey;
    }
    if (record.Icons) {
        _icons = *record.Icons;
    }
    if (record.RewardItems) {
        Reward = *record.RewardItems;
    }
    if (record.Bought) {
        IsBought = *record.Bought;
    }
    if (record.RewardTm) {
        _rewardTm = *record.RewardTm;
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferMonthOffer>(this));
    }
}

// Adding DAY - 1 before the integer division rounds up: 86401 left gives 172800 / 86400 = 2, 86400
// gives 1 and 0 gives 0.
int UserOfferMonthOffer::DaysLeft() const { return static_cast<int>((TimeLeft() + DAY - 1) / DAY); }

bool UserOfferMonthOffer::CanGetReward() const
{
    // Both comparisons are strict, and the second is about the reward time, not the present. With
    // _rewardTm 100 and TimeEnd 150 the reward is due from 101 on, even at 200.
    return IsBought && _rewardTm < GameTime::Now() && _rewardTm < TimeEnd;
}

bool UserOfferMonthOffer::IsAvailable() const { return CanGetReward() || UserOffer::IsAvailable(); }

std::string UserOfferMonthOffer::Desc() const
{
    const int days = DaysLeft();
    // For offer 7 the key is offer_desc_7_bought or offer_desc_7_no_ads.
    const std::string key = "offer_desc_" + std::to_string(Id) + (IsBought ? "_bought" : "_no_ads");
    return Game::Localize(key, {std::to_string(days) + " " + TextFormatting::GetDaysString(days)});
}

std::string UserOfferMonthOffer::GetSaleText() const
{
    // With a key, the sale text becomes its argument; otherwise it is returned as it is.
    return _saleKey ? Game::Localize(*_saleKey, {_sale}) : _sale;
}

std::optional<std::string> UserOfferMonthOffer::GetItemIcon(const Item* item) const
{
    if (item == nullptr || !_icons.contains(item->Id)) {
        return std::nullopt;
    }
    return _icons.at(item->Id);
}

void UserOfferMonthOffer::BuyBankItem(Callback onComplete, Callback onError)
{
    if (BankItem == nullptr) {
        return;
    }
    // The callback uses this, so it checks the weak pointer first and skips onComplete when the
    // offer is gone.
    std::weak_ptr<UserOffer> alive = weak_from_this();
    BuyWithRef(BankItem.get(), bankRef() + std::to_string(Id), [this, alive, onComplete = std::move(onComplete)] {
        if (alive.expired()) {
            return;
        }
        // Both references are cleared, so another purchase returns at the first check until a
        // record brings a position.
        BankItems[POSITION] = nullptr;
        BankItem = nullptr;
        if (onComplete) {
            onComplete();
        }
    }, std::move(onError));
}

engine::Promise<void> UserOfferMonthOffer::GetReward()
{
    if (!CanGetReward()) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("No month offer reward is due")));
    }
    return OfferPrizeClaim::Claim(Id).Then([](const std::vector<ItemCount>&) {});
}

void UserOfferMonthOffer::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferMOWindow::Of(std::static_pointer_cast<UserOfferMonthOffer>(shared_from_this()), addLogParams);
}
