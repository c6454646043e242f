#include "UI/Screens/Chat/MessageComponentAvatar.h"

#include "UI/IconPlacer.h"

#include "engine/ui/Image.h"

void MessageComponentAvatar::SetAvatarTexture(
    const std::string& url, AssetManagerCache* cache, const std::optional<engine::Sprite>& baseAvatar)
{
    engine::Image* picture = avatar.Get();
    if (picture == nullptr) {
        return;
    }
    // The server writes "false" for a player who never chose a picture.
    if (url.empty() || url == "false") {
        picture->SetSprite(baseAvatar);
        return;
    }
    IconPlacer::LoadTexture(picture, url, cache).Catch([](const std::exception_ptr&) {});
}
