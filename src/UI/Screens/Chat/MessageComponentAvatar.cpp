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
    // A pooled view shows the base picture until this sender's own has come,
    // never the one of the sender it showed before. The server writes "false"
    // for a player who never chose a picture.
    picture->SetSprite(baseAvatar);
    if (url.empty() || url == "false") {
        return;
    }
    IconPlacer::LoadTexture(picture, url, cache).Catch([](const std::exception_ptr&) {});
}
