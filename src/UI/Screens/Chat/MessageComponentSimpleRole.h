#pragma once
// The role line of the player's own message.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Text;
}

class MessageComponentSimpleRole : public engine::Component {
public:
    engine::Handle<engine::Text> roleText;

    void Init(const std::string& role);
};
