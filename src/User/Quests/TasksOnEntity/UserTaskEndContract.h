#pragma once
// Task kind 4: a contract collected; its help points at a building where the
// contract is ready, else where it runs, else where it can start.

#include "User/Quests/UserTaskOnEntity.h"

#include <memory>

class FarmContract;

class UserTaskEndContract : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override;
    // The contract's product.
    std::shared_ptr<Item> IconStandInItem() const override;

    // The first parameter; -1 without one.
    int ContractId() const;
    // The catalogue contract; none for an id the catalogue lacks.
    std::shared_ptr<FarmContract> Contract() const;
};
