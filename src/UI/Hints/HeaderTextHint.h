#pragma once
// A hint with a header and a description; the description is hidden when empty.

#include "UI/Hints/HeaderTextHintData.h"
#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class Text;
} // namespace engine

class HeaderTextHint : public HintGeneric<std::optional<HeaderTextHintData>> {
public:
    engine::Handle<engine::Text> header;
    engine::Handle<engine::Text> description;

    void SetData(std::optional<HeaderTextHintData> data) override;
};
