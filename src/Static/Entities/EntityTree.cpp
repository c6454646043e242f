/*
 * Replaces the base's contract parsing for trees, turning the listed ids into claimed contracts in
 * list order.
 */
#include "Static/Entities/EntityTree.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Contracts/Contracts.h"
#include "Static/StaticData.h"

#include <utility>

void EntityTree::ParseContracts()
{
    // The leading colons are needed because the member Contracts hides the class of that name.
    const ::Contracts* catalogue = Game::Static ? Game::Static->Contracts.get() : nullptr;
    if (contracts && catalogue != nullptr) {
        Contracts.clear();
        for (int id : *contracts) {
            // Unknown ids are skipped: of 7, 3, 9 with 3 unknown, 7 and 9 remain.
            if (auto contract = catalogue->GetById(id)) {
                // Claimed before the move below, which empties the pointer.
                ClaimContract(*contract);
                Contracts.push_back(std::move(contract));
            }
        }
    }
    // With the ids gone, a repeated call leaves Contracts as it is.
    contracts.reset();
}

template struct engine::json::RecordCodec<EntityTree>;
