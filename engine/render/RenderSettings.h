#pragma once
// The rendering limits the game sets at start-up (the engine's quality
// settings): one record for the process. The engine host hands each change to
// its renderer, which honours what a 2D renderer can (vertical sync, keeping
// the screen awake); the 3D settings are kept for what reads them.

#include "engine/core/Event.h"

namespace engine {

struct RenderSettings {
    // SleepTimeout values besides a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    int QualityLevel = 0;
    // 0 presents without waiting for the display; n waits for every n-th refresh.
    int VSyncCount = 0;
    int AntiAliasing = 0;
    bool AnisotropicFiltering = false;
    bool Shadows = false;
    int ShadowCascades = 0;
    float ShadowDistance = 0.0f;
    int SleepTimeout = SystemSetting;

    bool operator==(const RenderSettings&) const = default;

    static const RenderSettings& Current();
    // Replaces the current settings and raises Changed when they differ.
    static void Apply(const RenderSettings& settings);
    // Back to the defaults without raising Changed (tests).
    static void Reset();

    static inline Event<const RenderSettings&> Changed;

private:
    static RenderSettings& Stored();
};

} // namespace engine
