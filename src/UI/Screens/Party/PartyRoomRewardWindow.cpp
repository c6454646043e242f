#include "UI/Screens/Party/PartyRoomRewardWindow.h"

#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "User/Offers/UserStoryOfferParty.h"

void PartyRoomRewardWindow::BeforeClose()
{
    const auto& room = Party != nullptr ? Party->LeaderboardRoomRating : nullptr;
    if (room == nullptr) {
        return;
    }
    const auto* group = room->GetRewardForPosition(room->GetPalyerRoomRaitingPosition());
    if (group != nullptr && group->Reward && Game::HUD.Get() != nullptr) {
        Game::HUD->DropController().DropItems(*group->Reward);
    }
    ServerPartyLeaderboardRoomRating::GetRoomReward();
}
