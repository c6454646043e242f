/*
 * Fills an order's active record from a sent board section or from an offered order just taken.
 * Task fields pass through the base update, while the end time and progress are compared here and
 * mark the record changed only if different. Emptying it puts back an empty task, not null.
 */
#include "User/EstateOrders/UserEstateOrderActiveData.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrder.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrders.h"
#include "User/EstateOrders/UserEstateJSONOrder.h"
#include "User/EstateOrders/UserEstateOrder.h"

void UserEstateOrderActiveData::Update(const ServerEstateOrders& data)
{
    if (data.OrderData) {
        ServerEstateOrder slot;
        slot.Cnt = data.OrderCount;
        slot.Score = data.OrderScore;
        slot.Type = data.OrderType;
        slot.Data = data.OrderData;
        UserEstateOrderDataBase::Update(slot);
    }
    // Taken even when no task was sent, so a section with progress alone still counts.
    if (data.OrderEtm && *data.OrderEtm != Etm) {
        Etm = *data.OrderEtm;
        SetIsDirty(true);
    }
    if (data.OrderProgress && *data.OrderProgress != Progress) {
        Progress = *data.OrderProgress;
        SetIsDirty(true);
    }
}

void UserEstateOrderActiveData::UpdateByUserOrder(const UserEstateOrder& order)
{
    SetId(order.Id());
    SetScoreReward(order.ScoreReward());
    SetNeedCompleteCnt(order.NeedCompleteCnt());
    // With now 1000 and a run time of 600, it ends at 1600.
    Etm = GameTime::Now() + order.TimeToComplete();
    OrderData = UserEstateJSONOrder::Clone(order.OrderData().get());
}

void UserEstateOrderActiveData::RemoveData()
{
    SetId(0);
    Etm = 0;
    SetScoreReward(0);
    SetNeedCompleteCnt(0);
    Progress = 0;
    OrderData = std::make_shared<UserEstateJSONOrder>();
    SetIsDirty(true);
}
