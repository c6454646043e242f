/*
 * Shows an item's name and description; a null item leaves the hint transparent, with its earlier
 * texts and data untouched.
 */
#include "UI/Hints/TicketRacingHint.h"

#include "GameLogger.h"
#include "Static/Items/Item.h"
#include "UI/Hints/HintViews.h"

#include "engine/ui/Text.h"

void TicketRacingHint::SetData(std::shared_ptr<Item> data)
{
    GameLogger::debug("SET TICKET");
    MakeTransparent();
    if (!data) {
        return;
    }
    GameLogger::debug("SET TICKET AFTER");
    HintViews::SetText(title.Get(), data->Name());
    HintViews::SetText(desc.Get(), data->GetDescription(true));
    // The move empties the pointer, so the name and the description are read before it.
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}
