#pragma once
// The slot of an animal collector house: its readiness, time and price come
// from the house's own animal model, which also collects for all its slots.

#include "User/Map/Production/UserMapObjectSlot.h"

#include <memory>

class UserAnimalCollectorBase;

class UserMapObjectAnimalCollectorSlot : public UserMapObjectSlot {
public:
    UserMapObjectAnimalCollectorSlot(int id, UserMapObjectProduction& owner, std::shared_ptr<UserAnimalCollectorBase> model)
        : UserMapObjectSlot(id, owner), animalData(std::move(model))
    {
    }

    int GetMoney2ForSpeedUp() const override;
    // The model holds at least as many ready loads as the slot's number.
    bool IsReady() const override;
    std::int64_t TimeLeft() const override;
    // The house collects for all its slots.
    void CollectContract() override {}

private:
    std::shared_ptr<UserAnimalCollectorBase> animalData;
};
