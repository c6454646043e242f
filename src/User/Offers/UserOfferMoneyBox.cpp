#include "User/Offers/UserOfferMoneyBox.h"

#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferMoneyBox.h"

#include <cmath>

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
}
