/*
 * Teaches feeding by pointing a hand at a pet that can be fed now. GetPetForTutor picks the pet;
 * Start requests the hand and subscribes to the pet's contract run, and once the hand is there a
 * timer keeps checking that the food is still owned. End is reached in two ways: the food runs
 * short, which saves nothing, or the contract runs, which saves the tutorial, removes the hand and
 * shows two bubble windows in turn. Since the hand loads in its own time, _handLoading and
 * _complete keep it from being made twice or shown too late.
 */
#include "Tutors/TutorPet.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectPet.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entity.h"
#include "Static/GameLevels/GameLevel.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/Tutors/BubbleWindowTutor.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/Transform.h"

#include <array>
#include <exception>

namespace {

// The pet's first contract, or none.
std::shared_ptr<Contract> PetTutorContract(const MapObjectPet& pet)
{
    const Entity* entity = pet.UserMapObject != nullptr ? pet.UserMapObject->Entity.get() : nullptr;
    const auto contracts = entity != nullptr ? entity->GetContracts() : std::vector<std::shared_ptr<Contract>>{};
    // The first entry may itself be null, so callers test the result in either case.
    return contracts.empty() ? nullptr : contracts.front();
}

// A pet is left out if either its type or its model is listed; one without an entity is left out
// too.
bool IsTaughtPet(const MapObjectPet& pet)
{
    static constexpr std::array<std::string_view, 2> skippedTypes{"pet_house", "decorpet"};
    static constexpr std::array<std::string_view, 2> skippedModels{"pet_cat_estate", "pet_dog_estate"};
    const Entity* entity = pet.UserMapObject != nullptr ? pet.UserMapObject->Entity.get() : nullptr;
    return entity != nullptr && std::ranges::find(skippedTypes, entity->Type) == skippedTypes.end()
        && std::ranges::find(skippedModels, entity->ModelId) == skippedModels.end();
}

} // namespace

MapObjectPet* TutorPet::GetPetForTutor()
{
    const MapBase* map = Game::Map();
    if (map == nullptr || Game::User == nullptr) {
        return nullptr;
    }
    // A player without a level counts as level 0, so only contracts that ask for no more than 0
    // pass.
    const int playerLevel = Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    for (MapObject* object : map->MapObjects()) {
        auto* pet = dynamic_cast<MapObjectPet*>(object);
        if (pet == nullptr || !IsTaughtPet(*pet)) {
            continue;
        }
        const UserMapObjectProduction* production = pet->ProductionModel();
        // A pet with a running or finished contract is passed over; one without a production model
        // is not ruled out by this.
        if (production != nullptr && production->GetCurrentActiveOrCompletedSlot() != nullptr) {
            continue;
        }
        const std::shared_ptr<Contract> contract = PetTutorContract(*pet);
        if (contract != nullptr && HasFood(*pet) && contract->MinPlayerLevel <= playerLevel) {
            return pet;
        }
    }
    return nullptr;
}

bool TutorPet::HasFood(const MapObjectPet& pet)
{
    const std::shared_ptr<Contract> contract = PetTutorContract(pet);
    // Without the checks object the answer is false, which OnFoodCheck treats like food that has
    // run short.
    return contract != nullptr && Game::Checks != nullptr && Game::Checks->EnoughItems(contract->InItems, 1, 0, false);
}

std::string TutorPet::Dialogue(int n, const std::string& modelId)
{
    const std::string key = "tutor_feed_" + std::to_string(n);
    // For n = 2 and the model "pet_x" the key "tutor_feed_2pet_x" is tried first, then
    // "tutor_feed_2".
    return Utils::Localize(Utils::HasLocalize(key + modelId) ? key + modelId : key);
}

void TutorPet::Start()
{
    MapObjectPet* pet = GetPetForTutor();
    if (pet == nullptr) {
        if (TutorController* tutor = Game::Tutor()) {
            tutor->EndTutor(*this);
        }
        return;
    }
    _pet = engine::Handle<MapObjectPet>(pet);
    // Keeps a repeated start from making a second hand while one is shown or on its way.
    if (!_hand && !_handLoading) {
        _handLoading = true;
        TutorHand::CreateHand(pet).Done(
            [this, alive = _alive.Token()](const engine::Handle<TutorHand>& hand) {
                // With the tutor gone nobody else would hold this hand, so it is closed here or it
                // would stay on the map.
                if (alive.expired()) {
                    if (TutorHand* made = hand.Get()) {
                        made->Close();
                    }
                    return;
                }
                OnHandLoaded(hand);
            },
            [this, alive = _alive.Token()](const std::exception_ptr&) {
                // Lets a later start try again. Until then the tutorial runs without a hand and
                // also without the food check, which begins in OnHandLoaded.
                if (!alive.expired()) {
                    _handLoading = false;
                }
            });
    }
    _contractRun = pet->onContractRun.Subscribe(_alive.Wrap([this] { OnContractRun(); }));
}

void TutorPet::OnHandLoaded(const engine::Handle<TutorHand>& made)
{
    _handLoading = false;
    TutorHand* hand = made.Get();
    if (hand == nullptr) {
        return;
    }
    // The pet can be fed before the hand has loaded. CloseHand had nothing to close then, so the
    // late hand is closed here.
    if (_complete) {
        hand->Close();
        return;
    }
    engine::Transform& transform = hand->GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + engine::Vector3{0.0f, HAND_RAISE, 0.0f});
    _hand = made;
    _foodCheck = engine::FrameStreams::Interval(FOOD_CHECK_INTERVAL, _alive.Wrap([this] { OnFoodCheck(); }));
}

void TutorPet::OnFoodCheck()
{
    // Once the hand is gone there is nothing left to watch over, and the timer stops itself.
    if (!_hand) {
        _foodCheck.Dispose();
        return;
    }
    const MapObjectPet* pet = _pet.Get();
    // A pet that has disappeared does not end the tutorial here; only a present one short of food
    // does.
    if (pet != nullptr && !HasFood(*pet)) {
        End();
    }
}

void TutorPet::OnContractRun()
{
    // Unsubscribed first, so that a second run cannot save and open the bubbles again.
    _contractRun.Dispose();
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasPetTutor(SAVED_VALUE);
    }
    // Copied now, as the pet may be gone by the time the second bubble is built; the callbacks
    // carry the text by value.
    const std::string modelId = _pet && _pet->UserMapObject != nullptr && _pet->UserMapObject->Entity != nullptr
        ? _pet->UserMapObject->Entity->ModelId
        : std::string();
    // Also stops the food check: the contract may have used up the food, and the next check would
    // end the tutorial before its bubbles are read.
    CloseHand();
    _complete = true;
    BubbleWindowTutor::Of(Dialogue(2, modelId))
        .Then([modelId] { return BubbleWindowTutor::Of(Dialogue(3, modelId)); })
        .Done(_alive.Wrap([this] { End(); }));
}

void TutorPet::Dispose(bool /*needSave*/)
{
    CloseHand();
    _contractRun.Dispose();
}

void TutorPet::CloseHand()
{
    _foodCheck.Dispose();
    if (TutorHand* hand = _hand.Get()) {
        hand->Close();
    }
    // Emptied so that a second call, such as from Dispose after the contract ran, finds nothing to
    // close.
    _hand = {};
}

void TutorPet::End()
{
    if (TutorController* tutor = Game::Tutor()) {
        tutor->EndTutor(*this);
    }
}
