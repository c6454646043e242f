/*
 * Links the static expansions to their nodes on the map and to the player's records, then answers
 * which land is still locked. It also runs one bubble that offers a purchase: OnMapCreated loads
 * it and subscribes, and changes of the view, the items or a started purchase lead to
 * OnChangeViewPort, which keeps the bubble or lets SetNextBubble move it. Purchases go through the
 * expansion's OnClick. SetDisposed ends all this, and the destructor removes the listeners too.
 */
#include "Map/Expansions/MapSurfaceExpansions.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Editor/EditorController.h"
#include "Map/Expansions/MapHomeExpansion.h"
#include "Map/MapHome.h"
#include "Static/Areas/Areas.h"
#include "Static/Expansions/Expansion.h"
#include "Static/Expansions/Expansions.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/FloatingCanvas.h"
#include "User/GameChecks.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"

#include <limits>
#include <string>

namespace {

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The root's own name is not tested.
engine::GameObject* FindByName(engine::GameObject& root, const std::string& name)
{
    for (engine::GameObject* child : root.Children()) {
        if (child->Name() == name) {
            return child;
        }
        if (engine::GameObject* found = FindByName(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

UserMapExpansion* PlayersExpansion(int id)
{
    if (Game::User == nullptr || Game::User->Maps == nullptr) {
        return nullptr;
    }
    const auto& all = Game::User->Maps->Expansions();
    auto found = all.find(id);
    return found != all.end() ? found->second.get() : nullptr;
}

} // namespace

MapSurfaceExpansions::MapSurfaceExpansions(MapHome& map) : Map(map)
{
    if (Game::Static == nullptr || Game::Static->Expansions == nullptr) {
        return;
    }
    for (const auto& [id, record] : *Game::Static->Expansions->All) {
        // The node is named after the record's number, while the player's state is looked up by
        // its id.
        engine::GameObject* node = FindByName(map.GetGameObject(), "exp_" + std::to_string(record->Number()));
        UserMapExpansion* state = PlayersExpansion(id);
        // An expansion enters the list only with both a node and a state. The other methods rely
        // on this when they read expansion->Expansion without a null check.
        if (node == nullptr || state == nullptr) {
            GameLogger::debug("No expansion in Map " + std::to_string(id));
            continue;
        }
        auto& expansion = node->AddComponent<MapHomeExpansion>();
        expansion.Init(map, *state);
        expansions.push_back(&expansion);
    }
}

MapSurfaceExpansions::~MapSurfaceExpansions() { RemoveListeners(); }

std::vector<MapHomeExpansion*> MapSurfaceExpansions::NotAvailableExpansions() const
{
    std::vector<MapHomeExpansion*> locked;
    for (MapHomeExpansion* expansion : expansions) {
        if (!expansion->Expansion->IsAvailable) {
            locked.push_back(expansion);
        }
    }
    return locked;
}

MapHomeExpansion* MapSurfaceExpansions::NotAvailableExpansion() const
{
    // The first one follows the order of the static records, not the distance or the price.
    const std::vector<MapHomeExpansion*> locked = NotAvailableExpansions();
    return locked.empty() ? nullptr : locked.front();
}

std::pair<MapHomeExpansion*, engine::Vector3> MapSurfaceExpansions::GetClothestNotAvailableExpansion(engine::Vector3 target) const
{
    std::pair<MapHomeExpansion*, engine::Vector3> best{nullptr, {}};
    float bestDistance = std::numeric_limits<float>::max();
    for (MapHomeExpansion* expansion : NotAvailableExpansions()) {
        const engine::Vector3 centre = expansion->GetCenterPosition();
        const engine::Vector3 delta = centre - target;
        // Squared distance is enough to compare. Centres lie at z 0, so the target's own z adds
        // the same to each and does not change the winner. With nothing locked the pair holds null
        // and the zero vector.
        const float distance = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {expansion, centre};
        }
    }
    return best;
}

MapHomeExpansion* MapSurfaceExpansions::GetExpansionByTile(IsoCell cell) const
{
    for (MapHomeExpansion* expansion : expansions) {
        if (expansion->ContainsTile(cell)) {
            return expansion;
        }
    }
    return nullptr;
}

bool MapSurfaceExpansions::IsTileAvailable(IsoCell cell) const
{
    const MapHomeExpansion* expansion = GetExpansionByTile(cell);
    // A cell that belongs to no expansion counts as available.
    return expansion == nullptr || expansion->Expansion->IsAvailable;
}

void MapSurfaceExpansions::Update()
{
    if (_disposed) {
        return;
    }
    for (MapHomeExpansion* expansion : expansions) {
        expansion->UpdateActive(false);
    }
}

void MapSurfaceExpansions::OnMapCreated()
{
    if (!Map.IsHome()) {
        return;
    }
    SpawnAlarm();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _itemsListener = Game::User->Items->Updated.Subscribe([this] { OnItemsUpdated(); });
    }
    if (IsoViewPort* viewPort = Map.ViewPort.Get()) {
        _viewPortListener = viewPort->ChangeViewPortEvent.Subscribe([this] { OnChangeViewPort(); });
    }
    // The flag keeps a second call from adding the same listener twice.
    if (EventController::Instance() != nullptr && !_listening) {
        EventController::AddListener(EventController::EventDelegate<UserEvents::MapHomeExpansionStartBuy>(
            this, &MapSurfaceExpansions::OnExpansionStartBuy));
        _listening = true;
    }
}

void MapSurfaceExpansions::SpawnAlarm()
{
    if (_alarmIcon || _alarmPromise) {
        return;
    }
    // Set before the request, so that another call while the bubble is loading does not create a
    // second one.
    _alarmPromise = true;
    engine::Handle<MapHome> map(&Map);
    Map.AssetManagerLocal.Create("Panels/InfoBubble", &Map.GetGameObject())
        .Then([this, map, alive = _alive.Token()](const engine::Handle<engine::GameObject>& bubble) {
            MapHome* home = map.Get();
            // The token is tested first because the answer may come after this object is gone;
            // only when it still lives may _disposed be read. A bubble that arrives too late has
            // no keeper, so it is destroyed here.
            if (alive.expired() || home == nullptr || home->Disposed || _disposed) {
                if (bubble) {
                    engine::Object::Destroy(bubble.Get());
                }
                return;
            }
            // Cleared for a failed load as well, which lets a later call ask again.
            _alarmPromise = false;
            if (!bubble) {
                return;
            }
            FloatingCanvas::EnsureDrawn(*bubble);
            _alarmIcon = bubble;
            // Starts hidden, so the call below goes past the check for a bubble already in view
            // and on to the search for a place.
            bubble->SetActive(false);
            OnChangeViewPort();
        });
}

void MapSurfaceExpansions::OnExpansionStartBuy(const UserEvents::MapHomeExpansionStartBuy&)
{
    if (engine::GameObject* bubble = _alarmIcon.Get()) {
        // Hidden first because OnChangeViewPort leaves a visible bubble where it is; this way it
        // has to choose again after the purchase has started.
        bubble->SetActive(false);
    }
    OnChangeViewPort();
}

void MapSurfaceExpansions::OnChangeViewPort()
{
    engine::GameObject* bubble = _alarmIcon.Get();
    const IsoViewPort* viewPort = Map.ViewPort.Get();
    if (_disposed || Map.Disposed || bubble == nullptr || viewPort == nullptr) {
        return;
    }
    // A bubble the camera still sees stays put, so it does not jump between expansions while the
    // player scrolls. Once out of view it is hidden and placed anew.
    if (bubble->ActiveSelf() && viewPort->IsSignOfCamera(bubble->GetTransform().Position())) {
        return;
    }
    bubble->SetActive(false);
    SetNextBubble();
}

void MapSurfaceExpansions::OnItemsUpdated()
{
    // Items may have been spent: a bubble for a purchase the player can no longer pay for goes
    // away, and SetNextBubble makes the same check before showing one.
    if (engine::GameObject* bubble = _alarmIcon.Get(); bubble != nullptr && !CanBuyAny()) {
        bubble->SetActive(false);
    }
    OnChangeViewPort();
}

bool MapSurfaceExpansions::CanBuyAny() const
{
    if (!HasNotAvailableExpansion() || Game::Checks == nullptr || !Game::Checks->IsExpansionsAvailableByLevel()
        || Game::User == nullptr || Game::User->Items == nullptr || Game::User->Maps == nullptr) {
        return false;
    }
    const std::shared_ptr<Item> ticket = Game::Static != nullptr && Game::Static->Items != nullptr
        ? Game::Static->Items->TicketExtension()
        : nullptr;
    // One ticket on the farm is enough, whatever the current price; without a ticket the player
    // must have the items of that price.
    if (ticket != nullptr && Game::User->Items->GetCount(ticket->Id, false, Areas::FARM) > 0) {
        return true;
    }
    return Game::Checks->EnoughItems(Game::User->Maps->CurrentExpansionPrice(), 1, 0, false, false);
}

void MapSurfaceExpansions::SetNextBubble()
{
    engine::GameObject* bubble = _alarmIcon.Get();
    const IsoViewPort* viewPort = Map.ViewPort.Get();
    if (bubble == nullptr || viewPort == nullptr || !CanBuyAny()) {
        return;
    }
    const engine::Vector3 cameraCentre = viewPort->CenterWorldPoint();
    MapHomeExpansion* nearest = nullptr;
    engine::Vector3 nearestCentre;
    float nearestDistance = std::numeric_limits<float>::max();
    for (MapHomeExpansion* expansion : NotAvailableExpansions()) {
        const engine::Vector3 centre = expansion->GetCenterPosition();
        // Only centres in view compete, so the bubble stays hidden when no locked expansion has
        // its centre on screen.
        if (!viewPort->IsSignOfCamera(centre)) {
            continue;
        }
        const float dx = centre.x - cameraCentre.x;
        const float dy = centre.y - cameraCentre.y;
        // Measured on the ground plane from the camera's centre, and a tie keeps the earlier one.
        // With the camera at (0,0), a centre at (3,4) scores 25 and beats one at (5,1) with 26.
        if (dx * dx + dy * dy < nearestDistance) {
            nearestDistance = dx * dx + dy * dy;
            nearest = expansion;
            nearestCentre = centre;
        }
    }
    if (nearest == nullptr) {
        return;
    }
    bubble->GetTransform().SetPosition(nearestCentre);
    if (BasicButton* button = bubble->GetComponentInChildren<BasicButton>(true)) {
        // The one bubble serves all expansions in turn, so the earlier tap handler is dropped
        // first; otherwise a tap would also offer the land it stood on before.
        button->onClick().Clear();
        // The handler keeps handles, not pointers, since the map or the expansion may be gone by
        // the time of the tap.
        engine::Handle<MapHomeExpansion> target(nearest);
        engine::Handle<MapHome> map(&Map);
        _alarmTap = button->onClick().Subscribe([target, map](const engine::Unit&) {
            // The map editor's own touch handling owns taps while it works.
            MapHome* home = map.Get();
            if (home == nullptr || (home->Editor != nullptr && home->Editor->IsWorking())) {
                return;
            }
            if (MapHomeExpansion* expansion = target.Get()) {
                expansion->OnClick();
            }
        });
    }
    // Shown last, when both its place and its tap belong to the chosen expansion.
    bubble->SetActive(true);
}

void MapSurfaceExpansions::SetDisposed()
{
    // Set before anything is torn down, so that Update, OnChangeViewPort and a bubble still
    // loading all stop at their checks.
    _disposed = true;
    RemoveListeners();
    if (engine::GameObject* bubble = _alarmIcon.Get()) {
        engine::Object::Destroy(bubble);
    }
    _alarmIcon = {};
}

void MapSurfaceExpansions::RemoveListeners()
{
    _itemsListener.Dispose();
    _viewPortListener.Dispose();
    _alarmTap.Dispose();
    // This runs from SetDisposed and again from the destructor; the flag lets the event listener
    // be removed just once. The delegate must name the same object and method as the one added in
    // OnMapCreated.
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::MapHomeExpansionStartBuy>(
            this, &MapSurfaceExpansions::OnExpansionStartBuy));
    }
    _listening = false;
}
