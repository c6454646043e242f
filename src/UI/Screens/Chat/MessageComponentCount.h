#pragma once
// The repeat count of merged notifications, "x3"; nothing below two.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

class MessageComponentCount : public engine::Component {
public:
    engine::Handle<engine::Text> label;
    int Count = 0;

    void SetCount(int count);
};
