#pragma once
// A column of room rows for a range of places, each recorded by its player.

#include "engine/core/Vector.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class PartyLeaderboardPosition;
struct ServerPartyLeaderboardRoomPlayerData;

class PartyLeaderboardPositionHolder : public engine::Component {
public:
    using Players = std::vector<std::shared_ptr<ServerPartyLeaderboardRoomPlayerData>>;

    // Rows for the places fromIndex to toIndex - 1 of the players, laid out at once.
    void Init(int fromIndex, int toIndex, const Players& players);
    engine::Vector3 GetPositionHolder() const;
    // The index-th row in the order made; null past the end.
    PartyLeaderboardPosition* operator[](int index) const;
    int Count() const { return static_cast<int>(leaderBoardPositionsByUserId.size()); }

    engine::GameObject* _positionsHolder = nullptr;
    std::optional<engine::Template> rowTemplate;
    engine::json::OrderedMap<std::int32_t, PartyLeaderboardPosition*> leaderBoardPositionsByUserId;
};
