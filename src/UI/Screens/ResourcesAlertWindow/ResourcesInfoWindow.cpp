/*
 * Fills the where-to-get panel for one item and carries out its buttons. SetItem decides which
 * rows apply and looks for a producer, SetRow falls back to the description when no other row is
 * shown, and ArrangeRows resizes the panel to fit. SetPosition comes after that, because it reads
 * the row flags and the panel's new height. The producer is a map object on the player's farm but
 * a user-data model in the player's zoo, and the production button follows the same split. Button
 * actions run after the windows have closed, so they capture what they need instead of the panel.
 */
#include "UI/Screens/ResourcesAlertWindow/ResourcesInfoWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Map/MapObjects/MapObjectFishSlot.h"
#include "Map/MapObjects/MapObjectFishSlotsContainer.h"
#include "Map/MapObjects/MapObjectTeletype.h"
#include "Static/Contracts/Contract.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::array<std::string_view, 5> INFO_MINE_ORES = {"SilverOre", "PlatinumOre", "CoalOre", "IronOre", "GoldOre"};
constexpr std::array<std::string_view, 8> INFO_ACADEMY_CORRALS = {"ChickenCorralAcademy", "CowCorralAcademy",
    "PigCorralAcademy", "SheepCorralAcademy", "GoatCorralAcademy", "DuckCorralAcademy", "PeacockCorralAcademy",
    "MaralCorralAcademy"};
constexpr std::string_view INFO_ACADEMY_SUFFIX = "Academy";

bool InfoOnOwnFarm(const MapBase* map) { return map != nullptr && map->IsFarm() && map->IsHome(); }

bool InfoOnOwnZoo(const MapBase* map) { return map != nullptr && map->IsZoo() && map->IsHome(); }

std::shared_ptr<Entity> InfoEntityOf(const MapObject& object)
{
    return object.UserMapObject != nullptr ? object.UserMapObject->Entity : nullptr;
}

// Matches by model id, not by pointer, and takes the first house whose speed-up item is the boost.
// Objects without an entity, or of another kind, are passed over.
MapObject* InfoSpeedUpHouseOf(const MapBase& map, const Item& boost)
{
    for (MapObject* object : map.MapObjects()) {
        const auto house = std::dynamic_pointer_cast<EntitySpeedupHouse>(InfoEntityOf(*object));
        const std::shared_ptr<Item> speedUp = house != nullptr ? house->SpeedupItem() : nullptr;
        if (speedUp != nullptr && speedUp->ModelId == boost.ModelId) {
            return object;
        }
    }
    return nullptr;
}

bool InfoFieldYields(const MapObjectProductionAbstract& field, const Item& item)
{
    const std::shared_ptr<const Contract> ready = field.GetFirstCompletedContract();
    return ready != nullptr && ready->Yields(item);
}

// A field with the crop ready, else the last one growing it, else the last empty one, else the first.
MapObject* InfoFieldFor(const std::vector<MapObject*>& objects, const Item& item)
{
    MapObject* growing = nullptr;
    MapObject* empty = nullptr;
    for (MapObject* object : objects) {
        auto* field = dynamic_cast<MapObjectProductionAbstract*>(object);
        if (field == nullptr) {
            continue;
        }
        if (InfoFieldYields(*field, item)) {
            return object;
        }
        const UserMapObjectSlotAbstract* slot = field->GetActiveOrCompletedSlot();
        const auto contract = slot != nullptr ? slot->Contract.Value() : nullptr;
        // A field busy with another crop counts as neither growing nor empty, so it can only be
        // picked as the first of the list. Later matches overwrite earlier ones, which is why the
        // last one wins.
        if (contract != nullptr && contract->Yields(item)) {
            growing = object;
        } else if (slot == nullptr) {
            empty = object;
        }
    }
    // The list must not be empty here; InfoProducerAmong checks that before it calls.
    return growing != nullptr ? growing : empty != nullptr ? empty : objects.front();
}

MapObject* InfoProducerAmong(const MapBase& map, const std::vector<MapObject*>& objects, const Entity& entity, const Item& item)
{
    if (objects.empty()) {
        // An academy corral missing from the map is replaced by the ordinary one, found by cutting
        // the suffix: CowCorralAcademy becomes CowCorral. For other missing entities there is no
        // producer.
        const bool academy = std::ranges::find(INFO_ACADEMY_CORRALS, entity.ModelId) != INFO_ACADEMY_CORRALS.end();
        return academy ? map.GetObjectByEntityModelId(entity.ModelId.substr(0, entity.ModelId.size() - INFO_ACADEMY_SUFFIX.size()))
                       : nullptr;
    }
    MapObject* first = objects.front();
    // The container stands for its slots, so the help has to point at the first slot; a container
    // without slots gives no producer.
    if (auto* fish = dynamic_cast<MapObjectFishSlotsContainer*>(first)) {
        return fish->Slots().empty() ? nullptr : static_cast<MapObject*>(fish->Slots().front().second.Get());
    }
    if (dynamic_cast<MapObjectField*>(first) != nullptr) {
        return InfoFieldFor(objects, item);
    }
    return first;
}

// The filter FindProducerOnFarm passes to the contract search. It turns down contracts of the mine
// and the career, which are chosen there by item id, and lets through a contract that has no
// production entity.
bool InfoProducedOutsideWorkings(const FarmContract& contract)
{
    const std::shared_ptr<EntityProduction> entity = contract.ProductionEntity();
    return entity == nullptr || (entity->ModelId != "Mine" && entity->ModelId != "career");
}

engine::Promise<void> CloseAllForInfo(std::string_view tag)
{
    WindowsController* windows = Game::Windows();
    // Without a controller there is nothing to close, and a resolved promise lets the caller's
    // chain go on.
    return windows != nullptr ? windows->CloseAllScreensPromise(tag) : engine::Promise<void>::Resolved();
}

// After the windows have closed, on the player's farm: at once there, else once the farm has loaded.
void OnOwnFarmAfterClose(std::string_view tag, std::function<void()> action)
{
    // Read at the time of the click, before the asynchronous close, and kept for the step that
    // decides whether to travel.
    const bool onFarm = InfoOnOwnFarm(Game::Map());
    CloseAllForInfo(tag)
        .Then([onFarm] {
            Game* game = Game::Instance();
            // The action also runs when there is no game to travel with, so each action checks the
            // map again for itself.
            if (onFarm || game == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            return game->GoToUserFarm().Then([] {
                MapBase* farm = Game::Map();
                // Travelling alone is not enough: the action searches the farm's objects, so it
                // waits for the map to finish loading.
                return farm != nullptr ? farm->FinishedLoadingPromise : engine::Promise<void>::Resolved();
            });
        })
        .Done([action = std::move(action)] { action(); }, [](const std::exception_ptr&) {});
}

// The task-help hand over the producer, closed by a touch elsewhere.
void InfoOpenTaskHelp(MapObject& object) { MapObjectPanels::Instance().OpenVariablePanel(object, "TaskHelp", 0); }

// Finds an object by its class instead of a model id, in map order; null when the map has none.
template <class T>
T* InfoFirstOnMap(const MapBase& map)
{
    for (MapObject* object : map.MapObjects()) {
        if (auto* found = dynamic_cast<T*>(object)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void ResourcesInfoWindow::Awake() { Bind(); }

// The panel may be filled before it wakes, so it binds its nodes on first use.
void ResourcesInfoWindow::Bind()
{
    if (_bound) {
        return;
    }
    // The guard also keeps the click handlers below from being subscribed twice, which would run
    // each action twice per click.
    _bound = true;
    engine::GameObject& root = GetGameObject();
    deliveryRaw = ResourcesAlertLayout::Node(root, "deliveryRaw");
    teletypeRaw = ResourcesAlertLayout::Node(root, "teletypeRaw");
    productionRaw = ResourcesAlertLayout::Node(root, "productionRaw");
    descriptionRaw = ResourcesAlertLayout::Node(root, "descriptionRaw");
    productionIcon = Utils::GetChildComponentByName<engine::RectTransform>(root, "productionIcon");
    descriptionText = ResourcesAlertLayout::Widget<engine::Text>(root, "descriptionText");
    deliveryBtn = ResourcesAlertLayout::Widget<BasicButton>(root, "deliveryBtn");
    deliveryBtnText = ResourcesAlertLayout::Widget<engine::Text>(root, "deliveryBtnText");
    teletypeBtn = ResourcesAlertLayout::Widget<BasicButton>(root, "teletypeBtn");
    teletypeBtnText = ResourcesAlertLayout::Widget<engine::Text>(root, "teletypeBtnText");
    createBtn = ResourcesAlertLayout::Widget<BasicButton>(root, "createBtn");
    createBtnText = ResourcesAlertLayout::Widget<engine::Text>(root, "createBtnText");
    pipkaTop = ResourcesAlertLayout::Node(root, "pipkaTop");
    pipkaBot = ResourcesAlertLayout::Node(root, "pipkaBot");
    rectTransform = root.GetComponent<engine::RectTransform>();
    layoutTransform = Utils::GetChildComponentByName<engine::RectTransform>(root, "layout");
    // The template's offset is kept because SetPosition overwrites it and has to start from the
    // same value every time.
    layoutInitPos = layoutTransform ? layoutTransform->AnchoredPosition() : engine::Vector2{};
    panelsData = {true, true, true, true};
    const std::pair<engine::Handle<BasicButton>*, void (ResourcesInfoWindow::*)()> buttons[] = {
        {&deliveryBtn, &ResourcesInfoWindow::OnDeliveryClicked}, {&teletypeBtn, &ResourcesInfoWindow::OnTeletypeClicked},
        {&createBtn, &ResourcesInfoWindow::OnProductionClicked}};
    for (const auto& [button, click] : buttons) {
        if (BasicButton* widget = button->Get()) {
            // The member pointer is copied into the handler, since the local table is gone by the
            // time a click arrives.
            widget->onClick().Subscribe([this, click = click](engine::Unit) { (this->*click)(); });
        }
    }
    const std::pair<engine::Text*, const char*> labels[] = {{deliveryBtnText.Get(), "need_items_search_btn"},
        {teletypeBtnText.Get(), "need_items_teletype_btn"}, {createBtnText.Get(), "go_to"}};
    for (const auto& [label, key] : labels) {
        if (label != nullptr) {
            label->SetText(Game::Localize(key));
        }
    }
}

void ResourcesInfoWindow::Open(std::shared_ptr<Item> item, engine::Vector3 worldPoint, bool couldBeTop)
{
    // The panel is activated first, then filled, then placed: the placing depends on which rows
    // the item left shown and on the height they gave the panel.
    GetGameObject().SetActive(true);
    SetItem(std::move(item));
    SetPosition(worldPoint, couldBeTop);
}

void ResourcesInfoWindow::SetItem(std::shared_ptr<Item> item)
{
    Bind();
    _item = std::move(item);
    CheckContract();
}

void ResourcesInfoWindow::CheckContract()
{
    const GameChecks* checks = Game::Checks.get();
    // Money gets neither the teletype nor the delivery row, whatever the checks allow.
    const bool goods = _item != nullptr && !_item->IsMoney();
    SetRow(Teletype, goods && checks != nullptr && checks->IsTeletypeAvailable(false) && _item->CanSellInMarket());
    SetRow(Delivery, goods && checks != nullptr && checks->IsDeliveryAvailable(false) && _item->CanDeliver());
    if (_productionIconEntity) {
        engine::Object::Destroy(_productionIconEntity.Get());
        _productionIconEntity = nullptr;
    }
    // Raised even when no new icon will be requested, so an icon still loading for the previous
    // item cannot appear beside this one.
    ++_productionIconRequest;
    // The pickaxe is given no production row, so no search is made for it. The same exit covers a
    // missing item, which FindProducer would dereference.
    if (_item == nullptr || _item->ModelId == Item::PICKAXE) {
        SetRow(Production, false);
        return;
    }
    FindProducer();
}

MapObject* ResourcesInfoWindow::FindProducerOnFarm(const MapBase& map, const Item& item)
{
    // The special cases go first: boosts come from the house they speed up, the listed ores from
    // the mine and clay from the career. Other items go through their contracts, with those two
    // workings filtered out.
    if (item.IsProductionBoost()) {
        return InfoSpeedUpHouseOf(map, item);
    }
    if (std::ranges::find(INFO_MINE_ORES, item.ModelId) != INFO_MINE_ORES.end()) {
        return map.GetObjectByEntityModelId("Mine");
    }
    if (item.ModelId == "clay") {
        return map.GetObjectByEntityModelId("career");
    }
    const std::shared_ptr<EntityProduction> entity = item.FindWhereCanProduce(InfoProducedOutsideWorkings);
    return entity != nullptr ? InfoProducerAmong(map, map.GetAllByEntity(*entity), *entity, item) : nullptr;
}

void ResourcesInfoWindow::FindProducer()
{
    const MapBase* map = Game::Map();
    if (InfoOnOwnFarm(map)) {
        // On the farm the scene object itself is kept, since the production button later opens the
        // help over it.
        _productionMapObject = FindProducerOnFarm(*map, *_item);
        MapObject* producer = _productionMapObject.Get();
        ShowProducerIcon(producer != nullptr ? producer->UserMapObject.get() : nullptr);
    } else if (InfoOnOwnZoo(map)) {
        // The farm's scene is not the current map here, so the producer is looked up in the farm's
        // user data. This search takes no filter, so the mine and the career are not excluded as
        // they are on the farm.
        const std::shared_ptr<EntityProduction> entity = _item->FindWhereCanProduce();
        UserMap* farm = Game::User != nullptr && Game::User->Maps != nullptr ? Game::User->Maps->Farm() : nullptr;
        _productionUserMapObject =
            entity != nullptr && farm != nullptr ? farm->GetUserMapObjectByModelId<UserMapObject>(entity->ModelId) : nullptr;
        ShowProducerIcon(_productionUserMapObject.get());
    }
}

void ResourcesInfoWindow::ShowProducerIcon(const UserMapObject* producer)
{
    const bool found = producer != nullptr && producer->Entity != nullptr;
    // The row depends only on the producer; a template without an icon node still shows the row
    // and its button.
    SetRow(Production, found);
    if (!found || !productionIcon) {
        return;
    }
    // An icon that arrives after the panel moved on to another item is dropped.
    engine::Handle<ResourcesInfoWindow> self(this);
    IconPlacer::InstantiateEntityIconInsideRect(*productionIcon, producer->Entity.get(), 1, PRODUCTION_ICON_BORDER)
        .Done([self, request = _productionIconRequest](engine::Handle<engine::GameObject> icon) {
            // If request 3 is still loading when another item raises the counter to 4, its icon
            // finds 3 against 4 and is destroyed. The same happens when the panel itself has gone,
            // so no icon is left without an owner.
            if (self && self->_productionIconRequest == request) {
                self->_productionIconEntity = icon;
            } else if (icon) {
                engine::Object::Destroy(icon.Get());
            }
        });
}

void ResourcesInfoWindow::SetRow(Row row, bool shown)
{
    // The flag is stored even when the row's node is missing, because the description rule and
    // SetPosition read the flags, not the nodes.
    panelsData[row] = shown;
    const std::array<engine::GameObject*, 4> rows = {
        deliveryRaw.Get(), teletypeRaw.Get(), productionRaw.Get(), descriptionRaw.Get()};
    if (rows[row] != nullptr) {
        rows[row]->SetActive(shown);
    }
    // The description follows from the other three rows, so setting it directly skips the rule
    // below and the new layout.
    if (row == Description) {
        return;
    }
    // Worked out again on each call. While CheckContract sets the rows one by one, a result may
    // still rest on the previous item's flags, and the next call corrects it.
    const bool describe = !panelsData[Delivery] && !panelsData[Teletype] && !panelsData[Production];
    panelsData[Description] = describe;
    if (descriptionRaw) {
        descriptionRaw->SetActive(describe);
    }
    if (describe && descriptionText && _item != nullptr) {
        descriptionText->SetText(_item->GetDescWhereCanGet());
    }
    ArrangeRows();
}

// The shown rows stack from the top and the panel takes their height, so no empty band stands where a row is hidden.
void ResourcesInfoWindow::ArrangeRows()
{
    std::vector<engine::RectTransform*> shown;
    for (engine::GameObject* row : {deliveryRaw.Get(), teletypeRaw.Get(), productionRaw.Get(), descriptionRaw.Get()}) {
        // Goes by the nodes' own active state, so a row missing from the template takes no space.
        auto* rect = row != nullptr && row->ActiveSelf() ? row->GetComponent<engine::RectTransform>() : nullptr;
        if (rect != nullptr) {
            shown.push_back(rect);
        }
    }
    // Three rows 50 high give 20 + 12 + 150 = 182. The empty case is handled apart because size()
    // - 1 is unsigned and would wrap to a huge gap.
    float height = 2 * ROWS_PADDING + ROWS_GAP * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
    for (const engine::RectTransform* rect : shown) {
        height += rect->SizeDelta().y;
    }
    // Places are measured from the panel's centre with y upwards. For a height of 182 the first
    // row starts at 81, so the centres fall at 56, 0 and -56, leaving the padding of 10 at both
    // ends.
    float top = height / 2 - ROWS_PADDING;
    for (engine::RectTransform* rect : shown) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, top - rect->SizeDelta().y / 2});
        top -= rect->SizeDelta().y + ROWS_GAP;
    }
    for (engine::RectTransform* rect : {layoutTransform.Get(), rectTransform.Get()}) {
        if (rect != nullptr) {
            rect->SetSizeDelta({rect->SizeDelta().x, height});
        }
    }
    for (const auto& [tip, side] : {std::pair{pipkaTop.Get(), 1.0f}, std::pair{pipkaBot.Get(), -1.0f}}) {
        auto* rect = tip != nullptr ? tip->GetComponent<engine::RectTransform>() : nullptr;
        if (rect != nullptr) {
            // Half the panel plus half the tip puts the tip just outside the edge: a tip 20 high
            // on a panel of 182 is centred at 101 or -101.
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, side * (height + rect->SizeDelta().y) / 2});
        }
    }
}

void ResourcesInfoWindow::SetPosition(engine::Vector3 worldPoint, bool couldBeTop)
{
    Bind();
    engine::RectTransform* panel = rectTransform.Get();
    // The parent's space is needed to turn the world point into a panel position; without a panel
    // or parent everything stays as it was.
    const engine::Transform* parent = panel != nullptr ? panel->GetGameObject().GetTransform().Parent() : nullptr;
    if (panel == nullptr || parent == nullptr) {
        return;
    }
    const engine::Vector3 point = parent->InverseTransformPoint(worldPoint);
    // This case puts the tip on the upper edge and hangs the panel below the point; otherwise the
    // tip is at the lower edge and the panel stands over it.
    const bool top = couldBeTop && panelsData[Delivery] && panelsData[Teletype] && panelsData[Production];
    if (pipkaTop) {
        pipkaTop->SetActive(top);
    }
    if (pipkaBot) {
        pipkaBot->SetActive(!top);
    }
    if (engine::RectTransform* layout = layoutTransform.Get()) {
        // Anchor and pivot move to the same edge as the tip, and the vertical offset changes sign
        // with them. Starting from layoutInitPos keeps repeated calls from adding up.
        const engine::Vector2 anchor{0.5f, top ? 1.0f : 0.0f};
        layout->SetAnchors(anchor, anchor);
        layout->SetPivot(anchor);
        layout->SetAnchoredPosition({layoutInitPos.x, top ? -layoutInitPos.y : layoutInitPos.y});
    }
    const float halfHeight = panel->LocalRect().height / 2;
    // The shift of half a height puts the edge with the tip at the point. With a height of 182 and
    // a point at y 300, the centre goes to 209 when top is set and to 391 otherwise.
    panel->SetAnchoredPosition({point.x, top ? point.y - halfHeight : point.y + halfHeight});
}

void ResourcesInfoWindow::OnDeliveryClicked()
{
    OnOwnFarmAfterClose("ResourcesInfoWindow OnDeliveryClicked", [] {
        // The map is fetched again after the close and any travel, as it may not be the one shown
        // at the click. Without a home map or a car the click ends with the windows closed.
        auto* farm = dynamic_cast<MapHome*>(Game::Map());
        if (MapObject* car = farm != nullptr ? farm->DeliveryCar.Get() : nullptr) {
            car->OnClick();
        }
    });
}

void ResourcesInfoWindow::OnTeletypeClicked()
{
    OnOwnFarmAfterClose("ResourcesInfoWindow OnTeletypeClicked", [] {
        const MapBase* farm = Game::Map();
        if (MapObject* teletype = farm != nullptr ? InfoFirstOnMap<MapObjectTeletype>(*farm) : nullptr) {
            teletype->OnClick();
        }
    });
}

void ResourcesInfoWindow::OnProductionClicked()
{
    if (InfoOnOwnFarm(Game::Map())) {
        engine::Handle<MapObject> producer = _productionMapObject;
        // Checked before closing, so a click without a producer leaves the windows open.
        if (!producer) {
            return;
        }
        CloseAllForInfo("ResourcesInfoWindow OnProductionClicked").Done([producer] {
            // The handle is tested again because the object may have been destroyed while the
            // windows were closing.
            if (producer) {
                InfoOpenTaskHelp(*producer);
            }
        });
        return;
    }
    // The shared pointer keeps the model alive through the trip. Once the farm has loaded, the
    // model is matched to its scene object, and no help opens if there is none.
    std::shared_ptr<UserMapObject> model = _productionUserMapObject;
    OnOwnFarmAfterClose("ResourcesInfoWindow OnProductionClicked", [model] {
        MapBase* farm = Game::Map();
        if (MapObject* producer = model != nullptr && farm != nullptr ? farm->GetByUserMapObject(*model) : nullptr) {
            InfoOpenTaskHelp(*producer);
        }
    });
}
