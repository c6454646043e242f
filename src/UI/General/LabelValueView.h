#pragma once
// A row of a title and its value.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Text;
}

class LabelValueView : public engine::Component {
public:
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textValue;

    // Writes the texts that exist and lays the row out again at once.
    void Init(const std::string& title, const std::string& value);
};
