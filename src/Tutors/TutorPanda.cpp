/*
 * Leads the player to a production pet and on to its contract window. HaveItemsForTutor decides
 * whether that makes sense; Start keeps a handle to the pet, stops its random walk, shows a bubble
 * and a hand and listens for windows opening. OnWindowOpen is the finishing path and leaves the
 * pet's release to the end of the window's own tutorial, while a Dispose before that releases the
 * pet itself. _contractOpened tells these two apart, and _ended turns away a hand that finishes
 * loading too late.
 */
#include "Tutors/TutorPanda.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectProductionPet.h"
#include "Map/MapObjects/PetProductionMovableLogic.h"
#include "Map/MapTouchController.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Shop/ShopItemItem.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/EnergyContract/EnergyContractWindowTutor.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapObject.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/Transform.h"

#include <exception>

MapObjectProductionPet* TutorPanda::FindPanda()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->GetByType<MapObjectProductionPet>() : nullptr;
}

bool TutorPanda::HaveItemsForTutor()
{
    const MapObjectProductionPet* panda = FindPanda();
    const UserData* user = Game::User.get();
    if (panda == nullptr || panda->UserMapObject == nullptr || panda->UserMapObject->Entity == nullptr || user == nullptr
        || user->Shop == nullptr || user->Items == nullptr) {
        return false;
    }
    const auto contracts = panda->UserMapObject->Entity->GetContracts();
    if (contracts.empty() || contracts.front() == nullptr || contracts.front()->InItems.empty()) {
        return false;
    }
    const std::shared_ptr<Item> food = contracts.front()->InItems.front().GetItem();
    if (food == nullptr) {
        return false;
    }
    // The second entry sells the food for the currency counted here.
    const auto entries = user->Shop->GetAllByItem(*food);
    // The price is read from index 1, so a food with a single shop entry counts as not ready.
    if (entries.size() < 2 || entries[1] == nullptr) {
        return false;
    }
    const std::optional<ItemFCount> price = entries[1]->Price();
    if (!price) {
        return false;
    }
    // With 5 counted and 3 still dropped the sum is 8 and the check passes; with 5 and 2 it fails.
    return price->UserCount() + user->Items->GetDropedCount(price->ItemId) >= FOOD_NEEDED;
}

void TutorPanda::Start()
{
    // The conditions are checked again here, so a start that no longer fits ends at once, before
    // anything is shown, stopped or subscribed.
    MapObjectProductionPet* panda = HaveItemsForTutor() ? FindPanda() : nullptr;
    TutorController* tutor = Game::Tutor();
    if (panda == nullptr || tutor == nullptr) {
        if (tutor != nullptr) {
            tutor->EndTutor(*this);
        }
        return;
    }
    _panda = engine::Handle<MapObjectProductionPet>(panda);
    Utils::Wait(CAMERA_DELAY).Done(_alive.Wrap([this] { MoveCamera(); }));
    _thought.Think(*panda, BUBBLE_KEY, _alive.Wrap([this] { _thought.CloseThought(); }));
    PointAtPanda();
    if (PetProductionMovableLogic* walk = panda->PetMovableLogic()) {
        walk->SetIsRandomMoving(false);
    }
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnWindowOpen(window); }));
    }
}

void TutorPanda::Dispose(bool /*needSave*/)
{
    // Set so that a hand still loading is closed on arrival instead of being kept.
    _ended = true;
    _onOpenWindow.Dispose();
    CloseBubbleAndHand();
    // Once the contract window has opened, the walk is resumed by the callback at the end of
    // OnWindowOpen; resuming it here would set the pet off too early.
    if (!_contractOpened) {
        LetWalk(_panda.Get());
    }
}

void TutorPanda::MoveCamera() const
{
    // Runs after a delay, so the map and the pet are looked up again: either may be gone by then.
    MapBase* map = Game::Map();
    const MapObjectProductionPet* panda = _panda.Get();
    if (map != nullptr && map->ViewPort && panda != nullptr) {
        map->ViewPort->MoveTo(panda->Position() + IsoCell{1, 0}, CAMERA_TIME, MapTouchController::ZOOM()).Done();
    }
}

void TutorPanda::PointAtPanda()
{
    // The hand arrives later through the callback. A failed load is swallowed, and the tutorial
    // goes on with the bubble alone.
    TutorHand::CreateHand(_panda.Get())
        .Done(
            [this, alive = _alive.Token()](const engine::Handle<TutorHand>& made) {
                TutorHand* hand = made.Get();
                if (hand == nullptr) {
                    return;
                }
                // The token must be tested first, as _ended is a member and cannot be read once
                // the tutor is gone.
                if (alive.expired() || _ended) {
                    // The tutorial went on while the hand loaded.
                    hand->Close();
                    return;
                }
                engine::Transform& transform = hand->GetTransform();
                transform.SetLocalPosition(transform.LocalPosition() + engine::Vector3{0.0f, HAND_RAISE, 0.0f});
                _thought.KeepHand(made);
            },
            [](const std::exception_ptr&) {});
}

void TutorPanda::OnWindowOpen(AbstractWindow* window)
{
    // Other windows may open meanwhile; they are ignored and the subscription stays.
    if (window == nullptr || window->ClassName() != CONTRACT_WINDOW) {
        return;
    }
    // Unsubscribed first, so that a further window cannot run this ending a second time.
    _onOpenWindow.Dispose();
    CloseBubbleAndHand();
    // Both flags are set before EndTutor, so that a Dispose from there on leaves the pet standing.
    _contractOpened = true;
    _ended = true;
    // Local copies, because no member may be read after EndTutor. The last callback captures this
    // handle and not the tutor for the same reason.
    const engine::Handle<MapObjectProductionPet> panda = _panda;
    const engine::Handle<AbstractWindow> opened(window);
    if (TutorController* tutor = Game::Tutor()) {
        // This tutor may be gone from here on.
        tutor->EndTutor(*this);
    }
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasPandaTutor(1);
    }
    EnergyContractWindowTutor::Of(opened.Get()).Done([panda] { LetWalk(panda.Get()); });
}

void TutorPanda::CloseBubbleAndHand()
{
    _thought.CloseThought();
    _thought.CloseHand();
}

// Static and tolerant of null, so it can run from a callback that outlives the tutor, with a
// handle whose pet is gone.
void TutorPanda::LetWalk(MapObjectProductionPet* panda)
{
    PetProductionMovableLogic* walk = panda != nullptr ? panda->PetMovableLogic() : nullptr;
    if (walk != nullptr) {
        walk->SetIsRandomMoving(true);
    }
}
