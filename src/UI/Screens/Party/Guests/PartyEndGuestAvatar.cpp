/*
 * Picks a guest card's difficulty sprite by a built name: 7 is clamped to 4 and looks up
 * "difficult_4".
 */
#include "UI/Screens/Party/Guests/PartyEndGuestAvatar.h"

#include <algorithm>

std::optional<engine::Sprite> PartyEndGuestAvatar::GetDiffSprite(int difficulty) const
{
    const auto found = partyAtlas.find(DIFF_SPRITE + std::to_string(std::clamp(difficulty, 1, 4)));
    return found != partyAtlas.end() ? std::optional<engine::Sprite>(found->second) : std::nullopt;
}
