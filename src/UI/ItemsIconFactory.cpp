#include "UI/ItemsIconFactory.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Items/Item.h"

engine::Promise<AssetsLoader::Loaded<engine::Sprite>> ItemsIconFactory::LoadSpriteForItem(const Item& i)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !assets->Loader) {
        return engine::Promise<AssetsLoader::Loaded<engine::Sprite>>::Resolved(nullptr);
    }
    return assets->Loader->LoadAndCache<engine::Sprite>(i.Icon());
}
