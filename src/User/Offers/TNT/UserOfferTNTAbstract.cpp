/*
 * Fills the bomb offer's positions from its server record, measures how much of its run is left
 * and sells a position for game currency. Update creates missing positions and refreshes those
 * that exist, and the lookups by id work on that same list.
 */
#include "User/Offers/TNT/UserOfferTNTAbstract.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferTNT.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

// The record of one position under the offer's "data"; none when it has none.
const nlohmann::ordered_json* TntPositionRecord(const nlohmann::ordered_json& data, int id)
{
    const auto positions = data.find("data");
    if (positions == data.end() || !positions->is_object()) {
        return nullptr;
    }
    // JSON object keys are text, so position 1 is found under "1".
    const auto found = positions->find(std::to_string(id));
    return found != positions->end() ? &*found : nullptr;
}

} // namespace

void UserOfferTNTAbstract::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    const auto record = engine::json::FromJson<ServerOfferTNT>(data);
    if (record.General) {
        _generalPositionId = *record.General;
    }
    if (record.TimeStart) {
        TimeStart = *record.TimeStart;
    }
    // Ids start at 1 and stop below the constant, so 3 gives positions 1 and 2. Existing objects
    // are updated in place, which keeps pointers to them current, and a position without a record
    // keeps its values.
    for (int id = 1; id < POSITIONS_COUNT; ++id) {
        auto position = GetPositionById(id);
        if (position == nullptr) {
            position = Positions.emplace_back(std::make_shared<UserOfferTNTPosition>(id, this));
        }
        if (const nlohmann::ordered_json* positionRecord = TntPositionRecord(data, id)) {
            position->Update(*positionRecord);
        }
    }
}

std::shared_ptr<UserOfferTNTPosition> UserOfferTNTAbstract::GetPositionById(int id) const
{
    const auto found = std::find_if(
        Positions.begin(), Positions.end(), [id](const auto& position) { return position->Id == id; });
    return found != Positions.end() ? *found : nullptr;
}

float UserOfferTNTAbstract::GetPassedTimePercent() const
{
    const std::int64_t duration = TimeEnd - TimeStart;
    // A run without length would divide by zero, so it counts as full.
    if (duration <= 0) {
        return 1.0f;
    }
    // A run from 1000 to 1200 with 50 left gives 0.25. Before the start, 250 left would give 1.25,
    // hence the cap.
    return std::min(static_cast<float>(TimeLeft()) / static_cast<float>(duration), 1.0f);
}

void UserOfferTNTAbstract::Buy(const UserOfferTNTPosition& pos, const ItemCount& price)
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // The command is only queued, and the price below is taken without waiting for its answer.
        Game::Network->QueryManager->MultiRequest(std::make_shared<OfferGetPrizeOperation>(Id, pos.Id)).Done();
    }
    const auto item = price.GetItem();
    if (item != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(*item, price.Count, Areas::FARM);
    }
}
