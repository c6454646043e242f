#pragma once
// The second window of the pass's board tutorial: one button over the
// tutorial car, whose tap runs the car's own click (handing out the tutorial
// order's prize) and closes the window. The HUD stays shown; the camera
// brings the car into sight first.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

class BasicButton;
class MapObjectOrdersBoardCar;

class FarmerPassBoardTutor1 : public AbstractWindow {
public:
    // Closes the other windows first; the close promise, or a resolved one when refused.
    static engine::Promise<void> Of(MapObjectOrdersBoardCar* car);

    bool HideHudAll() const override { return false; }
    bool HideHudButtons() const override { return false; }
    void Init(MapObjectOrdersBoardCar* car);

    engine::Handle<BasicButton> boardCarClicker;

protected:
    void OnAwake() override;

private:
    static constexpr float CAR_CAMERA_TIME = 0.5f;

    void ShowCar(MapObjectOrdersBoardCar* car);
    void PlaceClickerOver(const MapObjectOrdersBoardCar* car);
};
