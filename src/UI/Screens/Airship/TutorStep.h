#pragma once
// One page of the airship window's first-visit tutorial: its panel with a
// text, and the parts of the window lifted above the dim layer while it shows
// (given back to their places when it hides). The engine draws text without
// font materials, so a lifted label's "material" is its colour.

#include "engine/core/Color.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

class TutorStep {
public:
    void Init(const std::string& text);
    void SetShow(bool show);
    void Show();
    void Hide();

    std::vector<engine::Handle<engine::GameObject>> rectsToUp;
    engine::Handle<engine::GameObject> stepRect;
    engine::Handle<engine::Text> stepText;
    bool redrawText = false;
    engine::Color redrawTextMaterial{1, 1, 1, 1};
    std::vector<engine::Handle<engine::GameObject>> _parentsRects;
    std::vector<engine::Handle<engine::Text>> affectedTexts;
    std::vector<engine::Color> wasMaterials;
};
