#pragma once
// The sender's avatar on a message view, or the base picture when it has none.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <string>

namespace engine {
class Image;
}
class AssetManagerCache;

class MessageComponentAvatar : public engine::Component {
public:
    engine::Handle<engine::Image> avatar;

    void SetAvatarTexture(const std::string& url, AssetManagerCache* cache, const std::optional<engine::Sprite>& baseAvatar);
};
