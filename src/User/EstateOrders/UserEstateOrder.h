#pragma once
// One order of the estate board: a slot's offered order, or (under key 0 of
// the board) the order in the helicopter. While its active record holds an
// order every value comes from that record, else from the offered one.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Entity;
class Item;
class UserEstateBuyData;
class UserEstateJSONOrder;
class UserEstateOrderActiveData;
class UserEstateOrderData;
struct ServerEstateOrder;
struct ServerEstateOrders;
namespace engine {
class Image;
class RectTransform;
}

class UserEstateOrder {
public:
    enum class EstateOrderState { CoolDown = 0, Normal = 1, Active = 2, NoOrder = 3 };

    explicit UserEstateOrder(int slotId);
    ~UserEstateOrder();

    bool IsActive() const;
    bool HasData() const;
    int Id() const;
    int SlotId() const;
    EstateOrderState State() const;
    // Seconds until the offered order can be taken; 0 for the active one.
    std::int64_t TimeCanTake() const;
    std::optional<ItemCount> SpeedUpItemCount() const;
    int AdvertId() const;
    bool HaveAd() const;
    int ScoreReward() const;
    int NeedCompleteCnt() const;
    std::int64_t TimeToComplete() const;
    std::int64_t Etm() const;
    int Progress() const;
    bool CanEnd() const;
    std::int64_t TimeToEnd() const;
    bool NeedSendEndQueryByTime() const;
    const std::shared_ptr<UserEstateJSONOrder>& OrderData() const;
    std::string OrderType() const;
    std::string Name() const;
    std::string Desc() const;
    std::string Img() const;
    bool HaveDesc() const;
    bool IsDirty() const;
    const std::shared_ptr<UserEstateBuyData>& BuyData() const;

    // Finds or adds an image on the rectangle, then as below.
    void GetIcon(engine::RectTransform& rect) const;
    // Clears the image's children, then lets the task load its icon.
    void GetIcon(engine::Image& image) const;
    // Whether the item or building serves the order in the helicopter.
    bool IsItemNeed(const Entity* entity, const Item* item) const;
    bool GetStarted() const;
    void Fresh();
    // New empty records for the same slot.
    void RemoveData();
    void OnSpeedUp();
    void OnInitializedAfterActive();
    void Update(const ServerEstateOrder& data);
    void Update(const ServerEstateOrders& data);
    void UpdateByUserOrder(const UserEstateOrder& order);

    UserEstateOrderActiveData& ActiveData() { return *_activeData; }
    const UserEstateOrderActiveData& ActiveData() const { return *_activeData; }
    UserEstateOrderData& Data() { return *_data; }
    const UserEstateOrderData& Data() const { return *_data; }

private:
    std::unique_ptr<UserEstateOrderActiveData> _activeData;
    std::unique_ptr<UserEstateOrderData> _data;
};
