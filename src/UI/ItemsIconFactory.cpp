#include "UI/ItemsIconFactory.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Items/Item.h"
#include "UI/IconStandIn.h"
#include "UI/StandInLabel.h"

#include "engine/scene/SpriteStandIn.h"

#include <memory>
#include <optional>

engine::Promise<AssetsLoader::Loaded<engine::Sprite>> ItemsIconFactory::LoadSpriteForItem(const Item& i)
{
    // Built before the load starts: the callback runs later and captures only this pointer, so it
    // needs nothing from `i` by then.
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
    // Currencies are matched by ModelId first; other items get a tile coloured by Type.
    if (std::optional<StandInLabel::Shown> currency = StandInLabel::OfCurrency(i.ModelId)) {
        return engine::SpriteStandIn{*currency->Fill, std::move(currency->Label)}.ToSprite({IconStandIn::SIZE, IconStandIn::SIZE});
    }
    return IconStandIn::SpriteOf(i.Type, i.Name(), i.ModelId);
}
