#pragma once
// The card at the right edge of a run that announces the next room player
// still ahead: their picture, place and the metres left to reach them.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBottomDistanceMarkPlayer.h"

class SubmarineGameRightPlayerPlace : public SubmarineGameBottomDistanceMarkPlayer {
public:
    void Init(std::shared_ptr<UserMiniGameData> user, SubmarineGameBottomDistanceMarkPlayer* distanceMarkPlayer);
    // "distance" with the metres from `curDistance` to the player's score, never below 0.
    void UpdateDistanceLeft(int curDistance);

    engine::Handle<SubmarineGameBottomDistanceMarkPlayer> BottomDistanceMark;

    // Set with the layout.
    engine::Handle<engine::GameObject> _arrow_1;
    engine::Handle<engine::GameObject> _arrow_2;
    engine::Handle<engine::GameObject> _arrow_3;
};
