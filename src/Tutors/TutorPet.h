#pragma once
// The pet tutorial: a hand points at the first pet the player can feed until
// it is fed; two bubble windows then explain it. Spending the food elsewhere
// meanwhile ends it unsaved, so that it can come again.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ITutor.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

class MapObjectPet;
class TutorHand;

class TutorPet : public ITutor {
public:
    static constexpr int SAVED_VALUE = 3;
    static constexpr float FOOD_CHECK_INTERVAL = 2.0f;
    static constexpr float HAND_RAISE = 0.4f;

    static bool IsPetOnMap() { return GetPetForTutor() != nullptr; }
    // The first pet of the map, in map order, that can be fed now.
    static MapObjectPet* GetPetForTutor();
    // "tutor_feed_<n><model id>" when translated, else "tutor_feed_<n>".
    static std::string Dialogue(int n, const std::string& modelId);

    void Start() override;
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorPet"; }

private:
    static bool HasFood(const MapObjectPet& pet);
    void OnHandLoaded(const engine::Handle<TutorHand>& hand);
    void OnFoodCheck();
    void OnContractRun();
    void CloseHand();
    void End();

    engine::Handle<MapObjectPet> _pet;
    engine::Handle<TutorHand> _hand;
    bool _handLoading = false;
    bool _complete = false;
    engine::Disposable _contractRun;
    engine::Disposable _foodCheck;
    AliveGuard _alive;
};
