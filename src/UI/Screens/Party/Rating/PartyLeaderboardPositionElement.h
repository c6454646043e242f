#pragma once
// A slot of the party boards, one per position: it holds the row shown at
// that position, and starts the slide of its row to another slot.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>

class PartyLeaderboardPosition;
struct ServerPartyLeaderboardGlobalPlayerData;
struct ServerPartyLeaderboardRoomPlayerData;

class PartyLeaderboardPositionElement : public engine::Component {
public:
    static constexpr const char* ROW_TEMPLATE = "Windows/Party/PartyLeaderboardPosition";

    // The slot template's components.
    static void Attach(engine::GameObject& root);

    void Init(int index, std::shared_ptr<ServerPartyLeaderboardRoomPlayerData> player);
    void Init(int index, const ServerPartyLeaderboardGlobalPlayerData& player);
    // False for the same slot; else the row starts moving there.
    bool ChangeLeaderboardPosition(PartyLeaderboardPositionElement& to);
    void SetLeaderboardPosition(PartyLeaderboardPosition& row);

    engine::Vector2 PositionElementPosition() const;
    int PositionIndex() const { return _positionIndex; }
    PartyLeaderboardPosition* Row() const { return _partyLeaderboardPosition.Get(); }

    int _positionIndex = 0;
    engine::Handle<PartyLeaderboardPosition> _partyLeaderboardPosition;
    std::optional<engine::Template> rowTemplate;

private:
    PartyLeaderboardPosition* MakeRow(int index);
};
