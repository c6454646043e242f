#pragma once
// Shared pieces of the animation controller tests: a mill skeleton, a gate
// state machine, and a fixture that steps frames of a known length.

#include "game/GameLoopFixture.h"

#include "engine/scene/Animator.h"
#include "engine/scene/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace animtest {

inline constexpr const char* MillSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 10, "y": 20},
            {"name": "panel", "parent": "body", "x": 0, "y": 100},
            {"name": "fx_1", "parent": "root"}, {"name": "fx_2", "parent": "root"}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"}, {"name": "roof", "bone": "panel", "attachment": "roof"},
            {"name": "spark1", "bone": "fx_1"}, {"name": "spark2", "bone": "fx_2"}],
  "skins": [{"name": "default"}, {"name": "winter", "attachments": {"roof": "roof_snow"}},
            {"name": "night", "attachments": {"roof": "roof_dark", "body": "body_lit"}},
            {"name": "hat", "attachments": {"body": "body_hat"}}],
  "animations": [{"name": "idle", "duration": 1}, {"name": "work", "duration": 0.5},
                 {"name": "open", "duration": 0.4}]
})";

// idle loops; "go" moves idle to close, which returns to idle at its end; open returns at its end.
inline constexpr const char* GateMachine = R"({
  "default": "idle",
  "parameters": [{"name": "go", "type": "trigger"}, {"name": "level", "type": "int"}, {"name": "lit", "type": "bool"}],
  "states": [{"name": "idle", "duration": 1, "loop": true}, {"name": "open", "duration": 0.5},
             {"name": "close", "duration": 0.5}, {"name": "bright", "duration": 1, "loop": true}],
  "transitions": [{"from": "idle", "to": "close", "conditions": [{"parameter": "go", "mode": "if"}]},
                  {"from": "close", "to": "idle", "exitTime": true},
                  {"from": "open", "to": "idle", "exitTime": true},
                  {"to": "bright", "conditions": [{"parameter": "lit", "mode": "if"}]}]
})";

inline std::shared_ptr<const engine::SkeletonData> MillData()
{
    static auto data = engine::SkeletonData::Parse(MillSkeleton, "mill");
    return data;
}

inline std::shared_ptr<const engine::AnimatorController> GateData()
{
    static auto data = std::make_shared<const engine::AnimatorController>(*engine::AnimatorController::Parse(GateMachine, "gate"));
    return data;
}

class AnimationTest : public GameLoopFixture {
protected:
    static constexpr float Step = 0.05f;

    // Frames of `Step` seconds until that much time has passed.
    void Advance(float seconds) { Frames(static_cast<int>(std::lround(seconds / Step)), Step); }

    static engine::Animator& AddGate(engine::GameObject& object)
    {
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetController(GateData());
        return animator;
    }
};

} // namespace animtest
