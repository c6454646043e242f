#pragma once
// The first window of the pass's board tutorial: the player's character
// thinks aloud over the car-orders board and points at the pass alarm icon.
// After the first second the alarm icon closes this window; the icon gets the
// board's own click back on close, whichever control closed the window.

#include "UI/Screens/FarmerPass/FarmerPassBoardTutorBase.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

class BasicButton;
class MapObjectOrdersBoard;

class FarmerPassBoardTutor : public FarmerPassBoardTutorBase {
public:
    static constexpr float BACK_ALPHA = 0.01f;

    // Closes the other windows first; the close promise, or a resolved one when refused.
    static engine::Promise<void> Of(MapObjectOrdersBoard* board);

    void Init(MapObjectOrdersBoard* board);
    void Close() override;

    engine::Handle<BasicButton> boardWindowOpener;
    engine::Handle<MapObjectOrdersBoard> board;

protected:
    void OnAwake() override;
    // The camera may still be on its way to the board: the opener follows it.
    void LateUpdate() override;

private:
    BasicButton* AlarmButton() const;
    // Lays the opener over the board where the camera shows it, so that its
    // hand points down at the board on every screen.
    void PlaceOpenerOverBoard();
};
