#pragma once
// The online mark: shown for a player seen in the last 90 seconds, or never recorded.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>

namespace engine {
class GameObject;
}

class MessageComponentOnline : public engine::Component {
public:
    static constexpr std::int64_t OFFLINE_INTERVAL = 90;

    engine::Handle<engine::GameObject> onlineImage;

    void UpdateOnline(std::int64_t now, std::int64_t lastWasOnline);
};
