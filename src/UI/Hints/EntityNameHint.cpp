/*
 * Fills a hint with an entity's name; a null entity only makes it transparent and never reaches
 * the base class.
 */
#include "UI/Hints/EntityNameHint.h"

#include "Static/Entities/Entity.h"
#include "UI/Hints/HintViews.h"

#include "engine/ui/Text.h"

void EntityNameHint::SetData(std::shared_ptr<Entity> data)
{
    if (!data) {
        MakeTransparent();
        return;
    }
    HintViews::SetText(text.Get(), data->Name());
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}
