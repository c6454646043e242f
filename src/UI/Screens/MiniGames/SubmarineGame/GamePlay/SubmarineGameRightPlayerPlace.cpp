/*
 * Fills a card from a player's data and the ruler mark it belongs to, then rewrites its remaining
 * distance whenever the run's distance is passed in.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameRightPlayerPlace.h"

#include "User/MiniGames/UserMiniGameData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>

void SubmarineGameRightPlayerPlace::Init(
    std::shared_ptr<UserMiniGameData> user, SubmarineGameBottomDistanceMarkPlayer* distanceMarkPlayer)
{
    User = std::move(user);
    BottomDistanceMark = distanceMarkPlayer;
    // The mark is already stored at this point; without a user nothing is drawn and later distance
    // updates do nothing.
    if (User == nullptr) {
        return;
    }
    DrawPlayer();
    DrawByPlace(User->Place, {_arrow_1.Get(), _arrow_2.Get(), _arrow_3.Get()});
    // Starts with the player's full score as the distance.
    UpdateDistanceLeft(0);
}

void SubmarineGameRightPlayerPlace::UpdateDistanceLeft(int curDistance)
{
    engine::Text* score = _textScore.Get();
    if (score != nullptr && User != nullptr) {
        // A score of 1200 at 450 metres shows 750; at 1300 metres it shows 0.
        score->SetText(Utils::Localize("distance", {std::to_string(std::max(0, User->Score - curDistance))}));
    }
}
