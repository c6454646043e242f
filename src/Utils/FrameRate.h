#pragma once
// Measures the frame rate over windows of game time and, while the game is in
// the foreground, logs each window's rate and sends it to the server's
// behaviour log.

#include "engine/scene/Component.h"

class FrameRate : public engine::Component {
public:
    // The length of a window in seconds; one that is not above 0 is refused
    // with std::invalid_argument.
    void SetRefreshTime(float seconds);

protected:
    void Update() override;

private:
    // The frame that ends a window is not counted.
    void Report();

    int _frameCounter = 0;
    float _timeCounter = 0.0f;
    int _lastFramerate = 0;
    float _refreshTime = 60.0f;
};
