#pragma once
// Where the estate order kinds lead the player: the home farm, the camera, the
// farm's order board and train, the shop and the production search. The kinds
// decide which step comes when; this carries the steps out on the game's maps
// and windows. Tests replace the instance.

#include "engine/core/Promise.h"

#include <memory>

class Entity;
class FarmContract;
class Item;

class EstateOrderStarts {
public:
    // The service objects of the home farm a start action ends on.
    enum class HomeObject { OrdersBoard, Train };

    static constexpr float BOARD_CAMERA_SECONDS = 0.3f;
    static constexpr float BUILDING_ZOOM = 3.0f;
    static constexpr float BUILDING_CAMERA_SECONDS = 0.25f;

    virtual ~EstateOrderStarts() = default;

    static EstateOrderStarts& Instance();
    // None brings the default back.
    static void SetInstance(std::unique_ptr<EstateOrderStarts> starts);

    // The current map is both the farm and the player's own.
    virtual bool IsOnHomeFarm() const;
    // The current map is a farm, or the player's own map.
    virtual bool IsOnFarmOrHome() const;
    // Resolved once the home farm has loaded.
    virtual engine::Promise<void> GoToHomeFarm();
    // Resolved once the camera has arrived at the object; rejected when the farm has none.
    virtual engine::Promise<void> MoveCameraTo(HomeObject object);
    virtual void Click(HomeObject object);
    // Zooms to the building's object and taps it; the shop with that building when the farm has none.
    virtual void ShowBuilding(const Entity& building);
    // The shop at the entity's first shop item.
    virtual void OpenShopAt(const Entity& entity);
    virtual void FastSearch(const std::shared_ptr<Item>& item, bool checkShopIfCanBuy);
    virtual void FastSearch(const FarmContract& contract);
};
