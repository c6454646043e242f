#pragma once
// A mini-game hint of one text.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

class HintMiniGameText : public HintGeneric<std::string> {
public:
    void SetData(std::string text) override;

    engine::Handle<engine::Text> descText;
};
