#pragma once
// Where an item comes from on the player's home farm, and how the hints lead
// there: the building whose contract makes it, the railway station when the
// train may bring it, or the shop. A target the map or the windows do not
// have is a logged refusal.

#include "UI/Hints/IItemSourceActions.h"

#include "engine/core/Promise.h"

#include <string_view>

class MapObject;

class ItemSourceActions : public IItemSourceActions {
public:
    static constexpr std::string_view RAILWAY_STATION = "RailwayStation";
    static constexpr float CAMERA_ZOOM = 3.0f;
    static constexpr float CAMERA_TIME = 0.25f;
    static constexpr float HAND_INTERVAL = 4.0f;

    std::shared_ptr<Entity> FindProducer(const Item& item) override;
    // The train is open and the item is taken to the railway station.
    bool CanGetByTrain(const Item& item) override;
    std::shared_ptr<Entity> RailwayStation() override;
    // The fast search's click: the producer's building, or the shop when the farm has none.
    void ShowProducer(const Item& item, bool shopCheck) override;
    // Shows the station; a hand over it while the train cannot take orders, else a tap.
    void ShowRailwayStation(const Item& item) override;
    void OpenShop(const Entity& entity) override;

private:
    // The catalogue's own record of the item, which the searches keep.
    static std::shared_ptr<Item> Held(const Item& item);
    // Moves the camera to the object, then taps it while it still exists.
    static void GoToAndClick(MapObject& object);
    static engine::Promise<void> MoveCameraTo(const MapObject& object);
    static bool TrainTakesOrders(const MapObject& station);
    // Starts the train's search tutorial unless the running train already brings the item.
    static void LeadToItemOnTrain(const Item& item);
};
