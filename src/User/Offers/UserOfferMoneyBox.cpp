#include "User/Offers/UserOfferMoneyBox.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferRefreshOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "User/UserData.h"
#include "User/Offers/UserOffers.h"
#include "User/UserItems.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferMoneyBox.h"

#include <cmath>

void UserOfferMoneyBox::TriggerDrop(
    MoneyBoxType boxType, TriggerType trigger, std::optional<engine::Vector3>, std::optional<int>)
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return;
    }
    for (const auto& box : Game::User->Offers->GetAllByType<UserOfferMoneyBox>()) {
        if (box->BoxType == boxType && !box->IsFull()) {
            GameLogger::debug("[UserOfferMoneyBox] No portion for the trigger "
                + TolerantStringEnumConverter{}.WireText(trigger));
            return;
        }
    }
}

void UserOfferMoneyBox::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferMoneyBox>(data);
    if (record.BoxType) {
        BoxType = *record.BoxType;
    }
    if (record.NeedShow) {
        _needShow = *record.NeedShow;
    }
    if (record.Item) {
        ItemId = record.Item;
    }
    if (record.ResetTime) {
        _resetTime = *record.ResetTime;
    }
    if (record.Thresholds && record.Thresholds->MaxCount) {
        MaxCount = static_cast<int>(std::lround(*record.Thresholds->MaxCount));
    }
    if (record.Reinit.value_or(false)) {
        Count.SetValue(0);
        IsRefresh = false;
    }
    NeedTimeLeft.SetValue(TimeLeft() < _resetTime);
}

bool UserOfferMoneyBox::NeedShowIcon() const { return _needShow && !Removed(); }

void UserOfferMoneyBox::Refresh()
{
    if (IsRefresh) {
        return;
    }
    IsRefresh = true;
    GameLogger::info("[Offers] Money box " + std::to_string(Id) + " refreshes");
    if (ItemId && Game::User != nullptr && Game::User->Items != nullptr) {
        UserItems& items = *Game::User->Items;
        if (const auto item = ItemCount(*ItemId, 0).GetItem()) {
            items.RemoveItems(*item, items.GetCount(*ItemId, false, Areas::FARM), Areas::FARM);
        }
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->Request(std::make_shared<OfferRefreshOperation>(Id)).Done();
    }
}
