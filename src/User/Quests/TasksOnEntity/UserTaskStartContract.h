#pragma once
// Task kind 3: a contract started; its help points at a building of the
// contract that has a free slot, else at one that can run it.

#include "User/Quests/UserTaskOnEntity.h"

#include <memory>

class FarmContract;

class UserTaskStartContract : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override;
    // The contract's product.
    std::shared_ptr<Item> IconStandInItem() const override;
    UserTaskBase& Update(const ServerTask& record) override;

    // The catalogue contract; none for an id the catalogue lacks.
    std::shared_ptr<FarmContract> Contract() const;

    int ContractId = -1;
};
