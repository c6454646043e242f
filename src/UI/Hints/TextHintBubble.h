#pragma once
// A bubble with a title and a text.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <string>
#include <utility>

namespace engine {
class Text;
} // namespace engine

class TextHintBubble : public HintGeneric<std::pair<std::string, std::string>> {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;

    // (title, text)
    void SetData(std::pair<std::string, std::string> data) override;
    // The maximum width of the title and of the text.
    void SetMaxWidth(float value = 500);
};
