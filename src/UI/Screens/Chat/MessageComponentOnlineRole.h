#pragma once
// The sender's role with the online mark; a player not seen for five minutes
// shows how long ago it was instead of the mark.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

class MessageComponentOnlineRole : public engine::Component {
public:
    static constexpr std::int64_t OFFLINE_INTERVAL = 300;

    engine::Handle<engine::GameObject> onlineImage;
    engine::Handle<engine::Text> roleLabel;

    void Init(std::string role);
    void SetOfflineWithoutRole();
    void UpdateOnline(std::int64_t now, std::int64_t lastWasOnline);

private:
    std::string _role;
};
