/*
 * Holds what both order records share and refreshes it from a sent record, but only if that
 * carries a task. The flights offer is created on the first such record and updated in place
 * later. Each applied record marks the order changed, even with equal values.
 */
#include "User/EstateOrders/UserEstateOrderDataBase.h"

#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrder.h"
#include "User/EstateOrders/UserEstateBuyData.h"
#include "User/EstateOrders/UserEstateJSONOrder.h"

UserEstateOrderDataBase::UserEstateOrderDataBase(int slotId)
    : SlotId(slotId), OrderData(std::make_shared<UserEstateJSONOrder>())
{
}

UserEstateOrderDataBase::~UserEstateOrderDataBase() = default;

void UserEstateOrderDataBase::Update(const ServerEstateOrder& data)
{
    if (!data.Data) {
        return;
    }
    OrderData = UserEstateJSONOrder::OfData(&*data.Data);
    if (BuyData() == nullptr) {
        SetBuyData(std::make_shared<UserEstateBuyData>(SlotId));
    }
    BuyData()->Update(&data);
    if (data.Type && *data.Type != Id()) {
        SetId(*data.Type);
    }
    if (data.Score && *data.Score != ScoreReward()) {
        SetScoreReward(*data.Score);
    }
    if (data.Cnt && *data.Cnt != NeedCompleteCnt()) {
        SetNeedCompleteCnt(*data.Cnt);
    }
    SetIsDirty(true);
}
