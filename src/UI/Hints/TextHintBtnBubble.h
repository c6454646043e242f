#pragma once
// A bubble with a title, a text and a button that the caller wires.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <string>
#include <utility>

namespace engine {
class Button;
class Text;
} // namespace engine

class TextHintBtnBubble : public HintGeneric<std::pair<std::string, std::string>> {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Button> button;

    engine::Button* Button() const { return button.Get(); }
    // (title, text)
    void SetData(std::pair<std::string, std::string> data) override;
};
