/*
 * Opens the bubbles, panels and windows that map objects ask for, through one shared instance that
 * can be replaced. Many spawns go to the floating panels manager when there is one and otherwise
 * load the panel's template by name and hang it under the owner; both ways yield a promise of a
 * scene object handle. Manager is asked anew on each call that needs it, so the way taken can
 * change during a run. Where a window controller, a manager or the right kind of object is absent,
 * many of the open methods log a line or do nothing.
 */
#include "Map/MapObjectPanels.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectFruitTree.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Map/MapObjects/MapObjectProductionPet.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/FishFinishIcon.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/HiveFinishContractsIconPlacer.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/Screens/EnergyContract/EnergyContractWindow.h"
#include "UI/Screens/NeedBuy/NeedBuyWindow.h"
#include "UI/Screens/Helicopter/OrdersHelicopterWindow.h"
#include "UI/Screens/InfoScreenExtensions.h"
#include "UI/Screens/Train/TrainOrdersScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <optional>

namespace {

constexpr std::string_view BUILD_NEW = "BuildingBuildNew";

// The holder is a local static, built on first use, so it does not depend on the order in which
// source files set up their globals. It returns the pointer by reference because Instance and
// SetInstance both assign to it.
std::unique_ptr<MapObjectPanels>& Installed()
{
    static std::unique_ptr<MapObjectPanels> panels;
    return panels;
}

// The bubble's scene object, or none when the manager could not make it.
engine::Promise<MapObjectPanels::Panel> ObjectOf(const engine::Promise<FloatingPanelsManager::Panel>& spawn)
{
    // An empty panel and a failed spawn both turn into an empty handle, so whoever waits on the
    // promise has one case to test and no exception to handle.
    return spawn.Then(
        [](const FloatingPanelsManager::Panel& panel) {
            return panel ? MapObjectPanels::Panel(&panel->GetGameObject()) : MapObjectPanels::Panel();
        },
        [](const std::exception_ptr&) { return MapObjectPanels::Panel(); });
}

} // namespace

MapObjectPanels::MapObjectPanels(engine::Handle<FloatingPanelsManager> manager) : _manager(std::move(manager)) {}

MapObjectPanels& MapObjectPanels::Instance()
{
    // Made on the first call, and again on the first call after SetInstance was given null.
    if (Installed() == nullptr) {
        Installed() = std::make_unique<MapObjectPanels>();
    }
    return *Installed();
}

// The former instance is destroyed here, so a reference taken from Instance before this call must
// not be used after it.
void MapObjectPanels::SetInstance(std::unique_ptr<MapObjectPanels> panels) { Installed() = std::move(panels); }

// With a manager the bubble is its business, and ObjectOf cuts the result down to the scene
// object; without one the named template is created under the owner. The spawns below that ask for
// a manager follow this pattern, each with its own template name.
engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnAlarmPanel(MapObject& owner)
{
    FloatingPanelsManager* manager = Manager();
    return manager != nullptr ? ObjectOf(manager->SpawnAlarmPanel(owner))
                              : SpawnPanel(owner, std::string(FloatingPanelsManager::INFO));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnSmallAlarmPanel(MapObject& owner)
{
    FloatingPanelsManager* manager = Manager();
    return manager != nullptr ? ObjectOf(manager->SpawnSmallAlarmPanel(owner))
                              : SpawnPanel(owner, std::string(FloatingPanelsManager::SMALL_INFO));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnPersAdvertPanel(MapObject& owner)
{
    FloatingPanelsManager* manager = Manager();
    return manager != nullptr ? ObjectOf(manager->SpawnPersAdvertPanel(owner))
                              : SpawnPanel(owner, std::string(FloatingPanelsManager::PERS_ADWERT));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnTextPanel(MapObject& owner)
{
    FloatingPanelsManager* manager = Manager();
    return manager != nullptr ? ObjectOf(manager->SpawnTextPanel(owner))
                              : SpawnPanel(owner, std::string(FloatingPanelsManager::TEXT));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnFriendTreeAvatarPanel(MapObject& owner)
{
    FloatingPanelsManager* manager = Manager();
    return manager != nullptr ? ObjectOf(manager->SpawnFriendTreeAvatarPanel(owner))
                              : SpawnPanel(owner, std::string(FloatingPanelsManager::FRIEND_TREE));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnPartyPremiumPanel(MapObject& owner)
{
    FloatingPanelsManager* manager = Manager();
    return manager != nullptr ? ObjectOf(manager->SpawnPartyPremiumPanel(owner))
                              : SpawnPanel(owner, std::string(FloatingPanelsManager::PARTY_PREMIUM));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnPartyGuestSmallPanel(MapObject& owner)
{
    FloatingPanelsManager* manager = Manager();
    return manager != nullptr ? ObjectOf(manager->SpawnPartyGuestSmallPanel(owner))
                              : SpawnPanel(owner, std::string(FloatingPanelsManager::PARTY_GUEST_SMALL));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnPartyGuestBigPanel(MapObject& owner)
{
    FloatingPanelsManager* manager = Manager();
    return manager != nullptr ? ObjectOf(manager->SpawnPartyGuestBigPanel(owner))
                              : SpawnPanel(owner, std::string(FloatingPanelsManager::PARTY_GUEST_BIG));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnZzz(MapObject& owner)
{
    FloatingPanelsManager* manager = Manager();
    return manager != nullptr ? ObjectOf(manager->SpawnZzz(owner))
                              : SpawnPanel(owner, std::string(FloatingPanelsManager::ZZZ));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnPersPanel(MapObject& owner)
{
    FloatingPanelsManager* manager = Manager();
    if (manager != nullptr) {
        return ObjectOf(manager->SpawnPersPanel(owner));
    }
    // With a manager this choice is left to it. Here the user's setting picks the template, and
    // without a user PERS is taken.
    const bool newPanels = Game::User != nullptr && Game::User->NewPersPanels;
    return SpawnPanel(owner, std::string(newPanels ? FloatingPanelsManager::NEW_PERS : FloatingPanelsManager::PERS));
}

// Closes whatever a spawn returned: an empty handle is ignored, a panel gets its own Close, a
// panel already closing is left to finish, and an object without a UiPanelBase is destroyed
// outright.
void MapObjectPanels::Close(const Panel& bubble)
{
    engine::GameObject* shown = bubble.Get();
    if (shown == nullptr) {
        return;
    }
    if (auto* panel = shown->GetComponent<UiPanelBase>(); panel != nullptr && !panel->IsClosing()) {
        panel->Close();
    } else if (panel == nullptr) {
        engine::Object::Destroy(shown);
    }
}

void MapObjectPanels::BindBubbleTap(const Panel& bubble, MapObject& owner)
{
    // The tap target is the child named btn with a BasicButton on it; a bubble without one is left
    // as it is.
    engine::GameObject* node = bubble ? bubble->Find("btn") : nullptr;
    auto* button = node != nullptr ? node->GetComponent<BasicButton>() : nullptr;
    if (button == nullptr) {
        return;
    }
    // Clears earlier listeners so that binding the same bubble twice does not make one tap click
    // twice.
    button->RemoveAllClickListeners();
    // The listener can outlive the object, so it holds a handle, and a tap on a bubble whose owner
    // is gone does nothing.
    const engine::Handle<MapObject> tapped(&owner);
    button->onClick().Subscribe([tapped](engine::Unit) {
        if (MapObject* alive = tapped.Get()) {
            alive->ClickThroughBubble();
        }
    });
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnDecorRewardPanel(MapObject& owner)
{
    FloatingPanelsManager* manager = Manager();
    return manager != nullptr ? ObjectOf(manager->SpawnDecorRewardPanel(owner))
                              : SpawnPanel(owner, std::string(FloatingPanelsManager::DECOR_REWARD));
}

// Goes to SpawnPanel even when there is a manager, and so do the build, lock, unlock, ad, workers,
// gift and farmer pass bubbles.
engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnItemBubble(MapObject& owner)
{
    return SpawnPanel(owner, std::string(FloatingPanelsManager::ITEM));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnBubbleBuildPanel(MapObject& owner)
{
    return SpawnPanel(owner, std::string(FloatingPanelsManager::BUILD));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnLockPanel(MapObject& owner)
{
    return SpawnPanel(owner, std::string(FloatingPanelsManager::LOCK));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnUnlockPanel(MapObject& owner)
{
    return SpawnPanel(owner, std::string(FloatingPanelsManager::UNLOCK));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnAdPanel(MapObject& owner)
{
    return SpawnPanel(owner, std::string(FloatingPanelsManager::AD));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnWorkersAlarmPanel(MapObject& owner)
{
    return SpawnPanel(owner, std::string(FloatingPanelsManager::WORKERS));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnGiftAlarmPanel(MapObject& owner)
{
    return SpawnPanel(owner, std::string(FloatingPanelsManager::WISH_TREE_GIFT));
}

// Opens a panel by its type name. A known type with page 2 opens on page 2, with page 0 or less it
// opens without a page, and BUILD_NEW, when the templates do not know it, takes its own manager
// method and drops the page. Without a manager, or with another unknown name, it only logs.
void MapObjectPanels::OpenVariablePanel(MapObject& owner, const std::string& type, int page)
{
    FloatingPanelsManager* manager = Manager();
    const std::optional<PanelType> known = PanelTemplates::TypeNamed(type);
    if (manager == nullptr || (!known && type != BUILD_NEW)) {
        GameLogger::info("[MapObjectPanels] No panel " + type + " (page " + std::to_string(page) + ") for " + owner.ToString());
        return;
    }
    if (!known) {
        manager->OpenBuildingBuildNewPanel(owner);
    } else if (page > 0) {
        manager->OpenVariablePanelOnPage<UiPanelBase>(*known, owner, page);
    } else {
        manager->OpenVariablePanel(*known, owner, true);
    }
}

// Takes a type that needs no lookup and hands the panel back; null when there is no manager, so
// the caller has to test it.
UiPanelBase* MapObjectPanels::OpenVariablePanelOf(MapObject& owner, PanelType type)
{
    FloatingPanelsManager* manager = Manager();
    if (manager == nullptr) {
        GameLogger::info("[MapObjectPanels] No panel " + PanelTemplates::PathOf(type) + " for " + owner.ToString());
        return nullptr;
    }
    return manager->OpenVariablePanel(type, owner, true);
}

engine::Promise<void> MapObjectPanels::OpenVariablePanelUntilClosed(MapObject& owner, const std::string& type)
{
    OpenVariablePanel(owner, type);
    // No panel stays open yet.
    return engine::Promise<void>::Resolved();
}

MapObjectPanels::Panel MapObjectPanels::OpenEnergyContractWindow(MapObject& owner)
{
    // Two misses share one answer: an owner that is no production pet and a pet for which no
    // window came both log and give an empty handle.
    auto* pet = dynamic_cast<MapObjectProductionPet*>(&owner);
    EnergyContractWindow* window = pet != nullptr ? EnergyContractWindow::Of(*pet) : nullptr;
    if (window == nullptr) {
        GameLogger::info("[MapObjectPanels] No energy contract window for " + owner.ToString());
        return {};
    }
    return &window->GetGameObject();
}

void MapObjectPanels::OpenNeedBuyWindow(MapObject& owner) { NeedBuyWindow::OfMapObject(owner); }

void MapObjectPanels::OpenNotEnoughSpaceInShed(const ItemCount* tried)
{
    // Without a windows controller the call does nothing and logs nothing; the other storage
    // screens and the board orders behave alike.
    if (WindowsController* windows = Game::Windows()) {
        InfoScreenExtensions::OpenNotEnoughSpaceInShed(*windows, tried);
    }
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnFarmerPassPanel(MapObject& owner)
{
    return SpawnPanel(owner, std::string(FloatingPanelsManager::FARMER_PASS));
}

void MapObjectPanels::OpenBoardOrdersScreen()
{
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenBoardOrdersScreen(*windows);
    }
}

void MapObjectPanels::OpenTrainOrdersScreen(MapObject& station)
{
    // The parameter can be any map object, and the cast decides. An object that is no railway
    // station and a station without orders end in the same log line.
    auto* railway = dynamic_cast<MapObjectRailwayStation*>(&station);
    UserTrainOrders* orders = railway != nullptr ? railway->Orders() : nullptr;
    if (orders == nullptr) {
        GameLogger::info("[MapObjectPanels] No train at " + station.ToString());
        return;
    }
    TrainOrdersScreen::Of(*orders, false).Done();
}

void MapObjectPanels::OpenNeedBuyRailway(MapObject& station) { NeedBuyWindow::OfRailway(station); }

void MapObjectPanels::OpenHelicopterOrders() { OrdersHelicopterWindow::Of().Done(); }

// The window's name is ignored and open runs at once. It must hold a function: calling an empty
// std::function throws std::bad_function_call.
void MapObjectPanels::OpenWindow(const std::string&, const std::function<void()>& open) { open(); }

void MapObjectPanels::OpenFruitTreePanel(MapObject& tree)
{
    FloatingPanelsManager* manager = Manager();
    auto* fruitTree = dynamic_cast<MapObjectFruitTree*>(&tree);
    if (manager == nullptr || fruitTree == nullptr) {
        GameLogger::info("[MapObjectPanels] No fruit tree panel for " + tree.ToString());
        return;
    }
    manager->OpenFruitTreePanel(*fruitTree);
}

void MapObjectPanels::OpenNotEnoughSpaceInSilo(const ItemCount* tried)
{
    if (WindowsController* windows = Game::Windows()) {
        InfoScreenExtensions::OpenNotEnoughSpaceInSilo(*windows, tried);
    }
}

void MapObjectPanels::OpenNotEnoughSpaceInFishStorage(const ItemCount* tried)
{
    if (WindowsController* windows = Game::Windows()) {
        InfoScreenExtensions::OpenNotEnoughSpaceInFishStorage(*windows, tried);
    }
}

void MapObjectPanels::OpenNotEnoughSpaceInPartyStorage(const std::vector<ItemCount>& items)
{
    if (WindowsController* windows = Game::Windows()) {
        InfoScreenExtensions::OpenNotEnoughSpaceInPartyStorage(*windows, &items);
    }
}

// Picks the screen of the storage that the item's type names: silos, shed or fishstorage. Another
// type opens nothing, and tried is passed on unchanged.
void MapObjectPanels::OpenNotEnoughSpaceFor(const Item& item, const ItemCount* tried)
{
    if (item.Type == "silos") {
        OpenNotEnoughSpaceInSilo(tried);
    } else if (item.Type == "shed") {
        OpenNotEnoughSpaceInShed(tried);
    } else if (item.Type == "fishstorage") {
        OpenNotEnoughSpaceInFishStorage(tried);
    }
}

// Spawns a panel of the given type for the owner and returns it, or null. The heightPercent value
// counts only with a manager; the fallback below does not read it.
UiPanelBase* MapObjectPanels::SpawnConcretePanel(
    MapObject& owner, ConcretePanelType type, std::optional<float> heightPercent)
{
    if (FloatingPanelsManager* manager = Manager()) {
        return manager->SpawnConcretePanel(owner, type, heightPercent);
    }
    // Without the floating canvas (a friend's map loading, tests) the panel hangs under its owner.
    const std::optional<engine::Template> source = PanelTemplates::Load(PanelTemplates::PathOf(type));
    if (!source) {
        return nullptr;
    }
    engine::GameObject& instance = source->Instantiate(&owner.GetGameObject());
    auto* panel = instance.GetComponentInChildren<UiPanelBase>(true);
    // A template without a UiPanelBase gives the caller nothing to hold, so its instance is
    // destroyed and does not stay under the owner.
    if (panel == nullptr) {
        engine::Object::Destroy(&instance);
        return nullptr;
    }
    FloatingCanvas::EnsureDrawn(instance);
    panel->Init(&owner);
    return panel;
}

UiPanelBase* MapObjectPanels::SpawnHiveResultPanel(MapObjectProduction& house)
{
    // The cast passes a null spawn on as null and also gives null for a panel of another class, so
    // Init is called only on a real placer.
    auto* placer = dynamic_cast<HiveFinishContractsIconPlacer*>(SpawnConcretePanel(house, ConcretePanelType::HiveResult));
    if (placer != nullptr) {
        placer->Init(&house);
    }
    return placer;
}

UiPanelBase* MapObjectPanels::SpawnFishResultPanel(MapObject& slots)
{
    return dynamic_cast<FishFinishIcon*>(SpawnConcretePanel(slots, ConcretePanelType::FishResult));
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnPanel(MapObject& owner, const std::string& name)
{
    const std::string path = std::string(PanelTemplates::PANELS) + name;
    // The asset loader finds only registered templates: a bubble no panel has brought in yet is read from its file first.
    PanelTemplates::Load(path);
    // The bubble is created under the owner, and the promise hands on the same handle after making
    // sure that it is drawn. An empty handle skips that step and is handed on as it is.
    return AssetsManager::Create()
        .Create<engine::GameObject>(path, &owner.GetGameObject())
        .Then([](const Panel& bubble) {
            if (engine::GameObject* made = bubble.Get()) {
                FloatingCanvas::EnsureDrawn(*made);
            }
            return bubble;
        });
}

FloatingPanelsManager* MapObjectPanels::Manager() const
{
    // The manager given to the constructor goes before the game's. The result can be null, which
    // is why the methods above test it first.
    return _manager ? _manager.Get() : Game::FloatingPanels();
}
