#pragma once
// An animation controller for map-object tests: it has the animations it is
// given, notes every play (a loop as "name loop") and the skins put on, and a
// one-shot play ends at once.

#include "Utils/AnimationController/AnimationController.h"

#include "engine/core/Color.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class ScriptedAnimations : public AnimationController {
public:
    std::vector<std::string> Names;
    std::vector<std::string> Played;
    std::vector<std::string> Skins;
    engine::Color Tint = engine::Color::White();

    bool HasAnimation(std::string_view name) override
    {
        return std::find(Names.begin(), Names.end(), name) != Names.end();
    }
    std::vector<std::string> GetAnimations() override { return Names; }
    engine::Promise<void> Play(const std::string& animation, bool loop) override
    {
        Played.push_back(animation + (loop ? " loop" : ""));
        return engine::Promise<void>::Resolved();
    }
    void SetColor(engine::Color color) override { Tint = color; }
    void ClearSkin() override { Skins.clear(); }
    void AddSkin(const std::string& skin, const std::string& = "") override { Skins.push_back(skin); }
};

} // namespace test
