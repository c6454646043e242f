/*
 * Shows one prize as a picture and a count. The picture is either an entity icon built inside the
 * image's rectangle or an item image loaded into it, and the load may finish after the hint was
 * refilled or destroyed.
 */
#include "UI/Hints/Marathon2ChestHint.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/Hints/HintViews.h"
#include "UI/IconPlacer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

std::shared_ptr<Entity> EntityOfModel(const Item& item)
{
    return Game::Static && Game::Static->Entities ? Game::Static->Entities->Get(item.ModelId) : nullptr;
}

} // namespace

void Marathon2ChestHint::SetData(std::optional<ItemCount> data)
{
    MakeTransparent();
    if (!data) {
        return;
    }
    // Copied because the data is moved into the base next. The base has to be filled before
    // ShowPicture, whose load check compares Data() with this copy.
    const ItemCount shown = *data;
    HintGeneric::SetData(std::move(data));
    ShowPicture(shown);
    HintViews::SetText(count.Get(), std::to_string(shown.Count));
}

void Marathon2ChestHint::ShowPicture(const ItemCount& shown)
{
    if (!picture) {
        return;
    }
    _icon.Clear();
    for (engine::GameObject* child : picture->GetGameObject().Children()) {
        engine::Object::DestroyImmediate(child);
    }
    const std::shared_ptr<Item> item = shown.GetItem();
    const std::shared_ptr<Entity> entity = item ? EntityOfModel(*item) : nullptr;
    auto* place = picture->GetComponent<engine::RectTransform>();
    // The entity's icon comes first; an item whose ModelId matches no entity, or an image without
    // a rectangle, falls through to the item's image.
    if (entity && place != nullptr) {
        picture->SetColor({1, 1, 1, 0});
        _icon.Build(*place, *entity);
        return;
    }
    if (item) {
        // The check refuses a late image: if the hint was filled with prize A and then with B, the
        // load for A finds Data() different, and after destruction the handle tests false.
        const engine::Handle<Marathon2ChestHint> self(this);
        IconPlacer::LoadItemImage(picture.Get(), *item, [self, shown] { return self && self->Data() == shown; }).Done();
    }
}
