#pragma once
// The right edge of a run: one card at a time announces the next room player
// still ahead, following the submarine's height; a card goes once its
// player's ruler card has entered the screen and the next one takes its place.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

class SubmarineGameRightPlayerPlace;
class SubmarineGameView;

class SubmarineGameRightPlayerPlacesContainer : public engine::Component {
public:
    static constexpr float OFFSET_X = 50;
    static constexpr float MAX_HEIGHT_OFFSET_Y = 500;
    static constexpr float PLAYER_OFFSET_Y = 125;

    void AfterControllerInit() { DrawPlayers(); }
    void OnEnterFrame();
    void OnStageResize() { UpdateXY(); }
    void DrawPlayers();
    void UpdateXY();

    const std::vector<engine::Handle<SubmarineGameRightPlayerPlace>>& All() const { return _all; }
    SubmarineGameRightPlayerPlace* CurPlaceClip() const { return _curPlaceClip.Get(); }

    // Set with the layout.
    SubmarineGameView* _gameView = nullptr;

private:
    std::vector<engine::Handle<SubmarineGameRightPlayerPlace>> _all;
    engine::Handle<SubmarineGameRightPlayerPlace> _curPlaceClip;
};
