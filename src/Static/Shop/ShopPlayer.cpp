#include "Static/Shop/ShopPlayer.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "User/UserData.h"

int ShopPlayer::Level()
{
    return Game::User && Game::User->Level ? Game::User->Level->Id : 0;
}

int ShopPlayer::OnHomeMap(const Entity&)
{
    return 0;
}

int ShopPlayer::OnCurrentMap(const Entity&)
{
    return 0;
}

int ShopPlayer::InStore(const Entity&)
{
    return 0;
}

std::vector<std::shared_ptr<Entity>> ShopPlayer::StoreEntities()
{
    return {};
}

std::optional<int> ShopPlayer::AcademyNeedLevel(const Entity&)
{
    return std::nullopt;
}
