/*
 * Shows one entity's name, description and icon.
 */
#include "UI/Hints/HintEntityReward.h"

#include "Static/Entities/Entity.h"
#include "UI/Hints/HintViews.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void HintEntityReward::SetData(std::shared_ptr<Entity> data)
{
    // Keeps the entity reachable after data is moved into the base, which stores and fades in even
    // a null one.
    const std::shared_ptr<Entity> entity = data;
    HintGeneric::SetData(std::move(data));
    if (!entity) {
        return;
    }
    HintViews::SetText(entityName.Get(), entity->Name());
    HintViews::SetText(entityDesc.Get(), entity->Description());
    if (iconPlace) {
        _icon.Build(*iconPlace, *entity);
    }
}
