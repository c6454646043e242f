#include "UI/ItemsIconFactory.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Items/Item.h"
#include "UI/IconStandIn.h"

#include <memory>

namespace {

constexpr std::string_view CURRENCY_KIND = "currency";

} // namespace

engine::Promise<AssetsLoader::Loaded<engine::Sprite>> ItemsIconFactory::LoadSpriteForItem(const Item& i)
{
    auto standIn = std::make_shared<const engine::Sprite>(StandInFor(i));
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !assets->Loader) {
        return engine::Promise<AssetsLoader::Loaded<engine::Sprite>>::Resolved(standIn);
    }
    return assets->Loader->LoadAndCache<engine::Sprite>(i.Icon()).Then(
        [standIn](const AssetsLoader::Loaded<engine::Sprite>& sprite) { return sprite ? sprite : standIn; });
}

engine::Sprite ItemsIconFactory::StandInFor(const Item& i)
{
    return IconStandIn::SpriteOf(i.IsBase() ? CURRENCY_KIND : std::string_view(i.Type), i.Name(), i.ModelId);
}
