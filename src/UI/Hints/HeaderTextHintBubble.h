#pragma once
// A bubble with a header and a description, each hidden when empty.

#include "UI/Hints/HeaderTextHintBubbleData.h"
#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class Text;
} // namespace engine

class HeaderTextHintBubble : public HintGeneric<std::optional<HeaderTextHintBubbleData>> {
public:
    engine::Handle<engine::Text> header;
    engine::Handle<engine::Text> description;

    void SetData(std::optional<HeaderTextHintBubbleData> data) override;
};
