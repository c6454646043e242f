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
#include <limits>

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
    return record.GetCurrentActiveOrCompletedSlot() == nullptr && record.CanRunAnyContract();
}

bool IsEnergyChest(const MapObjectStory& story)
{
    const UserMapStoryObject* record = story.StoryObject();
    if (record == nullptr) {
        return false;
    }
    const auto* lockKeys = story.GetMapComponent<MapObjectLockKeysComponent>();
    if (lockKeys != nullptr && !lockKeys->Keys().empty()) {
        return false;
    }
    for (const ItemCount& out : record->OutItems()) {
        const std::shared_ptr<Item> item = out.GetItem();
        if (item != nullptr && item->ModelId == IDLE_CHEST_ITEM) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string IdleController::HandTypeName(HandType type)
{
    static constexpr std::array<const char*, 17> Names{"None", "Quests", "Car", "Train", "PersOrder", "Field", "Production", "Cote",
        "Home", "Energy", "RemoveObject", "OpenEnergyChest", "ProductionStart", "FieldStart", "CoteStart", "CarSend",
        "RemoveMapObject"};
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : "None";
}

void IdleController::OnIdle()
{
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
    if (std::function<void()> callback = std::move(_freeCallback)) {
        _freeCallback = nullptr;
        callback();
    }
}

void IdleController::OnFarmIdle()
{
    const TutorController* tutor = Game::Tutor();
    if (tutor != nullptr && !tutor->WasMainTutor()) {
        return;
    }
    GameLogger::debug(std::string(TAG) + " OnFarmIdle");
    if (Game::User != nullptr && Game::User->Quests != nullptr && Game::User->Quests->HasQuestsDone()) {
        ShowQuestsHint();
        return;
    }
    if (MapBase* map = Game::Map()) {
        ShowFarmCandidate(*map);
    }
}

bool IdleController::ShowFarmCandidate(MapBase& map)
{
    const UserData* user = Game::User.get();
    const UserCarOrders* car = user != nullptr ? user->CarOrders.get() : nullptr;
    const UserTrainOrders* train = user != nullptr ? user->TrainOrders.get() : nullptr;
    const UserPersOrders* pers = user != nullptr ? user->PersOrders.get() : nullptr;
    const auto* home = dynamic_cast<const MapHome*>(&map);
    const auto show = [this](MapObject* object, HandType type) {
        ShowMapObjectHint(object, type, 0.0f, 0.0f);
        return true;
    };
    // A model-id look-up that finds nothing still ends the search: its hint shows nothing.
    if (car != nullptr && car->CanGetReward()) {
        return show(map.GetObjectByEntityModelId("CarOrders"), HandType::Car);
    }
    if (MapObject* object = FirstIdleObject<MapObjectProduction>(map, HasCompletedContract)) {
        return show(object, HandType::Production);
    }
    if (MapObject* object = FirstIdleObject<MapObjectCote>(map, HasCompletedContract)) {
        return show(object, HandType::Cote);
    }
    if (MapObject* object = FirstIdleObject<MapObjectField>(map, HasCompletedContract)) {
        return show(object, HandType::Field);
    }
    if (train != nullptr && train->CanPutAnyItem()) {
        return show(map.GetObjectByEntityModelId("RailwayStation"), HandType::Train);
    }
    if (car != nullptr && car->HaveOrdersCanSend(false)) {
        return show(map.GetObjectByEntityModelId("CarOrders"), HandType::CarSend);
    }
    if (MapObject* order = pers != nullptr && home != nullptr ? pers->CanGetAnyReward(*home) : nullptr) {
        ShowMapObjectHint(order, HandType::PersOrder, 0.0f, 1.0f);
        return true;
    }
    if (MapObject* object = FirstIdleObject<MapObjectProduction>(map, CanStartSomeContract)) {
        return show(object, HandType::ProductionStart);
    }
    if (MapObject* object = FirstIdleObject<MapObjectCote>(map, CanStartSomeContract)) {
        return show(object, HandType::CoteStart);
    }
    if (MapObject* object = FirstIdleObject<MapObjectField>(map, CanStartSomeContract)) {
        return show(object, HandType::FieldStart);
    }
    if (MapObject* removable = map.GetObjectRemovable()) {
        return show(removable, HandType::RemoveMapObject);
    }
    return false;
}

void IdleController::ShowQuestsHint()
{
    GameLogger::debug(std::string(TAG) + " " + HandTypeName(HandType::Quests));
    QuestsIcon* icon = OffersController::GetQuestsIcon();
    BasicButton* button = icon != nullptr ? icon->Button() : nullptr;
    TutorHand::CreateHandUI(icon != nullptr ? &icon->GetTransform() : nullptr, HAND_TIMER)
        .Done(_alive.Wrap([this, button = engine::Handle<BasicButton>(button)](const engine::Handle<TutorHand>& hand) {
            if (hand.Get() == nullptr) {
                return;
            }
            KeepHand(*hand, HandType::Quests);
            hand->GetTransform().SetLocalRotation(IDLE_QUESTS_HAND_TURN);
            if (button.Get() == nullptr) {
                return;
            }
            engine::Disposable tap = button->onClick().Subscribe(_alive.Wrap([this](engine::Unit) { RemoveHand(); }));
            _freeCallback = [tap]() mutable { tap.Dispose(); };
        }),
            [](const std::exception_ptr&) {});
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
    if (MapObjectStory* obstacle = GetRoadMapObjectToRemove()) {
        ShowRemoveObjectHint(*obstacle, HandType::RemoveObject);
        return;
    }
    if (TryShowEnergyChest(*map)) {
        return;
    }
    HudContent* hud = IdleHud();
    const auto* contracts = map->UserMap().GetUserMapComponent<UserMapEnergyContractsComponent>();
    if (contracts != nullptr && (contracts->IsAnyContractDone() || contracts->IsAnyContractCanStart())) {
        ShowButtonHint(hud != nullptr ? hud->btnPlane.Get() : nullptr, HandType::Energy, true);
        return;
    }
    ShowButtonHint(hud != nullptr ? hud->homeButton.Get() : nullptr, HandType::Home, false);
}

bool IdleController::TryShowEnergyChest(MapBase& map)
{
    const MapObject* player = map.Player.Get();
    if (player == nullptr) {
        return false;
    }
    const IsoCell from = player->Position();
    MapObjectStory* nearest = nullptr;
    long long best = std::numeric_limits<long long>::max();
    for (MapObject* object : map.MapObjects()) {
        auto* story = dynamic_cast<MapObjectStory*>(object);
        if (story == nullptr || !IsEnergyChest(*story)) {
            continue;
        }
        const long long dx = story->Position().x - from.x;
        const long long dy = story->Position().y - from.y;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = story;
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
    ShowMapObjectHint(&story, type, 0.0f, 0.0f, [this](TutorHand&, MapObject& object) {
        auto& click = object.AddMapComponent<MapObjectClickComponent>();
        engine::Disposable tap = click.ClickAction.Subscribe(_alive.Wrap([this] { RemoveHand(); }));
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
    const engine::Handle<MapBase> onMap(map);
    const engine::Handle<MapObject> target(object);
    const auto stillThere = [onMap, target] { return onMap.Get() != nullptr && Game::Map() == onMap.Get() && target.Get() != nullptr; };
    const auto ignore = [](const std::exception_ptr&) {};
    IsoViewPort* viewPort = map->ViewPort.Get();
    const engine::Promise<void> moved =
        viewPort != nullptr ? viewPort->ZoomAndMove(CAMERA_ZOOM, object->Position(), CAMERA_TIME) : engine::Promise<void>::Resolved();
    const auto showHand = _alive.Wrap([this, stillThere, target, type, offsetX, offsetY, onHand, ignore] {
        if (!stillThere()) {
            return;
        }
        TutorHand::CreateHand(target.Get(), HAND_TIMER)
            .Done(_alive.Wrap([this, stillThere, target, type, offsetX, offsetY, onHand](const engine::Handle<TutorHand>& hand) {
                if (hand.Get() == nullptr) {
                    return;
                }
                if (!stillThere()) {
                    hand->Close();
                    return;
                }
                KeepHand(*hand, type);
                hand->SetOffset(offsetX, offsetY);
                if (onHand) {
                    onHand(*hand, *target.Get());
                }
            }),
                ignore);
    });
    moved.Done(
        [stillThere, target, showHand, ignore] {
            if (!stillThere()) {
                return;
            }
            target->LoadContentPromise.Done(
                [stillThere, showHand, ignore] {
                    if (stillThere()) {
                        engine::Waits::NextFrame().Done(showHand, ignore);
                    }
                },
                ignore);
        },
        ignore);
}

void IdleController::ShowButtonHint(engine::GameObject* button, HandType type, bool removeOnTap)
{
    GameLogger::debug(std::string(TAG) + " " + HandTypeName(type));
    BasicButton* tapped = removeOnTap && button != nullptr ? button->GetComponent<BasicButton>() : nullptr;
    TutorHand::CreateHandUI(button != nullptr ? &button->GetTransform() : nullptr, HAND_TIMER)
        .Done(_alive.Wrap([this, type, tapped = engine::Handle<BasicButton>(tapped)](const engine::Handle<TutorHand>& hand) {
            if (hand.Get() == nullptr) {
                return;
            }
            KeepHand(*hand, type);
            if (tapped.Get() != nullptr) {
                engine::Disposable tap = tapped->onClick().Subscribe(_alive.Wrap([this](engine::Unit) { RemoveHand(); }));
                _freeCallback = [tap]() mutable { tap.Dispose(); };
            }
        }),
            [](const std::exception_ptr&) {});
}

void IdleController::KeepHand(TutorHand& hand, HandType type)
{
    _tutorHand = &hand;
    hand.SetName(HandTypeName(type));
}
