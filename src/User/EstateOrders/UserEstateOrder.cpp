/*
 * Presents one slot of the board as a single order, backed by two parts: the offered order and the
 * active one. An active id above 0 makes State, Id and the task come from the active part;
 * otherwise they come from the offer. Values that belong to one part read as 0 or nothing while
 * the other is in charge. The Update overloads feed the parts separately, ServerEstateOrder going
 * to the offer and ServerEstateOrders to the active order.
 */
#include "User/EstateOrders/UserEstateOrder.h"

#include "Core/GameTime.h"
#include "UI/Utils/Util.h"
#include "User/EstateOrders/UserEstateJSONOrder.h"
#include "User/EstateOrders/UserEstateOrderActiveData.h"
#include "User/EstateOrders/UserEstateOrderData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

// Both parts exist from here on, with the same slot number, so the methods use the pointers
// without testing them.
UserEstateOrder::UserEstateOrder(int slotId)
    : _activeData(std::make_unique<UserEstateOrderActiveData>(slotId)), _data(std::make_unique<UserEstateOrderData>(slotId))
{
}

// Defined here because unique_ptr needs the complete types of both parts to delete them.
UserEstateOrder::~UserEstateOrder() = default;

bool UserEstateOrder::IsActive() const { return _activeData->Id() > 0; }

bool UserEstateOrder::HasData() const { return IsActive() || _data->Id() > 0; }

int UserEstateOrder::Id() const { return IsActive() ? _activeData->Id() : _data->Id(); }

int UserEstateOrder::SlotId() const { return _data->SlotId; }

UserEstateOrder::EstateOrderState UserEstateOrder::State() const
{
    if (IsActive()) {
        return EstateOrderState::Active;
    }
    if (!HasData()) {
        return EstateOrderState::NoOrder;
    }
    // With TimeToCanTake at 100, a Now of 97 leaves 3 and gives CoolDown, while 100 or later gives
    // 0 and Normal.
    return TimeCanTake() < 1 ? EstateOrderState::Normal : EstateOrderState::CoolDown;
}

std::int64_t UserEstateOrder::TimeCanTake() const
{
    return IsActive() ? 0 : std::max<std::int64_t>(0, _data->TimeToCanTake - GameTime::Now());
}

std::optional<ItemCount> UserEstateOrder::SpeedUpItemCount() const
{
    return IsActive() ? std::nullopt : _data->SpeedUpItemCount;
}

int UserEstateOrder::AdvertId() const { return IsActive() ? 0 : _data->AdvertId; }

bool UserEstateOrder::HaveAd() const { return !IsActive() && _data->AdvertId != 0; }

int UserEstateOrder::ScoreReward() const { return IsActive() ? _activeData->ScoreReward() : _data->ScoreReward(); }

int UserEstateOrder::NeedCompleteCnt() const
{
    return IsActive() ? _activeData->NeedCompleteCnt() : _data->NeedCompleteCnt();
}

std::int64_t UserEstateOrder::TimeToComplete() const { return IsActive() ? 0 : _data->TimeToComplete; }

std::int64_t UserEstateOrder::Etm() const { return IsActive() ? _activeData->Etm : 0; }

int UserEstateOrder::Progress() const { return IsActive() ? _activeData->Progress : 0; }

bool UserEstateOrder::CanEnd() const { return IsActive() && _activeData->CanEnd(); }

std::int64_t UserEstateOrder::TimeToEnd() const { return std::max<std::int64_t>(0, Etm() - GameTime::Now()); }

// IsActive() has to be tested: without an active order Etm() is 0, so TimeToEnd() is 0 as well and
// would look like an order whose time has run out.
bool UserEstateOrder::NeedSendEndQueryByTime() const { return IsActive() && TimeToEnd() == 0; }

const std::shared_ptr<UserEstateJSONOrder>& UserEstateOrder::OrderData() const
{
    // This refers to the pointer inside the part, which RemoveData destroys; copy the shared
    // pointer to keep the task beyond that.
    return IsActive() ? _activeData->OrderData : _data->OrderData;
}

std::string UserEstateOrder::OrderType() const { return OrderData()->Type; }

std::string UserEstateOrder::Name() const { return OrderData()->Name(); }

std::string UserEstateOrder::Desc() const { return OrderData()->Desc(); }

std::string UserEstateOrder::Img() const { return OrderData()->Img(); }

bool UserEstateOrder::HaveDesc() const { return OrderData()->HaveDesc(); }

// The offer counts even while an active order hides it.
bool UserEstateOrder::IsDirty() const { return _activeData->IsDirty() || _data->IsDirty(); }

const std::shared_ptr<UserEstateBuyData>& UserEstateOrder::BuyData() const { return _data->BuyData(); }

void UserEstateOrder::GetIcon(engine::RectTransform& rect) const
{
    GetIcon(*Util::GetOrAddComponent<engine::Image>(&rect.GetGameObject()));
}

void UserEstateOrder::GetIcon(engine::Image& image) const
{
    // Some kinds place an icon inside the image, so what an earlier call left there goes first;
    // otherwise icons would pile up.
    Util::DestroyAllChildren(image.GetGameObject());
    OrderData()->GetIcon(image);
}

bool UserEstateOrder::IsItemNeed(const Entity* entity, const Item* item) const
{
    // An offered order that is not active gives false, even if its task names this very item.
    return IsActive() && _activeData->OrderData != nullptr && _activeData->OrderData->IsItemNeed(entity, item);
}

bool UserEstateOrder::GetStarted() const { return OrderData()->GetStarted(); }

void UserEstateOrder::Fresh()
{
    _activeData->Fresh();
    _data->Fresh();
}

void UserEstateOrder::RemoveData()
{
    // The slot number lives in _data, which is about to be replaced, so it is read out first. The
    // new parts keep nothing else of the old order.
    const int slot = SlotId();
    _activeData = std::make_unique<UserEstateOrderActiveData>(slot);
    _data = std::make_unique<UserEstateOrderData>(slot);
}

void UserEstateOrder::OnSpeedUp() { _data->OnSpeedUp(); }

void UserEstateOrder::OnInitializedAfterActive() { _data->OnInitializedAfterActive(); }

// Changes the offer alone; while an order is active, Id and the texts go on showing the active
// one.
void UserEstateOrder::Update(const ServerEstateOrder& data) { _data->Update(data); }

void UserEstateOrder::Update(const ServerEstateOrders& data) { _activeData->Update(data); }

// The other order goes to the active part alone, and the offer held here stays as it is.
void UserEstateOrder::UpdateByUserOrder(const UserEstateOrder& order) { _activeData->UpdateByUserOrder(order); }
