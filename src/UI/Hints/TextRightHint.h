#pragma once
// A hint that shows one text, laid out to the right of its anchor.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

class TextRightHint : public HintGeneric<std::string> {
public:
    engine::Handle<engine::Text> text;

    void SetData(std::string data) override;
};
