/*
 * Flies item packs, entity icons and clips over the HUD's top layer to the counter, button or
 * offer icon that takes them. World points are turned into the layer's local space by ToLocal, and
 * StartFlight moves the element along one or two curves. Counted packs are kept in floatingItems
 * and reported to UserItems at start and finish, while display-only flights stay out of that
 * table. Farmer pass tokens matched by doubles are set aside when a drop begins and paid by a
 * second animation after the landing. Delayed work is kept in _timers and _sequences so the
 * destructor can stop it.
 */
#include "UI/DropController.h"

#include "Core/BasePrefabs.h"
#include "Core/Controllers/SubmarineEventController.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoObject.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Items/ItemCountExtension.h"
#include "Static/Items/Items.h"
#include "Static/Items/PuzzleItem.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/FloatingItemCountView.h"
#include "UI/General/RendererExtensions.h"
#include "UI/General/ItemCountViewWithName.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/Offers/OfferIconMoneyBox.h"
#include "UI/HUD/Offers/OfferIconPiggyBank.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/OffersController.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperMoney1Window.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperMoney2Window.h"
#include "UI/Screens/Estate/PuzzleCollectWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Utils/MathUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Screen.h"
#include "engine/core/Tween.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

namespace {

// One overload per kind of saving offer lets FindSavingIcon serve both icon types. Items are
// matched by id, and an offer without an item matches nothing.
bool SavesItem(const UserOfferPiggyBank& offer, const Item& item) { return offer.Item != nullptr && offer.Item->Id == item.Id; }

// While a super coin or diamond window is on top, its currency flies to the window's own counter.
std::optional<engine::Vector3> SuperMoneyWindowTarget(const Item& item)
{
    WindowsController* windows = Game::Windows();
    // With no windows controller or no open window top is null, both casts below give null, and
    // the caller goes on to the HUD targets.
    AbstractWindow* top = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    if (const auto* coins = dynamic_cast<const BuySuperMoney1Window*>(top); coins != nullptr && item.IsMoney1()) {
        return coins->MoneyTargetPosition();
    }
    if (const auto* crystals = dynamic_cast<const BuySuperMoney2Window*>(top); crystals != nullptr && item.IsMoney2()) {
        return crystals->MoneyTargetPosition();
    }
    return std::nullopt;
}

bool SavesItem(const UserOfferMoneyBox& offer, const Item& item) { return offer.Item != nullptr && offer.Item->Id == item.Id; }

// An open submarine lobby or party window that catches the item in its own
// counters and buttons, so the won items land where the player is looking.
const engine::GameObject* OpenWindowTarget(const Item& item)
{
    if (const SubmarineMainWindow* lobby = SubmarineMainWindow::Instance.Get()) {
        const std::shared_ptr<Item> fuel = SubmarineEventController::FuelItem();
        if (fuel != nullptr && fuel->Id == item.Id) {
            // A lobby without a bookmark does not end the search; the party windows below are
            // still asked.
            if (const engine::GameObject* bookmark = lobby->GetStationBookmark()) {
                return bookmark;
            }
        }
    }
    if (const PartySubmarineWindow* submarine = PartySubmarineWindow::Instance.Get()) {
        if (const engine::GameObject* target = submarine->GetDropTarget(item)) {
            return target;
        }
    }
    if (const PartyForestWindow* forest = PartyForestWindow::Instance.Get()) {
        return forest->GetDropTarget(item);
    }
    return nullptr;
}

// Set by the newest controller. A destructor clears it only while it still points to that same
// object, so destroying a replaced controller leaves its successor in place.
DropController* currentDropController = nullptr;

float DropRandom(float min, float max) { return MathUtils::RandomBetween(min, max); }

// A random point on the unit sphere.
engine::Vector3 RandomOnUnitSphere()
{
    std::mt19937& random = engine::Random::Generator();
    // Three independent normal values have no preferred direction, so dividing by their length
    // spreads the points evenly over the sphere. A length of zero cannot be divided by and gives a
    // fixed point on the x axis.
    std::normal_distribution<float> normal;
    engine::Vector3 u{normal(random), normal(random), normal(random)};
    float length = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    return length > 0 ? engine::Vector3{u.x / length, u.y / length, u.z / length} : engine::Vector3{1, 0, 0};
}

// Compares the squared length, so a point nearer than 0.00001 to the origin counts as not given.
// Callers then put a default in its place, which means the exact origin cannot be used as a start.
bool IsUnsetPoint(engine::Vector3 point) { return point.x * point.x + point.y * point.y + point.z * point.z < 1e-10f; }

// Without a map, drops are booked for the farm.
int DropMapId() { return Game::Map() != nullptr ? Game::Map()->Id() : Areas::FARM; }

UserItems* DropPlayerItems() { return Game::User ? Game::User->Items.get() : nullptr; }

const Items* DropCatalogue() { return Game::Static ? Game::Static->Items.get() : nullptr; }

// Takes the catalogue getter as a member pointer and compares addresses, not ids: only the very
// object held by the catalogue matches, and a copy of the item does not.
bool IsSpecial(const Item& item, std::shared_ptr<Item> (Items::*special)() const)
{
    const Items* items = DropCatalogue();
    return items != nullptr && (items->*special)().get() == &item;
}

// The cups that fill the second estate's pass.
bool IsPassThresholdItem(const Item& item)
{
    const UserEstate2Battlepass* pass = Game::User != nullptr && Game::User->UserEstate2Data != nullptr
        ? Game::User->UserEstate2Data->UserEstate2Battlepass.get()
        : nullptr;
    return pass != nullptr && pass->ThresholdItem != nullptr && pass->ThresholdItem->Id == item.Id;
}

bool IsStorageItem(const Item& item)
{
    return item.Type == "silos" || item.Type == "shed" || item.Type == "fishstorage";
}

// One leg of a flight: the element moves along the curve as its parameter goes from 0 to 1.
engine::Tween FlightLeg(engine::Handle<engine::GameObject> element, engine::Vector3 from, engine::Vector3 control,
    engine::Vector3 to, float duration)
{
    // The getter and the setter outlive this call and must see the same value, so the parameter
    // lives on the heap and is shared by both.
    auto parameter = std::make_shared<float>(0.0f);
    return engine::Tween::To([parameter] { return *parameter; },
        [parameter, element, from, control, to](float value) {
            *parameter = value;
            if (element) {
                element->GetTransform().SetLocalPosition(DropController::Bezier2(from, control, to, value));
            }
        },
        1.0f, duration);
}

// The packs fly on the HUD's canvas: a point of the screen is a point of its
// world, not of the map camera's; without the canvas the camera's is taken.
engine::Vector3 HudPointOfScreen(const engine::GameObject* hudLayer, engine::Vector2 screen)
{
    if (const auto* canvas = hudLayer != nullptr ? hudLayer->GetComponentInParent<engine::Canvas>(true) : nullptr) {
        return canvas->ScreenToWorldPoint(screen);
    }
    const engine::Camera* camera = engine::Camera::Main();
    // With neither a canvas nor a camera the pixel coordinates are passed on unchanged, at depth
    // 0.
    return camera != nullptr ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{screen.x, screen.y, 0};
}

// Where a point of the map stands on the HUD's canvas, seen through the map's camera.
engine::Vector3 HudPointOfMap(const engine::GameObject* hudLayer, engine::Vector3 mapPoint)
{
    const engine::Camera* camera = engine::Camera::Main();
    // Without a camera the map point cannot be projected and is used as it is.
    if (camera == nullptr) {
        return mapPoint;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(mapPoint);
    return HudPointOfScreen(hudLayer, {screen.x, screen.y});
}

} // namespace

DropController::DropController(std::shared_ptr<DropTargets> targets)
    : PuzzleCollectWindowOf([](const std::vector<ItemCount>& pieces) { PuzzleCollectWindow::Of(pieces); }),
      _targets(std::move(targets))
{
    currentDropController = this;
}

DropController::~DropController()
{
    // Flights still in the air are settled first, while the controller is whole. Timers and
    // sequences go next, because their callbacks hold this pointer and must not run after the
    // destructor.
    DisableFloating();
    _timers.Dispose();
    for (engine::Sequence& running : _sequences) {
        running.Kill();
    }
    if (currentDropController == this) {
        currentDropController = nullptr;
    }
}

DropController* DropController::Instance() { return currentDropController; }

// Quadratic Bezier curve for t from 0 to 1: t = 0 gives Start and t = 1 gives End, while Control
// only pulls the curve towards itself. At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x values
// of 0, 100 and 40 give 0 + 50 + 10 = 60.
engine::Vector3 DropController::Bezier2(engine::Vector3 Start, engine::Vector3 Control, engine::Vector3 End, float t)
{
    const float a = (1 - t) * (1 - t);
    const float b = 2 * t * (1 - t);
    const float c = t * t;
    return {a * Start.x + b * Control.x + c * End.x, a * Start.y + b * Control.y + c * End.y,
        a * Start.z + b * Control.z + c * End.z};
}

// --- Counted drops

void DropController::DropItems(const ItemCount& itemCount, const MapObject& mapObject, bool needUp, bool bonus)
{
    DropItems(itemCount, mapObject.PositionMax(), needUp, bonus);
}

void DropController::DropItems(const std::vector<ItemCount>& items, const MapObject& mapObject, bool needUp,
    bool specialForProduction, bool bonus)
{
    // The special start point needs both the flag and an object that really is a production
    // building; otherwise production stays null and the packs start from the object's cell.
    const auto* production = specialForProduction ? dynamic_cast<const MapObjectProduction*>(&mapObject) : nullptr;
    // Puzzle pieces are taken out of the whole list at once, so they do not fly but are gathered
    // for the collect window.
    for (const ItemCount& pack : TakePuzzlesOut(items)) {
        if (production != nullptr) {
            DropItems(pack, HudPointOfMap(_targets->hudTopLayer.Get(), production->GetWorldContractsToPointWithRotation()),
                needUp, bonus);
        } else {
            DropItems(pack, mapObject.PositionMax(), needUp, bonus);
        }
    }
}

void DropController::DropItems(const std::vector<ItemCount>& items, IsoCell position, bool needUp, bool bonus)
{
    for (const ItemCount& pack : TakePuzzlesOut(items)) {
        DropItems(pack, position, needUp, bonus);
    }
}

void DropController::DropItems(const ItemCount& itemCount, IsoCell position, bool needUp, bool bonus)
{
    std::shared_ptr<Item> item = itemCount.GetItem();
    if (item == nullptr) {
        return;
    }
    // Without a map to hold the cell the packs start at the screen centre.
    const MapBase* map = Game::Map();
    const engine::Vector3 start = map != nullptr && map->TileMatrix
        ? HudPointOfMap(_targets->hudTopLayer.Get(), map->TileMatrix->GetCellCenterWorld(position))
        : StartOrScreenCentre({});
    // Wrapping the pack in a vector picks the queued overload, which scatters the start point and
    // launches from a frame callback instead of at once.
    DropItems(std::vector<ItemCount>{itemCount}, start, GetTargetPosition(*item), needUp, bonus);
}

// Launches one pack per frame from points scattered round the start, all towards one target. Both
// points are converted to local space now, so later frames do not depend on where the world points
// have moved to.
void DropController::DropItems(const std::vector<ItemCount>& items, engine::Vector3 fromWorldPoint,
    engine::Vector3 toWorldPoint, bool needUp, bool bonus)
{
    const engine::Vector3 start = ToLocal(fromWorldPoint);
    const engine::Vector3 target = ToLocal(toWorldPoint);
    engine::GameObject* layer = _targets->hudTopLayer.Get();
    // An eighth of the layer's height: a layer 1080 high scatters the starts by up to 135 units.
    // Without a layer there is no scatter.
    const float spread = layer != nullptr ? engine::RectTransform::Ensure(*layer).Size().y / 8 : 0.0f;
    for (const ItemCount& pack : items) {
        // Tokens are set aside for the whole list before the first pack flies, so the total is
        // known by the time the first one lands.
        if (pack.GetItem() != nullptr && pack.GetItem()->ModelId == "FarmerToken") {
            SaveFPDoubleTokens(pack.Count);
        }
    }
    // The list and the position in it must live until the last frame callback, long after this
    // call has returned, so they are shared with the lambda.
    auto queue = std::make_shared<std::vector<ItemCount>>(items);
    auto next = std::make_shared<std::size_t>(0);
    // Shared so that the callback can stop its own stream. A copy also goes into _timers, which
    // lets the destructor stop it earlier.
    auto timer = std::make_shared<engine::Disposable>();
    *timer = engine::FrameStreams::EveryFrame([this, queue, next, timer, start, target, spread, needUp, bonus] {
        // Ends the stream for an empty list, where the check after the launch is not reached.
        if (*next >= queue->size()) {
            timer->Dispose();
            return;
        }
        const ItemCount pack = (*queue)[(*next)++].Clone();
        const engine::Vector3 u = RandomOnUnitSphere();
        StartCountedFlight(pack, {start.x + u.x * spread, start.y + u.y * spread, start.z}, target, needUp, bonus);
        // Stops in the same frame as the last launch, without waiting for another call.
        if (*next >= queue->size()) {
            timer->Dispose();
        }
    });
    _timers.Add(*timer);
}

void DropController::DropItems(const std::vector<ItemCount>& itemCounts, engine::Vector3 fromWorldPoint, bool needUp)
{
    const engine::Vector3 start = StartOrScreenCentre(fromWorldPoint);
    // Unlike the queued overload, each pack gets the target of its own item and starts at once,
    // without scatter.
    for (const ItemCount& pack : TakePuzzlesOut(itemCounts)) {
        std::shared_ptr<Item> item = pack.GetItem();
        if (item != nullptr) {
            DropItems(pack, start, GetTargetPosition(*item), needUp, false);
        }
    }
}

void DropController::DropItems(const ItemCount& itemCount, engine::Vector3 fromWorldPoint, bool needUp, bool bonus)
{
    std::shared_ptr<Item> item = itemCount.GetItem();
    if (item != nullptr) {
        DropItems(itemCount, StartOrScreenCentre(fromWorldPoint), GetTargetPosition(*item), needUp, bonus);
    }
}

void DropController::DropItems(const ItemCount& itemCount, engine::Vector3 fromWorldPoint,
    engine::Vector3 toWorldPoint, bool needUp, bool bonus)
{
    std::shared_ptr<Item> item = itemCount.GetItem();
    // The queued overload sets tokens aside itself and then calls StartCountedFlight directly.
    // Moving this step into StartCountedFlight would therefore handle queued tokens twice.
    if (item != nullptr && item->ModelId == "FarmerToken") {
        SaveFPDoubleTokens(itemCount.Count);
    }
    StartCountedFlight(itemCount, ToLocal(fromWorldPoint), ToLocal(toWorldPoint), needUp, bonus);
}

void DropController::StartCountedFlight(
    const ItemCount& pack, engine::Vector3 localStart, engine::Vector3 localTarget, bool needUp, bool bonus)
{
    std::shared_ptr<Item> item = pack.GetItem();
    // A pack refused here is not reported to OnDropStart either, so the start and finish reports
    // stay paired.
    if (item == nullptr || item->IsBuildTicketUpgrade() || engine::Camera::Main() == nullptr) {
        return;
    }
    engine::GameObject* element = MakeCountView(pack, bonus);
    if (element == nullptr) {
        return;
    }
    ShowTokenDisplays(*item);
    engine::Sequence sequence = StartFlight(*element, localStart, localTarget, needUp, true);
    // The map is fixed at launch and stored with the flight, so OnDropFinish gets the same id as
    // OnDropStart even if the player changes maps meanwhile.
    const int mapId = DropMapId();
    Track(*element, FloatingItem{element, pack, sequence, mapId});
    if (UserItems* items = DropPlayerItems()) {
        items->OnDropStart(pack, mapId);
    }
}

// Ends any flight, landed or cancelled, and destroys its element. For a tracked pack it also
// reports the finish to UserItems; doFinishActions adds the sound and the token bonus, which
// cleanup leaves out.
void DropController::FinishFloatingItem(engine::GameObject* element, bool doFinishActions)
{
    if (element == nullptr) {
        return;
    }
    auto tracked = floatingItems.find(element);
    // Display-only flights are not in the table, so their element is destroyed without touching
    // the player's items.
    if (tracked == floatingItems.end()) {
        engine::Object::Destroy(element);
        return;
    }
    // The entry is taken out of the table before any outside call, so code reached from
    // OnDropFinish cannot find and finish the same flight again.
    FloatingItem flight = std::move(tracked->second);
    floatingItems.erase(tracked);
    flight.Sequence.Kill();
    std::shared_ptr<Item> item = flight.Count ? flight.Count->GetItem() : nullptr;
    UserItems* items = DropPlayerItems();
    if (item != nullptr && items != nullptr) {
        items->OnDropFinish(*flight.Count, flight.MapId);
        if (doFinishActions) {
            if (Game::Sound) {
                Game::Sound->OnDropCollected(*item);
            }
            // Waits until UserItems counts no drop of this item any more, so a burst of packs ends
            // in one bonus flight, not one per pack.
            if (items->GetDropedCount(item->Id) == 0) {
                TellFarmerPassOfItems();
                DropFPDoubleTokens();
            }
        }
    }
    // An element destroyed by others while flying is only forgotten.
    if (flight.Element) {
        engine::Object::Destroy(flight.Element.Get());
    }
}

void DropController::Track(engine::GameObject& element, FloatingItem flight)
{
    // An entry left by an element others destroyed may share the new one's
    // address: what it held back is credited before it is replaced.
    if (auto stale = floatingItems.find(&element); stale != floatingItems.end() && !stale->second.Element) {
        FinishFloatingItem(&element, false);
    }
    floatingItems[&element] = std::move(flight);
}

void DropController::DisableFloating()
{
    // FinishFloatingItem erases from floatingItems, which would invalidate the iterator of a loop
    // over the map, so the keys are copied first.
    std::vector<engine::GameObject*> elements;
    for (const auto& [element, flight] : floatingItems) {
        elements.push_back(const_cast<engine::GameObject*>(element));
    }
    for (engine::GameObject* element : elements) {
        FinishFloatingItem(element, false);
    }
    UserItems* items = DropPlayerItems();
    const Items* catalogue = DropCatalogue();
    // Tokens set aside for the bonus flight were already taken from the player. When flights are
    // cut short they are given back directly, without the animation.
    if (DropedFPTockensOnLastDrop > 0 && items != nullptr && catalogue != nullptr && catalogue->FPToken()) {
        items->AddItems(*catalogue->FPToken(), DropedFPTockensOnLastDrop, Areas::FARM);
    }
    DropedFPTockensOnLastDrop = 0;
}

int DropController::GetDroppedItemsCount(const Item& item) const
{
    int count = 0;
    for (const auto& [element, flight] : floatingItems) {
        // Compares item addresses, so only packs that share this very item object are counted;
        // entity flights have no count and are skipped.
        if (flight.Count && flight.Count->GetItem().get() == &item) {
            count += flight.Count->Count;
        }
    }
    return count;
}

// --- Flights

engine::Sequence DropController::StartFlight(engine::GameObject& element, engine::Vector3 start,
    engine::Vector3 target, bool needUp, bool needRandTime, std::function<void()> onComplete)
{
    // Flights stay in the layer's plane, so any depth left over from the conversion is dropped.
    start.z = 0;
    target.z = 0;
    element.GetTransform().SetLocalPosition(start);
    engine::Handle<engine::GameObject> flying(&element);
    // The point where the last leg begins: the start itself, or the place of the first hop when
    // needUp is set.
    engine::Vector3 hop = start;
    engine::Sequence sequence = engine::Sequence::Create();
    if (needUp) {
        // The pack lands up to 200 units to either side and up to 200 below its start. The control
        // point lies 100 to 300 above the middle of the two, so the hop rises before it falls.
        hop = {start.x + DropRandom(-200, 200), start.y + DropRandom(-200, 0), 0};
        const engine::Vector3 control{(start.x + hop.x) / 2 + DropRandom(-100, 100), (start.y + hop.y) / 2 + DropRandom(100, 300), 0};
        sequence.Append(FlightLeg(flying, start, control, hop, needRandTime ? DropRandom(0.4f, 0.7f) : 0.6f).SetDelay(DropRandom(0, 0.2f)));
    }
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    // The control point sits above the middle of the leg by a fifth to a tenth of the screen
    // height. From (0, 0) to (400, 600) on a screen 1080 high, a divisor of 6 gives (200, 300 +
    // 180) = (200, 480).
    const engine::Vector3 control{(hop.x + target.x) / 2, (hop.y + target.y) / 2 + screenHeight / DropRandom(5, 10), 0};
    const float duration = needRandTime ? DropRandom(0.8f, 1.5f) : (needUp ? 1.2f : 1.6f);
    engine::Tween leg = FlightLeg(flying, hop, control, target, duration);
    if (needUp) {
        // After the hop the pack rests where it fell for a random while before it sets off for the
        // target.
        leg.SetDelay(DropRandom(MIN_DROP_LAY_TIME, MAX_DROP_LAY_TIME));
    }
    sequence.Append(leg);
    sequence.OnComplete([this, flying, onComplete = std::move(onComplete)] {
        // The element is already destroyed and its entry gone when onComplete runs, so that
        // callback must not use the element.
        FinishFloatingItem(flying.Get());
        if (onComplete) {
            onComplete();
        }
    });
    // A flying element destroyed by others stops its flight, which counts as not landed.
    sequence.OnUpdate([flying, self = sequence]() mutable {
        if (!flying) {
            self.Kill();
        }
    });
    // The callbacks above hold this pointer, so the sequence is kept where the destructor can kill
    // it.
    Keep(sequence);
    return sequence;
}

// Flies an element only for show: it is not put in floatingItems, so UserItems hears of neither
// start nor finish. The promise resolves when the flight completes, which is where a caller can
// add the items itself.
engine::Promise<void> DropController::StartDisplayFlight(engine::GameObject& element, const ItemCount& pack,
    engine::Vector3 localStart, engine::Vector3 localTarget, bool needUp, bool needRandTime)
{
    std::shared_ptr<Item> item = pack.GetItem();
    if (item != nullptr && IsStorageItem(*item)) {
        _targets->ShowSideView(pack);
    }
    if (item != nullptr) {
        ShowTokenDisplays(*item);
    }
    engine::Promise<void> landed;
    StartFlight(element, localStart, localTarget, needUp, needRandTime, [landed]() mutable { landed.Resolve(); });
    return landed;
}

engine::GameObject* DropController::MakeCountView(const ItemCount& pack, bool bonus) const
{
    engine::GameObject* layer = _targets->hudTopLayer.Get();
    // Callers must expect null: without the layer or the template there is nothing to fly.
    if (layer == nullptr || !Game::BasePrefabs || !Game::BasePrefabs->DropItemCount) {
        return nullptr;
    }
    engine::GameObject& element = Game::BasePrefabs->DropItemCount->Instantiate(layer);
    // The view with a name label is tried first, and a template without one falls back to the
    // plain count view. The label carries only the word for a bonus and is hidden for ordinary
    // packs.
    if (auto* view = element.GetComponent<ItemCountViewWithName>()) {
        view->SetItemCount(pack);
        if (view->item_name) {
            view->item_name->GetGameObject().SetActive(bonus);
            if (bonus) {
                view->item_name->SetText(Utils::Localize("bonus"));
            }
        }
    } else if (auto* plain = element.GetComponent<ItemCountView>()) {
        plain->SetItemCount(pack);
    }
    return &element;
}

void DropController::ShowTokenDisplays(const Item& item) const
{
    // These names are the same ones GetTargetPosition uses for these items, so the display is
    // switched on before a pack flies to it. Other items leave the name null and nothing is shown.
    const char* display = nullptr;
    if (IsSpecial(item, &Items::FPToken)) {
        display = "FPTokenIcon";
    } else if (IsSpecial(item, &Items::FPDoubleToken)) {
        display = "FPDoubleTokenIcon";
    } else if (IsSpecial(item, &Items::FPCar)) {
        display = "FPFreeCar";
    } else if (IsSpecial(item, &Items::FPTrainItem)) {
        display = "FPFreeTrain";
    } else if (item.IsPandaCookie()) {
        display = "PandaCookieDisplay";
    }
    engine::GameObject* element = display != nullptr ? _targets->Find(display) : nullptr;
    if (element == nullptr) {
        return;
    }
    element->SetActive(true);
    // The parameter is looked up first, so a display whose animator has no "show" is just
    // activated.
    if (auto* animator = element->GetComponent<engine::Animator>(); animator != nullptr && animator->HasParameter("show")) {
        animator->SetBool("show", true);
    }
}

// --- Display-only drops

void DropController::DropFakeItems(const ItemCount& itemCount, engine::Vector3 fromWorldPoint,
    engine::Vector3 toWorldPoint, bool needTextWithCount, bool needUp)
{
    std::shared_ptr<Item> item = itemCount.GetItem();
    if (engine::Camera::Main() == nullptr || item == nullptr) {
        return;
    }
    const engine::Vector3 start = ToLocal(StartOrScreenCentre(fromWorldPoint));
    // A target at the origin means none was given, and the item's usual place is used instead.
    const engine::Vector3 target = ToLocal(IsUnsetPoint(toWorldPoint) ? GetTargetPosition(*item) : toWorldPoint);
    if (needTextWithCount) {
        if (engine::GameObject* element = MakeCountView(itemCount, false)) {
            StartDisplayFlight(*element, itemCount, start, target, needUp, true);
            _targets->ShowSideView(itemCount);
        }
        return;
    }
    engine::Handle<engine::GameObject> layer = _targets->hudTopLayer;
    if (!layer) {
        return;
    }
    // The icon can arrive after this call has returned, so the callback that uses the controller
    // goes through _alive, and the start and target are captured as values.
    IconPlacer::SpawnIcon(item.get(), layer.Get()).Done(_alive.Wrap([this, itemCount, start, target, needUp](engine::Image* icon) {
        // The picture crosses the HUD during its flight and must not catch clicks on the way.
        icon->SetRaycastTarget(false);
        StartDisplayFlight(icon->GetGameObject(), itemCount, start, target, needUp, true);
    }));
}

engine::Sequence DropController::DropFakeItems(
    const engine::Image& icon, engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint, bool needUp)
{
    engine::GameObject* layer = _targets->hudTopLayer.Get();
    if (layer == nullptr) {
        return {};
    }
    // A copy flies and is destroyed on landing; the icon passed in stays where it is.
    engine::Image& copy = IconPlacer::SpawnIcon(&icon, layer);
    copy.SetRaycastTarget(false);
    return StartFlight(copy.GetGameObject(), ToLocal(fromWorldPoint), ToLocal(toWorldPoint), needUp, true);
}

engine::Promise<void> DropController::DropVisualItem(
    const ItemCount& itemCount, engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint)
{
    engine::Promise<void> landed;
    // Both points are converted before the one-frame wait, so a layer that moves in between does
    // not change them.
    const engine::Vector3 start = ToLocal(fromWorldPoint);
    const engine::Vector3 target = ToLocal(toWorldPoint);
    std::shared_ptr<Item> item = itemCount.GetItem();
    engine::Handle<engine::GameObject> layer = _targets->hudTopLayer;
    // A flight that cannot start rejects, so whoever waits for the landing is never left waiting.
    AfterFrames(1, [item, layer, start, target, landed]() mutable {
        if (item == nullptr || !layer) {
            landed.Reject(std::make_exception_ptr(std::invalid_argument("[DropController] nothing to fly")));
            return;
        }
        // From here on the flight uses only captured values and handles, not the controller, and
        // it is not added to _sequences. That is why it destroys its own element instead of
        // calling FinishFloatingItem.
        IconPlacer::SpawnIcon(item.get(), layer.Get()).Done([start, target, landed](engine::Image* icon) mutable {
            engine::GameObject& element = icon->GetGameObject();
            element.GetTransform().SetLocalPosition(start);
            const float lift = static_cast<float>(engine::Screen::Height()) / DropRandom(5, 10);
            const engine::Vector3 control{(start.x + target.x) / 2, (start.y + target.y) / 2 + lift, 0};
            engine::Handle<engine::GameObject> flying(&element);
            FlightLeg(flying, start, control, target, DropRandom(0.8f, 1.5f)).OnComplete([flying, landed]() mutable {
                engine::Object::Destroy(flying.Get());
                landed.Resolve();
            });
        }, [landed](const std::exception_ptr& error) mutable { landed.Reject(error); });
    });
    return landed;
}

// Takes over the clip: it is moved into the top layer and, being untracked, is destroyed by
// FinishFloatingItem on landing. The caller must not use it after that.
engine::Promise<void> DropController::DropClip(
    engine::GameObject& clip, engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint, bool needUp)
{
    engine::GameObject* layer = _targets->hudTopLayer.Get();
    if (layer == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("[DropController] no top layer for a clip")));
    }
    const engine::Vector3 start = ToLocal(fromWorldPoint);
    const engine::Vector3 target = ToLocal(toWorldPoint);
    // The flight sets local positions computed for this layer, so the clip has to be its child
    // before it moves. The scale is reset because the clip may come from a parent with another
    // one.
    clip.SetParent(layer);
    clip.GetTransform().SetLocalScale({1, 1, 1});
    return Utils::ToPromise(StartFlight(clip, start, target, needUp, true), false);
}

// Turns item1 into item2 unit by unit in front of the player. One item1 is removed per unit of
// item2, so the two counts should be equal for item1 to come out even.
void DropController::DropFromItem1ToItem2(
    const ItemCount& itemCount1, const ItemCount& itemCount2, engine::Vector3 fromWorldPoint)
{
    std::shared_ptr<Item> item1 = itemCount1.GetItem();
    std::shared_ptr<Item> item2 = itemCount2.GetItem();
    UserItems* items = DropPlayerItems();
    if (item1 == nullptr || item2 == nullptr || items == nullptr) {
        return;
    }
    const engine::Vector3 start = ToLocal(fromWorldPoint);
    const engine::Vector3 target = ToLocal(GetTargetPosition(*item2));
    // The whole amount of item1 is added up front, so each step below has a unit to take away.
    items->AddItems(*item1, itemCount1.Count, Areas::FARM);
    for (int i = 0; i < itemCount2.Count; ++i) {
        // Units start on frames 1, 3, 5 and so on, which draws them out into a stream.
        AfterFrames(2 * i + 1, [this, item1, item2, start, target] {
            // The user may be gone by the time a delayed step runs, so the items are looked up
            // again here and once more at the landing instead of being captured.
            UserItems* owner = DropPlayerItems();
            engine::GameObject* layer = _targets->hudTopLayer.Get();
            if (owner == nullptr) {
                return;
            }
            const ItemCount unit(item2, 1);
            if (layer != nullptr) {
                IconPlacer::SpawnIcon(item2.get(), layer).Done(_alive.Wrap([this, unit, start, target](engine::Image* icon) {
                    StartDisplayFlight(icon->GetGameObject(), unit, start, target, false, false).Done([unit] {
                        if (UserItems* landedOwner = DropPlayerItems()) {
                            landedOwner->AddItems(*unit.GetItem(), 1, Areas::FARM);
                        }
                    });
                }));
            }
            // The unit of item1 goes when its flight is launched, while the unit of item2 comes
            // only with the landing.
            owner->RemoveItems(*item1, 1, Areas::FARM);
        });
    }
}

// --- Entities

void DropController::DropEntities(
    const std::vector<std::shared_ptr<Entity>>& entities, engine::Vector3 fromWorldPoint, bool needUp)
{
    // Resolved once, so the entities of one list leave from the same point.
    const engine::Vector3 start = StartOrScreenCentre(fromWorldPoint);
    for (const auto& entity : entities) {
        DropEntities(entity, start, needUp);
    }
    if (Game::User && Game::User->Settings) {
        // The settings get the whole list whether or not an icon could be flown.
        Game::User->Settings->AddNewEntities(entities);
    }
}

void DropController::DropEntities(const std::shared_ptr<Entity>& entity, engine::Vector3 fromWorldPoint, bool needUp)
{
    DropEntities(entity, StartOrScreenCentre(fromWorldPoint), _targets->Position("shopButton"), needUp);
}

void DropController::DropEntities(
    const std::shared_ptr<Entity>& entity, engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint, bool needUp)
{
    engine::GameObject* layer = _targets->hudTopLayer.Get();
    if (engine::Camera::Main() == nullptr || entity == nullptr || layer == nullptr) {
        return;
    }
    const engine::Vector3 start = ToLocal(fromWorldPoint);
    const engine::Vector3 target = ToLocal(toWorldPoint);
    IconPlacer::SpawnIcon(entity.get(), layer)
        .Done(_alive.Wrap([this, start, target, needUp](const engine::Handle<engine::RectTransform>& icon) {
            if (!icon) {
                return;
            }
            engine::GameObject& element = icon->GetGameObject();
            engine::Sequence flight = StartFlight(element, start, target, needUp, false);
            // Tracked without a count, so landing or cleanup destroys the icon but credits nothing
            // to the player.
            Track(element, FloatingItem{&element, std::nullopt, flight, DropMapId()});
        }));
}

// --- Double tokens

void DropController::SaveFPDoubleTokens(int tokensCount)
{
    // Sets aside as many dropped tokens as the player has doubles for and takes them off the
    // player's tokens. DropFPDoubleTokens later gives them back through the bonus flight.
    UserItems* items = DropPlayerItems();
    const Items* catalogue = DropCatalogue();
    if (items == nullptr || catalogue == nullptr || !catalogue->FPDoubleToken() || !catalogue->FPToken()) {
        return;
    }
    // The doubles are only read here, not used up, so what is already set aside has to be
    // subtracted on each call. With 5 doubles, 3 tokens set aside and 4 more dropped, 5 is less
    // than 7 and n becomes 5 - 3 = 2.
    const int doubles = items->Get(catalogue->FPDoubleToken()->Id, Areas::FARM);
    if (doubles <= 0) {
        return;
    }
    // Tokens already set aside may exceed what the player still holds as
    // doubles: then nothing more is set aside, never a negative number.
    int n = doubles < tokensCount + DropedFPTockensOnLastDrop ? doubles - DropedFPTockensOnLastDrop : tokensCount;
    n = std::max(n, 0);
    DropedFPTockensOnLastDrop += n;
    if (n > 0) {
        items->RemoveItems(*catalogue->FPToken(), n, Areas::FARM);
    }
}

void DropController::DropFPDoubleTokens()
{
    UserItems* items = DropPlayerItems();
    const Items* catalogue = DropCatalogue();
    // Called after each kind of item has fully landed, so having nothing set aside is the usual
    // case.
    if (DropedFPTockensOnLastDrop == 0 || items == nullptr || catalogue == nullptr) {
        return;
    }
    // The amount is taken and reset before anything is added, so another landing during the
    // animation cannot pay it a second time.
    const int n = DropedFPTockensOnLastDrop;
    DropedFPTockensOnLastDrop = 0;
    std::shared_ptr<Item> doubleToken = catalogue->FPDoubleToken();
    std::shared_ptr<Item> token = catalogue->FPToken();
    if (!doubleToken || !token) {
        return;
    }
    // Shows n extra doubles for 0.7 seconds. They are then removed, and DropFromItem1ToItem2 adds
    // n again and swaps them one by one, so the doubles come out even and the player regains n
    // tokens.
    items->AddItems(*doubleToken, n, Areas::FARM);
    // More tokens take longer to fly in, so the display's time grows with them: 25 tokens give 25
    // * 0.04 + 2.5 = 3.5.
    _targets->ShowTokenDisplay("FPTokenIcon", static_cast<float>(n) * 0.04f + 2.5f);
    _targets->ShowTokenDisplay("FPDoubleTokenIcon", 2.5f);
    AfterUnscaledSeconds(0.7f, [this, doubleToken, token, n] {
        if (UserItems* owner = DropPlayerItems()) {
            owner->RemoveItems(*doubleToken, n, Areas::FARM);
        }
        TellFarmerPassOfItems();
        DropFromItem1ToItem2(
            ItemCount(doubleToken, n), ItemCount(token, n), _targets->Position("FPDoubleTokenIcon"));
    });
}

void DropController::TellFarmerPassOfItems()
{
    if (std::shared_ptr<UserOfferFarmerPass> pass = UserOfferFarmerPass::getOfferFarmerPass()) {
        pass->onChangeItems();
    }
}

// --- Spent items and texts

void DropController::ShowDecrease(engine::Vector3 screenPos, const std::vector<ItemCount>& items)
{
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    // Computed once and passed to the delayed texts, so they appear at the same point even if the
    // camera moves in between.
    const engine::Vector3 worldPoint = camera->ScreenToWorldPoint(screenPos);
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k == 0) {
            SpawnDecreaseText(items[k], worldPoint);
        } else {
            // The texts follow each other a quarter of a second apart so they do not cover one
            // another: the fourth, with k = 3, comes after 0.75 seconds.
            AfterUnscaledSeconds(static_cast<float>(k) * 0.25f,
                [this, pack = items[k], worldPoint] { SpawnDecreaseText(pack, worldPoint); });
        }
    }
}

void DropController::ShowDecrease(const IsoObject& isoObject, const std::vector<ItemCount>& items)
{
    if (engine::Camera* camera = engine::Camera::Main()) {
        // Goes through screen space because the other overload expects a screen point.
        ShowDecrease(camera->WorldToScreenPoint(isoObject.GetTransform().Position()), items);
    }
}

void DropController::SpawnDecreaseText(const ItemCount& pack, engine::Vector3 worldPoint) const
{
    engine::GameObject* layer = _targets->hudTopLayer.Get();
    if (layer == nullptr || !_targets->floatingItemCountPrefab) {
        return;
    }
    engine::GameObject& element = _targets->floatingItemCountPrefab->Instantiate(layer);
    element.GetTransform().SetPosition(worldPoint);
    element.GetTransform().SetRotation(0);
    if (auto* view = element.GetComponent<FloatingItemCountView>()) {
        view->SetItem(pack.GetItem());
        view->SetText("-" + std::to_string(pack.Count));
    }
}

void DropController::DropText(const std::string& text)
{
    if (Game::HUD && Game::HUD->Content) {
        Utils::ShowFloatingText(Game::HUD->Content->GetTransform(), text);
    }
}

// --- Targets

engine::Vector3 DropController::GetTargetPosition(const Item& item) const
{
    // The first match wins, so the order of the checks is part of the result: targets in open
    // windows come before the HUD's own counters, and the silo and shed take whatever nothing else
    // claims.
    const DropTargets& targets = *_targets;
    if (const auto window = SuperMoneyWindowTarget(item)) {
        return *window;
    }
    // The open forest lobby catches its keys, boosts and score on its own tabs and buttons.
    if (const ForestMainWindow* lobby = ForestMainWindow::Instance.Get()) {
        if (const engine::GameObject* target = lobby->GetDropTargetClipForItem(item)) {
            return target->GetTransform().Position();
        }
    }
    if (item.IsMoney1()) {
        return targets.Position("Money1Icon");
    }
    if (item.IsMoney2()) {
        return targets.Position("Money2Icon");
    }
    if (IsSpecial(item, &Items::Exp)) {
        return targets.Position("ExpIcon");
    }
    // The slider is not on every HUD; when it is missing the item goes on through the later checks
    // instead of ending on an unknown element. The pass slider below is treated the same way.
    if (IsSpecial(item, &Items::EstateExp) && targets.Find("EstateLevelSlider") != nullptr) {
        return targets.Position("EstateLevelSlider");
    }
    if (IsPassThresholdItem(item) && targets.Find("Estate2LevelSlider") != nullptr) {
        return targets.Position("Estate2LevelSlider");
    }
    if (IsStorageItem(item)) {
        return targets.Position("SiloAndShed");
    }
    if (dynamic_cast<const ItemBuff*>(&item) != nullptr) {
        return targets.Position("btnBuffs");
    }
    if (IsSpecial(item, &Items::EstateTelegram)) {
        return targets.Position("HudTaskIndicatorViewEstatePostmanTelegram");
    }
    if (IsSpecial(item, &Items::FPToken)) {
        return targets.Position("FPTokenIcon");
    }
    if (IsSpecial(item, &Items::FPDoubleToken)) {
        return targets.Position("FPDoubleTokenIcon");
    }
    if (IsSpecial(item, &Items::FPCar)) {
        return targets.Position("FPFreeCar");
    }
    if (IsSpecial(item, &Items::FPTrainItem)) {
        return targets.Position("FPFreeTrain");
    }
    if (item.IsPandaCookie()) {
        return targets.Position("PandaCookieDisplay");
    }
    if (item.Type == "storybackpack") {
        return targets.Position("btnBackpack");
    }
    if (item.IsStoryEnergy()) {
        return targets.Position("EnergyIcon");
    }
    if (IsSpecial(item, &Items::IslandBomb)) {
        // At the story the lookup has a side effect: the dynamite button is switched on. Its
        // parent's layout is rebuilt at once because the position is read right after and would
        // otherwise not yet be the final one.
        if (Game::IsAtStory()) {
            if (engine::GameObject* dynamite = targets.Find("btnDynamite")) {
                dynamite->SetActive(true);
                if (engine::GameObject* parent = dynamite->Parent()) {
                    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*parent));
                }
            }
            return targets.Position("btnDynamite");
        }
        return targets.Position("btnMap");
    }
    OffersController* offers = OffersController::OfHud();
    if (item.Type == "storyitem") {
        OffersPanel* story = offers != nullptr ? offers->GetPanelByType(OffersPanelType::StoryLeft) : nullptr;
        const std::vector<OfferIcon*> icons = story != nullptr ? story->All() : std::vector<OfferIcon*>{};
        // With an empty or missing story panel the item falls through to the last checks.
        if (!icons.empty()) {
            return icons.front()->GetGameObject().GetTransform().Position();
        }
    }
    if (Items::IsFlowersItem(&item)) {
        return OfferPosition(OffersController::GetFlowersOfferIcon());
    }
    // A piggy bank or money box whose HUD panel is missing falls back to the silo and shed.
    if (item.Type == "piggyitem") {
        return OfferPosition(FindSavingIcon<OfferIconPiggyBank>(OffersPanelType::Right, item));
    }
    if (item.Type == "piggyitem2") {
        return OfferPosition(FindSavingIcon<OfferIconMoneyBox>(OffersPanelType::TopRight, item));
    }
    // With the forest lobby closed its items land on the event's HUD icon.
    if (Items::IsForestScore(&item) || Items::IsForestBoost(&item) || Items::IsForestKey(&item)) {
        const auto forest = GlobalMiniGames::GlobalForest();
        // Without a running forest offer there is no HUD icon to aim at, so the open windows are
        // asked next.
        if (const UserOfferMiniGame* offer = forest != nullptr ? forest->Offer.get() : nullptr) {
            return OfferPosition(OffersController::GetOfferIcon(offer));
        }
    }
    // Asked late, so these windows only receive items that none of the checks above has already
    // placed.
    if (const engine::GameObject* window = OpenWindowTarget(item)) {
        return window->GetTransform().Position();
    }
    return targets.Position("SiloAndShed");
}

// Finds the icon in one panel whose offer saves this item. Icon must be a type whose Offer() has a
// SavesItem overload; icons of other types fail the cast and are passed over.
template <typename Icon>
OfferIcon* DropController::FindSavingIcon(OffersPanelType panelType, const Item& item)
{
    OffersController* offers = OffersController::OfHud();
    OffersPanel* panel = offers != nullptr ? offers->GetPanelByType(panelType) : nullptr;
    if (panel == nullptr) {
        return nullptr;
    }
    for (OfferIcon* icon : panel->All()) {
        auto* saving = dynamic_cast<Icon*>(icon);
        if (saving != nullptr && saving->Offer() != nullptr && SavesItem(*saving->Offer(), item)) {
            return icon;
        }
    }
    return nullptr;
}

// An icon scrolled out of its panel's sight is stood in for by the panel's
// arrow on its side; without an icon the silo and shed take the drop.
engine::Vector3 DropController::OfferPosition(const OfferIcon* icon) const
{
    if (icon == nullptr) {
        return _targets->Position("SiloAndShed");
    }
    const engine::Vector3 at = icon->GetGameObject().GetTransform().Position();
    OffersController* offers = OffersController::OfHud();
    OffersPanel* panel =
        offers != nullptr && icon->Data() != nullptr ? offers->GetPanelByType(icon->Data()->MainPanelType()) : nullptr;
    const auto* iconRect = icon->GetGameObject().GetComponent<engine::RectTransform>();
    const auto* panelRect = panel != nullptr ? panel->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    // If visibility cannot be judged, because a rect or the panel is missing, the icon's own
    // position is used as though it were in sight.
    if (iconRect == nullptr || panelRect == nullptr || RendererExtensions::IsVisibleIn(*iconRect, *panelRect)) {
        return at;
    }
    if (panel->BtnUp) {
        const engine::Vector3 up = panel->BtnUp->GetGameObject().GetTransform().Position();
        // Larger y is higher: an icon at y 900 with the up arrow at 700 is scrolled off the top,
        // so the drop goes to the arrow. A hidden icon lying between the arrows keeps its own
        // position.
        if (at.y > up.y) {
            return up;
        }
    }
    if (panel->BtnDown) {
        const engine::Vector3 down = panel->BtnDown->GetGameObject().GetTransform().Position();
        if (at.y < down.y) {
            return down;
        }
    }
    return at;
}

// --- Helpers

std::vector<ItemCount> DropController::TakePuzzlesOut(const std::vector<ItemCount>& items)
{
    // The other packs keep their order. A pack without an item also ends up here, and the drop
    // methods skip it later.
    std::vector<ItemCount> rest;
    std::vector<ItemCount> pieces;
    for (const ItemCount& pack : items) {
        std::shared_ptr<Item> item = pack.GetItem();
        if (item != nullptr && dynamic_cast<const PuzzleItem*>(item.get()) != nullptr) {
            pieces.push_back(pack);
        } else {
            rest.push_back(pack);
        }
    }
    if (!pieces.empty()) {
        // Only the call that finds the batch empty schedules the window. Calls before the next
        // frame merge their pieces into the same batch, so several drops at once open one window.
        const bool first = _puzzles.empty();
        ItemCountExtension::MergeItemCounts(_puzzles, pieces);
        if (first) {
            AfterFrames(1, [this] {
                if (_puzzles.empty()) {
                    return;
                }
                // The batch is emptied before the callback runs, so pieces dropped from inside it
                // begin a new batch. The clear is needed because a moved-from vector is not
                // guaranteed to be empty.
                std::vector<ItemCount> collected = std::move(_puzzles);
                _puzzles.clear();
                if (PuzzleCollectWindowOf) {
                    PuzzleCollectWindowOf(collected);
                }
            });
        }
    }
    return rest;
}

engine::Vector3 DropController::ToLocal(engine::Vector3 worldPoint) const
{
    engine::GameObject* layer = _targets->hudTopLayer.Get();
    // Without a layer the world point is returned unchanged.
    return layer != nullptr ? layer->GetTransform().InverseTransformPoint(worldPoint) : worldPoint;
}

engine::Vector3 DropController::StartOrScreenCentre(engine::Vector3 worldPoint) const
{
    if (!IsUnsetPoint(worldPoint)) {
        return worldPoint;
    }
    // On a 1920 by 1080 screen this is the pixel (960, 540), which is then turned into a point of
    // the HUD's world.
    const engine::Vector2 centre{static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2};
    return HudPointOfScreen(_targets->hudTopLayer.Get(), centre);
}

void DropController::AfterFrames(int frames, std::function<void()> action)
{
    auto left = std::make_shared<int>(frames);
    auto timer = std::make_shared<engine::Disposable>();
    *timer = engine::FrameStreams::EveryFrame([left, timer, action = std::move(action)] {
        // With frames = 3 the counter goes 2, 1, 0 and the action runs on the third call. Frames
        // must be at least 1, since 0 would step past the test to -1. The timer is stopped before
        // the action, so the action runs once.
        if (--*left == 0) {
            timer->Dispose();
            action();
        }
    });
    _timers.Add(*timer);
}

void DropController::AfterUnscaledSeconds(float seconds, std::function<void()> action)
{
    // Runs on unscaled time, so a slowed or paused game clock does not hold the action back. Keep
    // lets the destructor cancel it while it waits.
    Keep(engine::Sequence::Create().AppendInterval(seconds).AppendCallback(std::move(action)).SetUnscaled());
}

void DropController::Keep(const engine::Sequence& sequence)
{
    // Finished sequences are removed on each addition, so the list does not grow with the number
    // of drops made.
    std::erase_if(_sequences, [](const engine::Sequence& kept) { return !kept.IsActive(); });
    _sequences.push_back(sequence);
}
