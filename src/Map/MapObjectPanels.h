#pragma once
// The floating panels that map objects spawn and open over themselves, through
// the floating-panels manager of the main scene (or the one given). Without a
// manager, bubbles are made from their "Panels/" templates under the object
// and a variable panel is only logged. A test replaces the service to record
// the requests.

#include "UI/Floating/ConcretePanelType.h"
#include "UI/Floating/PanelType.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FloatingPanelsManager;
struct ItemCount;
class Item;
class MapObject;
class MapObjectProduction;
class UiPanelBase;

namespace engine {
class GameObject;
}

class MapObjectPanels {
public:
    using Panel = engine::Handle<engine::GameObject>;

    // An empty manager stands for the main scene's.
    explicit MapObjectPanels(engine::Handle<FloatingPanelsManager> manager = {});
    virtual ~MapObjectPanels() = default;

    static MapObjectPanels& Instance();
    // None brings the default back.
    static void SetInstance(std::unique_ptr<MapObjectPanels> panels);

    // The attention bubble "InfoBubble"; resolves with none when it cannot be made.
    virtual engine::Promise<Panel> SpawnAlarmPanel(MapObject& owner);
    // The small attention bubble "SmallInfoBubble".
    virtual engine::Promise<Panel> SpawnSmallAlarmPanel(MapObject& owner);
    // A visitor's bubbles: the order guest's "PersBubble" ("NewPersBubble" with
    // the player's new panels) and the advert guest's "PersAdvBubble".
    virtual engine::Promise<Panel> SpawnPersPanel(MapObject& owner);
    virtual engine::Promise<Panel> SpawnPersAdvertPanel(MapObject& owner);
    // The speech bubble "TextBubble"; resolves with none when it cannot be made.
    virtual engine::Promise<Panel> SpawnTextPanel(MapObject& owner);
    // The bubble "FriendTreeBubble" with the avatar of the friend who helped a tree.
    virtual engine::Promise<Panel> SpawnFriendTreeAvatarPanel(MapObject& owner);
    // The bubble "ItemBubble" that shows one item over the owner.
    virtual engine::Promise<Panel> SpawnItemBubble(MapObject& owner);
    // The reward bubble "DecorRewardAlarm" of a decoration whose reward can be taken.
    virtual engine::Promise<Panel> SpawnDecorRewardPanel(MapObject& owner);
    // The sleep bubble "ZzzBubble" of an idle production; none when it cannot be made.
    virtual engine::Promise<Panel> SpawnZzz(MapObject& owner);
    // Closes a bubble through its panel (destroys it without one); none changes nothing.
    static void Close(const Panel& bubble);
    // The bubble's button ("btn") drops its listeners and taps the owner through the bubble.
    static void BindBubbleTap(const Panel& bubble, MapObject& owner);
    // The bubbles "WorkersBubble" and "WishTreeGiftBubble".
    virtual engine::Promise<Panel> SpawnWorkersAlarmPanel(MapObject& owner);
    virtual engine::Promise<Panel> SpawnGiftAlarmPanel(MapObject& owner);
    // A variable panel of `type` (a panel type's name, or "BuildingBuildNew" for
    // the build panel) over the owner, on `page` when above 0; it closes when a
    // touch misses it.
    virtual void OpenVariablePanel(MapObject& owner, const std::string& type, int page = 0);
    // The variable panel of `type` over the owner, for an owner that listens to it; null when it cannot be opened.
    virtual UiPanelBase* OpenVariablePanelOf(MapObject& owner, PanelType type);
    // The window that reports too little space in the shed; `tried` is the count that did not fit, when known.
    virtual void OpenNotEnoughSpaceInShed(const ItemCount* tried = nullptr);
    // The bubble "PartyPremiumBubble" over a party character not yet in its premium clothes.
    virtual engine::Promise<Panel> SpawnPartyPremiumPanel(MapObject& owner);
    // The party guest's wish bubbles.
    virtual engine::Promise<Panel> SpawnPartyGuestSmallPanel(MapObject& owner);
    virtual engine::Promise<Panel> SpawnPartyGuestBigPanel(MapObject& owner);
    // The farmer-pass token bubble "FarmerPassBubble" and the build bubble "BuildBubble".
    virtual engine::Promise<Panel> SpawnFarmerPassPanel(MapObject& owner);
    virtual engine::Promise<Panel> SpawnBubbleBuildPanel(MapObject& owner);
    // The bubbles "LockBubble" and "UnlockBubble" of a locked and of an unlockable place.
    virtual engine::Promise<Panel> SpawnLockPanel(MapObject& owner);
    virtual engine::Promise<Panel> SpawnUnlockPanel(MapObject& owner);
    // The advert bubble "AdBubble" of a building whose advert can be watched.
    virtual engine::Promise<Panel> SpawnAdPanel(MapObject& owner);
    // The vehicles' screens: the car orders board, the train orders of the
    // map's owner, the offer to repair the railway station, the helicopter orders.
    virtual void OpenBoardOrdersScreen();
    virtual void OpenTrainOrdersScreen(MapObject& station);
    virtual void OpenNeedBuyRailway(MapObject& station);
    virtual void OpenHelicopterOrders();
    // A window of that class that a map object opens by running `open`; a test records the name instead.
    virtual void OpenWindow(const std::string& windowName, const std::function<void()>& open);
    // The process panel set up for a fruit tree.
    virtual void OpenFruitTreePanel(MapObject& tree);
    // OpenVariablePanel, settling once that panel has closed.
    virtual engine::Promise<void> OpenVariablePanelUntilClosed(MapObject& owner, const std::string& type);
    // The energy contract window of a production pet; none when it cannot be opened.
    virtual Panel OpenEnergyContractWindow(MapObject& owner);
    // The window that offers to buy the owner (an unbought mine or quarry).
    virtual void OpenNeedBuyWindow(MapObject& owner);
    // The windows that report too little space in the silo and in the fish storage.
    virtual void OpenNotEnoughSpaceInSilo(const ItemCount* tried = nullptr);
    virtual void OpenNotEnoughSpaceInFishStorage(const ItemCount* tried = nullptr);
    // The party storage's full window, naming the goods that did not fit.
    virtual void OpenNotEnoughSpaceInPartyStorage(const std::vector<ItemCount>& items);
    // The one of those three windows whose storage keeps the item's type; none for another type.
    void OpenNotEnoughSpaceFor(const Item& item, const ItemCount* tried = nullptr);
    // A concrete panel of `type` over the owner (at `heightPercent` of its
    // collider when given), placed by the manager when there is one, else
    // hung under the owner; none when its template is missing or carries no panel.
    virtual UiPanelBase* SpawnConcretePanel(
        MapObject& owner, ConcretePanelType type, std::optional<float> heightPercent = std::nullopt);
    // The ready-contract icons of an animal house ("HiveResult"), bound to the house.
    virtual UiPanelBase* SpawnHiveResultPanel(MapObjectProduction& house);
    // The product icon of the fish slots ("FishResult"), bound to them.
    virtual UiPanelBase* SpawnFishResultPanel(MapObject& slots);

protected:
    static engine::Promise<Panel> SpawnPanel(MapObject& owner, const std::string& name);

private:
    FloatingPanelsManager* Manager() const;

    engine::Handle<FloatingPanelsManager> _manager;
};
