#pragma once
// The story-map button: on the player's own farm it shows the story energy
// against its maximum and a mark when the story map has news.

#include "UI/ControlElements/BasicButton.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class Text;
} // namespace engine

class ButtonStoryMap : public BasicButton {
public:
    static constexpr engine::Color FULL_COLOR{66 / 255.0f, 210 / 255.0f, 12 / 255.0f, 1};
    static constexpr engine::Color EMPTY_COLOR{1, 0, 0, 1};
    static constexpr engine::Color NORMAL_COLOR{1, 1, 1, 1};

    engine::Handle<engine::GameObject> alarmIcon, energyContainer;
    engine::Handle<engine::Text> energyMap;
    // The rule for the map's news mark: the story controller's, unless a test
    // puts its own; without one there is no mark.
    static std::function<bool()> NeedMapBtnAlarm;

    void UpdateIndicators(bool needShow);

private:
    void ShowEnergy(int energy, int maxEnergy);
};
