#pragma once
// Task kind 9: obstacles removed; its help points at the nearest obstacle of
// the named entities, preferring on the home farm those on open land.

#include "User/Quests/UserTaskOnEntity.h"

#include "IsoEngine/IsoCell.h"

#include <memory>
#include <vector>

class UserTaskRemoveObject : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override;
    bool CanGetHelp() const override;
    UserTaskBase& Update(const ServerTask& record) override;

    // One entry per parameter, in order; none for an id the catalogue lacks.
    std::vector<std::shared_ptr<::Entity>> Entities;

private:
    std::vector<MapObject*> Candidates() const;
    // The player's character tile on the current map; (0, 0) without one.
    static IsoCell targetPos();
};
