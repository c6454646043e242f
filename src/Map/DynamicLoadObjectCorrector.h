#pragma once
// The frame budget of a loop spread over frames: it says when a slice has used
// up one frame at the target rate of real time, and then starts a new slice.

class DynamicLoadObjectCorrector {
public:
    explicit DynamicLoadObjectCorrector(int targetFps);

    void Start();
    bool NeedBreak();
    void Stop() {}

private:
    static double RealNow();

    const float _frameDuration;
    double _startedTime = 0;
    float _availableTime = 0;
};
