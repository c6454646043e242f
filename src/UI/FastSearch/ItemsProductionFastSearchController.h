#pragma once
// The search that leads the player to where an item comes from on the home
// farm: the removable object that drops it, a friend's farm for pet feeds, the
// mine, the quarry, the bed or tree that grows it, the fish slot or building
// that makes it, a building that takes it, or the shop. Each look-up either
// only names the entity that stands for the source or also takes the player
// there: the camera flies to the object, which is tapped or gets a hand.
// Other searches derive from it and fall back on it.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Entity;
class EntityProduction;
class FarmContract;
class Item;
class MapObject;
class MapObjectProductionAbstract;
class TutorHand;

class ItemsProductionFastSearchController {
public:
    static constexpr const char* GO_TO_TAG = "ISFastSearchController.GoTo";
    static constexpr const char* GO_TO_FRIEND_TAG = "ItemsProductionFastSearchController GoToFriend";
    static constexpr const char* GO_TO_SHOP_TAG = "ItemsProductionFastSearchController GoToShop";
    static constexpr float CAMERA_ZOOM = 3.0f;
    static constexpr float CAMERA_TIME = 0.25f;
    static constexpr float HAND_INTERVAL = 4.0f;
    static constexpr int PRODUCTION_PAGE_SIZE = 3;
    static constexpr int SLOTS_PAGE_SIZE = 6;

    // The contract is the catalogue's first that yields the item.
    explicit ItemsProductionFastSearchController(std::shared_ptr<::Item> item);
    // Without an item, the contract's result is searched for.
    explicit ItemsProductionFastSearchController(
        std::shared_ptr<FarmContract> contract, std::shared_ptr<::Item> item = nullptr);
    virtual ~ItemsProductionFastSearchController() = default;

    const std::shared_ptr<::Item>& GetItem() const { return _item; }
    // Also takes the first contract that yields the new item.
    void SetItem(std::shared_ptr<::Item> item);
    const std::shared_ptr<FarmContract>& GetContract() const { return _contract; }
    // The cached answer, calculated on first use; none when nothing stands for the item.
    const std::shared_ptr<::Entity>& GetEntity();

    // Runs the search on the player's home farm, switching there first.
    virtual void OnClickItem(bool checkShopIfCanBuy);
    // Sets the entity that stands for the item's source, without showing anything.
    virtual void CalculateEntity();

    // The zero-based panel page of the item's contract on the object; -1 when it has none.
    int GetPageNumberByMapObject(const MapObject& mapObject) const;

    // --- The look-ups; with `needGo` they also take the player there and
    // answer non-none when they handled the item.
    std::shared_ptr<::Entity> CheckByEntity(bool needGo) const;
    std::shared_ptr<::Entity> CheckByEntityType(bool needGo) const;
    std::shared_ptr<::Entity> CheckByMapObject(bool needGo, bool checkLevel) const;
    std::shared_ptr<::Entity> CheckByCanTakeEntities(bool needGo) const;
    std::shared_ptr<::Entity> GoToShop(bool checkIfCanBuy, bool needGo) const;

    // The object's entity at once; the camera, tap and hand follow while the
    // map and the object last.
    static std::shared_ptr<::Entity> GoToObject(
        MapObject& mapObject, bool withClick, std::shared_ptr<::Item> item = nullptr);

    // The newest hand any search showed.
    static inline engine::Handle<TutorHand> _lastHand;

protected:
    // Runs the action at once on the player's home farm; elsewhere switches
    // there first and runs it once the farm is shown. `what` names it in the log.
    static void OnUserFarm(const std::string& what, std::function<void()> action);
    // Resolved at once without a window stack.
    static engine::Promise<void> CloseAllScreens(std::string_view tag);
    // The search on the farm shown now.
    void Search(bool checkShopIfCanBuy) const;

    std::shared_ptr<::Item> _item;
    std::shared_ptr<FarmContract> _contract;
    std::shared_ptr<::Entity> _entity;

private:
    std::shared_ptr<EntityProduction> ProductionEntity() const;
    std::shared_ptr<::Entity> CheckWood(bool needGo) const;
    std::shared_ptr<::Entity> CheckFriends(bool needGo) const;
    std::shared_ptr<::Entity> CheckMine(bool needGo) const;
    std::shared_ptr<::Entity> CheckCareer(bool needGo) const;
    // The mine or the quarry, by its model id.
    std::shared_ptr<::Entity> CheckWorkings(bool needGo, std::string_view modelId) const;
    std::shared_ptr<::Entity> CheckFields(const EntityProduction& entity) const;
    std::shared_ptr<::Entity> CheckTrees(const EntityProduction& entity) const;
    std::shared_ptr<::Entity> CheckFishSlots(const EntityProduction& entity) const;
    std::shared_ptr<::Entity> GoToProducer(MapObject& producer) const;
    // The airship's or the train's search tutorial for an object of that model id.
    void StartSearchTutor(const std::string& modelId) const;

    // After the camera: the tap for the player, else the hand.
    static void Arrive(MapObject& mapObject, bool withClick, const std::shared_ptr<::Item>& item);
    static void ProductionClick(MapObjectProductionAbstract& production, const std::shared_ptr<::Item>& item);
    static int PageOf(const ::Item* item, const MapObject& mapObject);
    static void ShowHand(MapObject& mapObject);
};
