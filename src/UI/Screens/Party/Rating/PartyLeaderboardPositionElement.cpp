/*
 * Builds the row that belongs to a board position and passes rows between positions. Both Init
 * overloads make a fresh row through MakeRow and let it fill itself. A move begins in the source
 * slot, is animated by the row, and ends in SetLeaderboardPosition of the target slot, which
 * adopts the row.
 */
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionElement.h"

#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyLeaderboardGlobalPlayerData.h"
#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyLeaderboardRoomPlayerData.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPosition.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <utility>

void PartyLeaderboardPositionElement::Attach(engine::GameObject& root)
{
    auto& slot = root.AddComponent<PartyLeaderboardPositionElement>();
    slot.rowTemplate = WindowTemplates::Load(ROW_TEMPLATE, &PartyLeaderboardPosition::Attach);
}

PartyLeaderboardPosition* PartyLeaderboardPositionElement::MakeRow(int index)
{
    // Stored before the template is tested, so the slot knows its position even when no row can be
    // made.
    _positionIndex = index;
    if (!rowTemplate) {
        return nullptr;
    }
    engine::GameObject& made = rowTemplate->Instantiate(&GetGameObject());
    engine::RectTransform::Ensure(made).SetAnchoredPosition({0, 0});
    auto* row = made.GetComponent<PartyLeaderboardPosition>();
    _partyLeaderboardPosition = row;
    return row;
}

void PartyLeaderboardPositionElement::Init(int index, std::shared_ptr<ServerPartyLeaderboardRoomPlayerData> player)
{
    if (PartyLeaderboardPosition* row = MakeRow(index)) {
        row->Init(index, std::move(player));
    }
}

void PartyLeaderboardPositionElement::Init(int index, const ServerPartyLeaderboardGlobalPlayerData& player)
{
    if (PartyLeaderboardPosition* row = MakeRow(index)) {
        row->Init(index, player);
    }
}

engine::Vector2 PartyLeaderboardPositionElement::PositionElementPosition() const
{
    return engine::RectTransform::Ensure(GetGameObject()).AnchoredPosition();
}

bool PartyLeaderboardPositionElement::ChangeLeaderboardPosition(PartyLeaderboardPositionElement& to)
{
    // A slot without a row has nothing to slide, so it reports false just like a move to the same
    // index.
    if (to.PositionIndex() == PositionIndex() || Row() == nullptr) {
        return false;
    }
    // From a slot at y -100 to one at -300 the offset is 200, and the row slides to its negative,
    // -200, which is the distance down to the target.
    Row()->ChangeRankPosition(to, PositionElementPosition().y - to.PositionElementPosition().y);
    return true;
}

void PartyLeaderboardPositionElement::SetLeaderboardPosition(PartyLeaderboardPosition& row)
{
    row.GetGameObject().SetParent(&GetGameObject(), false);
    // The slide left an offset measured from the old slot; it is reset so that the row sits at the
    // origin of the new one.
    engine::RectTransform::Ensure(row.GetGameObject()).SetAnchoredPosition({0, 0});
    _partyLeaderboardPosition = &row;
    // The rank is redrawn only on arrival, so during the slide the row still shows its old place.
    row.SetRankPosition(_positionIndex);
}
