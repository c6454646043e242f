/*
 * Fills a holder object with instantiated rows and keeps them in a map keyed by user id, whose
 * order also serves the lookup by index.
 */
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionHolder.h"

#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyLeaderboardRoomPlayerData.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPosition.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void PartyLeaderboardPositionHolder::Init(int fromIndex, int toIndex, const Players& players)
{
    if (_positionsHolder == nullptr || !rowTemplate) {
        return;
    }
    // The range is clipped to the list: with 5 players, a call for 3 to 10 makes rows for indices
    // 3 and 4.
    for (int index = std::max(fromIndex, 0); index < toIndex && index < static_cast<int>(players.size()); ++index) {
        auto* row = rowTemplate->Instantiate(_positionsHolder).GetComponent<PartyLeaderboardPosition>();
        if (row == nullptr || players[index] == nullptr) {
            continue;
        }
        leaderBoardPositionsByUserId.insert_or_assign(players[index]->UserId, row);
        row->Init(index, players[index]);
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*_positionsHolder));
}

engine::Vector3 PartyLeaderboardPositionHolder::GetPositionHolder() const
{
    return _positionsHolder != nullptr ? _positionsHolder->GetTransform().Position() : engine::Vector3{};
}

PartyLeaderboardPosition* PartyLeaderboardPositionHolder::operator[](int index) const
{
    // The index counts recorded rows, not places: when the first row made is for place 3, index 0
    // returns it.
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return (leaderBoardPositionsByUserId.begin() + index)->second;
}
