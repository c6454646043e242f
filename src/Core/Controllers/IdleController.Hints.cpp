/*
 * Chooses one thing for an idle player to do and points a tutorial hand at it. OnIdle takes the
 * old hand away, then enters at most one branch: farm hints, the waiting server windows or island
 * hints. The farm and island branches search in a fixed order and stop at the first match, which
 * goes to ShowMapObjectHint or ShowButtonHint. Both create the hand asynchronously and store it
 * through KeepHand; the hand and the clean-up callback beside it are the shared state that
 * RemoveHand resets.
 */
#include "Core/Controllers/IdleController.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectClickComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectCote.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/Offers/QuestsIcon.h"
#include "UI/OffersController.h"
#include "UI/ServerWindowsController.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/Quests/UserQuestsAbstract.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"

#include <array>

namespace {

constexpr const char* IDLE_CHEST_ITEM = "island_add_energy";
constexpr float IDLE_QUESTS_HAND_TURN = 270.0f;

HudContent* IdleHud()
{
    ::HUD* hud = Game::HUD.Get();
    return hud != nullptr ? hud->Content.Get() : nullptr;
}

// The first object of the kind, in the map's child order, that passes the test.
template <class T, class Test>
MapObject* FirstIdleObject(const MapBase& map, Test test)
{
    for (MapObject* object : map.MapObjects()) {
        auto* typed = dynamic_cast<T*>(object);
        // Objects of another kind and those without a production record are skipped alike, so
        // `test` can take its record by reference.
        const UserMapObjectProduction* record = typed != nullptr ? typed->ProductionModel() : nullptr;
        if (record != nullptr && test(*record)) {
            return object;
        }
    }
    return nullptr;
}

bool HasCompletedContract(const UserMapObjectProduction& record) { return record.HasCompletedContract(); }

bool CanStartSomeContract(const UserMapObjectProduction& record)
{
    // A finished contract that was not collected yet also occupies a slot, so such an object fails
    // here and matches HasCompletedContract instead.
    return record.GetCurrentActiveOrCompletedSlot() == nullptr && record.CanRunAnyContract();
}

bool IsEnergyChest(const MapObjectStory& story)
{
    const UserMapStoryObject* record = story.StoryObject();
    if (record == nullptr) {
        return false;
    }
    // A chest still held by lock keys is passed over, whatever it would give.
    if (MapObjectLockKeysComponent::HasKeys(story)) {
        return false;
    }
    for (const ItemCount& out : record->OutItems()) {
        const std::shared_ptr<Item> item = out.GetItem();
        // One matching output is enough, whatever else the object gives; entries whose item cannot
        // be found are skipped.
        if (item != nullptr && item->ModelId == IDLE_CHEST_ITEM) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string IdleController::HandTypeName(HandType type)
{
    // The position is the enumerator's number, so the order must follow HandType: value 5 gives
    // "Field" and 16 "RemoveMapObject". A new kind needs its name here and a larger array size; a
    // value of 17 or more gives "None".
    static constexpr std::array<const char*, 17> Names{"None", "Quests", "Car", "Train", "PersOrder", "Field", "Production", "Cote",
        "Home", "Energy", "RemoveObject", "OpenEnergyChest", "ProductionStart", "FieldStart", "CoteStart", "CarSend",
        "RemoveMapObject"};
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : "None";
}

void IdleController::OnIdle()
{
    // Done before any condition is tested, so the old hint goes even when no new one follows.
    RemoveHand();
    if (NeedFarmIdleHelp()) {
        OnFarmIdle();
    } else if (NeedFarmIdleWindow()) {
        OnWindowQueueIdle();
    } else if (NeedIslandIdleHelp()) {
        OnIslandIdle();
    }
}

void IdleController::RemoveHand()
{
    if (TutorHand* hand = _tutorHand.Get()) {
        hand->Close();
    }
    _tutorHand = nullptr;
    // The callback is moved to a local and the member emptied before it runs. A callback that
    // leads back into RemoveHand then finds nothing to run, so the clean-up happens once, and the
    // function being run is not destroyed under its own feet.
    if (std::function<void()> callback = std::move(_freeCallback)) {
        _freeCallback = nullptr;
        callback();
    }
}

void IdleController::OnFarmIdle()
{
    const TutorController* tutor = Game::Tutor();
    // Only a tutorial controller whose main tutorial is unfinished blocks the hints; with no
    // controller at all they go on.
    if (tutor != nullptr && !tutor->WasMainTutor()) {
        return;
    }
    GameLogger::debug(std::string(TAG) + " OnFarmIdle");
    // Finished quests come before everything on the map, and the map is not searched then.
    if (Game::User != nullptr && Game::User->Quests != nullptr && Game::User->Quests->HasQuestsDone()) {
        ShowQuestsHint();
        return;
    }
    if (MapBase* map = Game::Map()) {
        ShowFarmCandidate(*map);
    }
}

// The order of the tests is the priority. Work to collect or deliver comes before work to start,
// and within each group production buildings precede cotes and cotes precede fields. With a
// finished field and a train that can be loaded, the hand goes to the field.
void IdleController::ShowFarmCandidate(MapBase& map)
{
    const UserData* user = Game::User.get();
    const UserCarOrders* car = user != nullptr ? user->CarOrders.get() : nullptr;
    const UserTrainOrders* train = user != nullptr ? user->TrainOrders.get() : nullptr;
    const UserPersOrders* pers = user != nullptr ? user->PersOrders.get() : nullptr;
    const auto* home = dynamic_cast<const MapHome*>(&map);
    const auto show = [this](MapObject* object, HandType type) { ShowMapObjectHint(object, type, 0.0f, 0.0f); };
    // A model-id look-up that finds nothing still ends the search: its hint shows nothing.
    if (car != nullptr && car->CanGetReward()) {
        show(map.GetObjectByEntityModelId("CarOrders"), HandType::Car);
        return;
    }
    if (MapObject* object = FirstIdleObject<MapObjectProduction>(map, HasCompletedContract)) {
        show(object, HandType::Production);
        return;
    }
    if (MapObject* object = FirstIdleObject<MapObjectCote>(map, HasCompletedContract)) {
        show(object, HandType::Cote);
        return;
    }
    if (MapObject* object = FirstIdleObject<MapObjectField>(map, HasCompletedContract)) {
        show(object, HandType::Field);
        return;
    }
    if (train != nullptr && train->CanPutAnyItem()) {
        show(map.GetObjectByEntityModelId("RailwayStation"), HandType::Train);
        return;
    }
    if (car != nullptr && car->HaveOrdersCanSend(false)) {
        show(map.GetObjectByEntityModelId("CarOrders"), HandType::CarSend);
        return;
    }
    // The conditional covers the whole && test, so the orders are asked only when the user has
    // them and the map is the home map; otherwise the result is null and the search goes on. This
    // hand is raised by 1.
    if (MapObject* order = pers != nullptr && home != nullptr ? pers->CanGetAnyReward(*home) : nullptr) {
        ShowMapObjectHint(order, HandType::PersOrder, 0.0f, 1.0f);
        return;
    }
    if (MapObject* object = FirstIdleObject<MapObjectProduction>(map, CanStartSomeContract)) {
        show(object, HandType::ProductionStart);
        return;
    }
    if (MapObject* object = FirstIdleObject<MapObjectCote>(map, CanStartSomeContract)) {
        show(object, HandType::CoteStart);
        return;
    }
    if (MapObject* object = FirstIdleObject<MapObjectField>(map, CanStartSomeContract)) {
        show(object, HandType::FieldStart);
        return;
    }
    if (MapObject* removable = map.GetObjectRemovable()) {
        show(removable, HandType::RemoveMapObject);
    }
}

void IdleController::ShowQuestsHint()
{
    QuestsIcon* icon = OffersController::GetQuestsIcon();
    // Without the icon both pointers are null: the target goes on as null, and no tap is listened
    // for.
    ShowButtonHint(icon != nullptr ? &icon->GetTransform() : nullptr, icon != nullptr ? icon->Button() : nullptr,
        HandType::Quests, IDLE_QUESTS_HAND_TURN);
}

void IdleController::OnWindowQueueIdle()
{
    GameLogger::debug(std::string(TAG) + " OnWindowQueueIdle");
    ServerWindowsController* queue = Game::ServerWindowsController.get();
    if (queue != nullptr && !queue->QueueOnIdleReadOnly().empty()) {
        queue->CheckQueueOnIdle(false).Done();
    }
}

void IdleController::OnIslandIdle()
{
    GameLogger::debug(std::string(TAG) + " OnIslandIdle");
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return;
    }
    // An obstacle on the road comes first, then an energy chest, then the energy contracts; the
    // way home is what remains when none of them applies.
    if (MapObjectStory* obstacle = GetRoadMapObjectToRemove()) {
        ShowRemoveObjectHint(*obstacle, HandType::RemoveObject);
        return;
    }
    if (TryShowEnergyChest(*map)) {
        return;
    }
    HudContent* hud = IdleHud();
    const auto* contracts = map->UserMap().GetUserMapComponent<UserMapEnergyContractsComponent>();
    // A contract to collect or one to start ends the search here, even if the HUD has no plane
    // button to point at.
    if (contracts != nullptr && (contracts->IsAnyContractDone() || contracts->IsAnyContractCanStart())) {
        engine::GameObject* plane = hud != nullptr ? hud->btnPlane.Get() : nullptr;
        ShowButtonHint(plane != nullptr ? &plane->GetTransform() : nullptr,
            plane != nullptr ? plane->GetComponent<BasicButton>() : nullptr, HandType::Energy);
        return;
    }
    engine::GameObject* home = hud != nullptr ? hud->homeButton.Get() : nullptr;
    // No button is passed, so this hint sets no clean-up callback and does not listen for a tap on
    // the home button.
    ShowButtonHint(home != nullptr ? &home->GetTransform() : nullptr, nullptr, HandType::Home);
}

bool IdleController::TryShowEnergyChest(MapBase& map)
{
    const MapObject* player = map.Player.Get();
    // Distances are measured from the player, so without one no chest is chosen and the caller
    // moves on to the contracts.
    if (player == nullptr) {
        return false;
    }
    MapObjectStory* nearest = nullptr;
    for (MapObject* object : map.MapObjects()) {
        auto* story = dynamic_cast<MapObjectStory*>(object);
        if (story != nullptr && IsEnergyChest(*story)) {
            // Both candidates are story objects.
            nearest = static_cast<MapObjectStory*>(MapBase::GetNearest(player->Position(), nearest, story));
        }
    }
    if (nearest == nullptr) {
        return false;
    }
    ShowRemoveObjectHint(*nearest, HandType::OpenEnergyChest);
    return true;
}

void IdleController::ShowRemoveObjectHint(MapObjectStory& story, HandType type)
{
    // This callback runs after the hand has been stored, so a hint that never gets its hand adds
    // no click component either.
    ShowMapObjectHint(&story, type, 0.0f, 0.0f, [this](TutorHand&, MapObject& object) {
        auto& click = object.AddMapComponent<MapObjectClickComponent>();
        engine::Disposable tap = click.ClickAction.Subscribe(_alive.Wrap([this] { RemoveHand(); }));
        // Undoes both additions when the hand goes, whether by a tap or by the next idle round.
        // The subscription is dropped before the component that owns its event, and the object is
        // held by handle because it may be gone from the map by then.
        _freeCallback = [tap, target = engine::Handle<MapObject>(&object)]() mutable {
            tap.Dispose();
            if (MapObject* still = target.Get()) {
                still->RemoveMapComponent<MapObjectClickComponent>();
            }
        };
    });
}

void IdleController::ShowMapObjectHint(
    MapObject* object, HandType type, float offsetX, float offsetY, std::function<void(TutorHand&, MapObject&)> onHand)
{
    GameLogger::debug(std::string(TAG) + " " + HandTypeName(type));
    MapBase* map = Game::Map();
    if (object == nullptr || map == nullptr) {
        return;
    }
    // The camera flight, the loading and the extra frame all take time, so the map and the object
    // are kept as handles and not as pointers.
    const engine::Handle<MapBase> onMap(map);
    const engine::Handle<MapObject> target(object);
    const auto stillThere = [onMap, target, alive = _alive.Token()] {
        // The token is tested first and without touching `this`, so the check also works after the
        // controller is destroyed. The map must be the current one too: an object on a map the
        // player has left gets no hand.
        return !alive.expired() && onMap.Get() != nullptr && Game::Map() == onMap.Get() && target.Get() != nullptr;
    };
    IsoViewPort* viewPort = map->ViewPort.Get();
    const engine::Promise<void> moved =
        viewPort != nullptr ? viewPort->ZoomAndMove(CAMERA_ZOOM, object->Position(), CAMERA_TIME) : engine::Promise<void>::Resolved();
    // Each step checks again and, once the target is lost, resolves with nothing, so the chain
    // runs on to an empty hand instead of failing. The hand waits for the object's content and one
    // more frame. A rejected step ends in the empty error handler and shows no hint.
    moved
        .Then([stillThere, target] { return stillThere() ? target->LoadContentPromise : engine::Promise<void>::Resolved(); })
        .Then([stillThere] { return stillThere() ? engine::Waits::NextFrame() : engine::Promise<void>::Resolved(); })
        .Then([stillThere, target] {
            return stillThere() ? TutorHand::CreateHand(target.Get(), HAND_TIMER)
                                : engine::Promise<engine::Handle<TutorHand>>::Resolved(engine::Handle<TutorHand>());
        })
        .Done(_alive.Wrap([this, stillThere, target, type, offsetX, offsetY, onHand](const engine::Handle<TutorHand>& hand) {
            if (hand.Get() == nullptr) {
                return;
            }
            if (!stillThere()) {
                // The hand was made but not yet stored, so RemoveHand could not reach it; it has
                // to be closed here or it would stay on screen.
                hand->Close();
                return;
            }
            KeepHand(*hand, type);
            hand->SetOffset(offsetX, offsetY);
            if (onHand) {
                onHand(*hand, *target.Get());
            }
        }),
            [](const std::exception_ptr&) {});
}

void IdleController::ShowButtonHint(engine::Transform* target, BasicButton* removedByTap, HandType type, float turn)
{
    GameLogger::debug(std::string(TAG) + " " + HandTypeName(type));
    // The button is captured as a handle, since it can disappear before the hand is ready. The
    // wrapper ties the callback to the controller's life.
    TutorHand::CreateHandUI(target, HAND_TIMER)
        .Done(_alive.Wrap([this, type, turn, tapped = engine::Handle<BasicButton>(removedByTap)](
                              const engine::Handle<TutorHand>& hand) {
            if (hand.Get() == nullptr) {
                return;
            }
            KeepHand(*hand, type);
            hand->GetTransform().SetLocalRotation(turn);
            if (tapped.Get() != nullptr) {
                // The tap is listened for only once the hand exists, so a hint that failed leaves
                // no subscription behind. RemoveHand then disposes of it through the callback.
                engine::Disposable tap = tapped->onClick().Subscribe(_alive.Wrap([this](engine::Unit) { RemoveHand(); }));
                _freeCallback = [tap]() mutable { tap.Dispose(); };
            }
        }),
            [](const std::exception_ptr&) {});
}

void IdleController::KeepHand(TutorHand& hand, HandType type)
{
    // From here on RemoveHand can close this hand, which is why both hint functions come here
    // before they set a clean-up callback.
    _tutorHand = &hand;
    hand.SetName(HandTypeName(type));
}
