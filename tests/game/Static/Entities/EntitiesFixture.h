#pragma once
// Test helper: loads an "entity.json" over a small catalogue of items, drops
// and contracts, and sets the current player's level.

#include "game/Static/CatalogueFixture.h"

#include "Static/Entities/Entities.h"
#include "Static/GameLevels/GameLevel.h"
#include "User/UserData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

// Contract 3 needs level 4, 7 level 12 and is a tutorial, 8 level 500; 5 has
// no level; 3 and 8 share a sort value. 3 and 7 yield wheat (10), 5 and 8 corn (11).
inline const char* const SmallItems = R"({"items": {
    "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
    "10": {"id": 10, "#id": "Wheat"}, "11": {"id": 11, "#id": "Corn"},
    "60": {"id": 60, "#id": "ticket_crop"}, "61": {"id": 61, "#id": "ticket_mill"},
    "70": {"id": 70, "#id": "zoo_swing_part"}}})";
inline const char* const SmallContracts = R"({
    "3": {"id": 3, "slevel": 4, "sort": 2, "in_it": [{"id": 10, "cnt": 1}]},
    "5": {"id": 5, "sort": 3, "in_it": [{"id": 11, "cnt": 1}]},
    "7": {"id": 7, "slevel": 12, "sort": 2, "tutor": "1", "in_it": [{"id": 10, "cnt": 2}]},
    "8": {"id": 8, "slevel": 500, "sort": 2, "in_it": [{"id": 11, "cnt": 2}]}})";

class EntitiesFixture : public CatalogueFixture {
protected:
    // The ids of contracts or buildings, in their order.
    template <class Record>
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Record>>& records)
    {
        std::vector<int> ids;
        for (const auto& record : records) {
            ids.push_back(record->Id);
        }
        return ids;
    }

    // The small items and contracts, then the entity file, in one part.
    static Entities& LoadEntities(const std::string& entityJson)
    {
        Load({{"items.json", SmallItems}, {"contr.json", SmallContracts}, {"entity.json", entityJson}});
        return *Game::Static->Entities;
    }

    template <class Kind = Entity>
    static std::shared_ptr<Kind> Get(int id)
    {
        return std::dynamic_pointer_cast<Kind>(Game::Static->Entities->Get(id));
    }

    static void PlayerAtLevel(int level)
    {
        Game::User = std::make_shared<UserData>();
        Game::User->Level = std::make_shared<GameLevel>();
        Game::User->Level->SetId(level);
    }
};

} // namespace test
