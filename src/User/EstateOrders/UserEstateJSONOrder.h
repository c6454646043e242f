#pragma once
// The task of an estate order: what the player must do for it. One class per
// kind of task, chosen by the server's record, gives the order its texts,
// picture and icon, says which item or building serves it and starts the
// player on it. Progress is counted by the server, never here.

#include "User/EstateOrders/EstateOrderStarts.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Entity;
class FarmContract;
class Item;
namespace engine {
class Image;
}
struct ServerEstateOrderData;

class UserEstateJSONOrder {
public:
    static constexpr std::string_view ORDER_PATH = "img/orders_estate/tasks/";
    static constexpr std::string_view ICON_PATH = "img/icons/";
    static constexpr std::string_view TYPE_END_CONTRACT = "end_contract";
    static constexpr std::string_view TYPE_END_ITEM_CONTRACT = "end_item_contract";
    static constexpr std::string_view TYPE_END_ENTITY_CONTRACT = "end_entity_contract";
    static constexpr std::string_view TYPE_START_CONTRACT = "start_contract";
    static constexpr std::string_view TYPE_START_CONTRACT_USE_ITEM = "start_contract_use_item";
    static constexpr std::string_view TYPE_START_ENTITY_CONTRACT = "start_entity_contract";
    static constexpr std::string_view TYPE_CAR_ORDER = "car_order";
    static constexpr std::string_view TYPE_LOAD_WAGON = "load_wagon";
    static constexpr std::string_view TYPE_LOAD_TRAIN = "load_train";
    static constexpr std::string_view TYPE_ORDER_MONEY1 = "order_money1";
    static constexpr std::string_view TYPE_ADD_OBJECT = "add_object";

    virtual ~UserEstateJSONOrder() = default;

    // A new, empty kind object of the class that fits the record; the base kind for none.
    static std::shared_ptr<UserEstateJSONOrder> GetOrderClass(const ServerEstateOrderData* data);
    // The fitting kind, filled from the same record.
    static std::shared_ptr<UserEstateJSONOrder> OfData(const ServerEstateOrderData* data);
    // A new object of the same class with the copied object's values and lists; none for none.
    static std::shared_ptr<UserEstateJSONOrder> Clone(const UserEstateJSONOrder* order);

    std::string Name() const;
    std::string Desc() const;
    std::string Img() const;
    bool HaveDesc() const;

    virtual std::string KeyParam1() const { return {}; }
    virtual std::string KeyParam2() const { return {}; }
    virtual std::string GenerateName() const;
    virtual std::string GenerateDesc() const;
    // Empty without a type.
    virtual std::string GenerateImage() const;
    virtual bool IsItemNeed(const Entity* entity, const Item* item) const;
    // Whether a start action was begun.
    virtual bool GetStarted() { return false; }
    // Takes what the record holds; whether a value changed. Nothing for none.
    virtual bool UpdateJSONData(const ServerEstateOrderData* data);
    virtual void UpdateJSONDataByOther(const UserEstateJSONOrder* other);
    virtual void GetIcon(engine::Image& image) const;

    std::string Type;

protected:
    // An empty object of the same class, for Clone.
    virtual std::shared_ptr<UserEstateJSONOrder> NewEmpty() const { return std::make_shared<UserEstateJSONOrder>(); }
    std::string Localized(const std::string& key) const;
    // The image's rectangle gets the entity's icon and the image turns transparent.
    static void ShowEntityIcon(engine::Image& image, const Entity& entity);
    // The item's image unless the order has its own picture; the base icon without an item.
    void GetItemIcon(engine::Image& image, const Item* item) const;
    static std::string IconPathOf(const std::string& modelId) { return std::string(ICON_PATH) + modelId; }
    // Catalogue objects of the ids, in the record's order; none in place of an unknown id.
    static std::vector<std::shared_ptr<::Item>> ItemsOf(const std::vector<int>& ids);
    static std::vector<std::shared_ptr<::Entity>> EntitiesOf(const std::vector<int>& ids);
    static std::vector<std::shared_ptr<FarmContract>> ContractsOf(const std::vector<int>& ids);
    // The first entry of a list; none for an absent or empty one.
    template <class T>
    static std::shared_ptr<T> FirstOf(const std::optional<std::vector<std::shared_ptr<T>>>& list)
    {
        return list && !list->empty() ? list->front() : nullptr;
    }
    // Runs the action on the home farm: at once when there, else once it has loaded.
    static void GoHomeThen(std::function<void()> action);
    // Home farm first, then the camera to the object, then a tap on it; each step waits for the one before.
    static void GoHomeAndClick(EstateOrderStarts::HomeObject object);

    std::string name;
    // No record fills it: the generated description stands in.
    std::string desc;
    std::string img;
};
