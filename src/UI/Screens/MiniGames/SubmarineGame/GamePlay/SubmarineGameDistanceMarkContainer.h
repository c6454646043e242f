#pragma once
// The run's ruler along the bottom of the world: a numbered mark every 25
// metres, recycled from the left end to the right as the world scrolls, and a
// card at the distance each of the room's best players reached.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class SubmarineGameBottomDistanceMarkPlayer;
class SubmarineGameDistanceMark;
class SubmarineGameView;
class UserMiniGameData;

class SubmarineGameDistanceMarkContainer : public engine::Component {
public:
    static constexpr float DISTANCE_MARK_Y = 180;
    // A player's mark over another at the same distance: one card higher.
    static constexpr float PLAYER_MARK_STACK = 150;
    static constexpr int DISTANCE_MARK_STEP = 25;

    void AfterControllerInit();
    void OnEnterFrame();
    void OnStageResize() { DrawDistanceMarks(); }
    int GetRealXByDistance(int distance) const;
    // A card not yet shown of that very player; none otherwise.
    SubmarineGameBottomDistanceMarkPlayer* GetBottomPlayerDistanceMarkByPlayer(const std::shared_ptr<UserMiniGameData>& userSubmarineData) const;
    void DrawDistanceMarks();
    void DrawPlayerDistanceMarks();
    void UpdateShowBottomPlayerDistanceMarks();

    const std::vector<engine::Handle<SubmarineGameDistanceMark>>& DistanceMarks() const { return _distanceMarks; }

    // Set with the layout.
    SubmarineGameView* _gameView = nullptr;

private:
    std::vector<engine::Handle<SubmarineGameBottomDistanceMarkPlayer>> _bottomPlayerDistanceMarks;
    std::vector<engine::Handle<SubmarineGameDistanceMark>> _distanceMarks;
};
