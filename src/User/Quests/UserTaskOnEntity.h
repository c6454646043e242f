#pragma once
// The farm tasks done at a map object: their help points at the object, on
// the map shown now, with the task-help panel. Each kind says which object.

#include "User/Quests/UserTaskBase.h"

#include <string_view>

class Contract;
class Entity;
class Item;

class UserTaskOnEntity : public UserTaskBase {
public:
    // Searched on the current map at every call; none when there is nothing to point at.
    virtual MapObject* GetTarget() const;
    bool CanGetHelp() const override { return GetTarget() != nullptr; }
    void GetHelp() override;

protected:
    // The item a contract shows as its product: its shown result, else its result; none without one.
    static std::shared_ptr<Item> ProductOf(const Contract& contract);
    // The catalogue entity of the first parameter; none without one.
    std::shared_ptr<::Entity> FirstDataEntity() const;
    // The first map object of the catalogue entity with that code; none when the catalogue lacks it.
    static MapObject* FirstObjectOfCode(std::string_view code);
};
