/*
 * Fills a small card with a user's name and picture, and switches the card on or off. A template
 * lacking the label or the avatar still gets the part it has.
 */
#include "UI/Screens/Train/TrainFriendItem.h"

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "UI/IconPlacer.h"
#include "User/AllUsers.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TrainFriendItem::SetUser(const UserData& user)
{
    if (txtName) {
        txtName->SetText(user.FirstName());
    }
    if (!avatar) {
        return;
    }
    // The local placeholder stays until the picture comes from the other players' cache.
    avatar->SetSprite(Game::BasePrefabs ? Game::BasePrefabs->DefaultAvatar : std::nullopt);
    if (!user.AvatarURL.empty()) {
        AssetManagerCache* cache = Game::AllUsers ? &Game::AllUsers->Cache : nullptr;
        // A failed load is ignored, so the placeholder set above remains; without AllUsers the
        // cache passed is null.
        IconPlacer::LoadTexture(avatar.Get(), user.AvatarURL, cache, false).Catch([](const std::exception_ptr&) {});
    }
}

void TrainFriendItem::Show() { GetGameObject().SetActive(true); }

void TrainFriendItem::Hide() { GetGameObject().SetActive(false); }
