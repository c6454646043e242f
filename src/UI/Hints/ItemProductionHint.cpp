/*
 * Fills a title and a source text for an item; the two static helpers build the strings, and
 * SourceText also serves other item bubbles.
 */
#include "UI/Hints/ItemProductionHint.h"

#include "Static/Items/ItemBuff.h"
#include "UI/Hints/HintViews.h"
#include "Utils/Utils.h"

#include "engine/ui/Text.h"

void ItemProductionHint::SetData(std::shared_ptr<Item> data)
{
    MakeTransparent();
    if (!data) {
        return;
    }
    HintViews::SetText(title.Get(), Title(*data));
    HintViews::SetText(desc.Get(), SourceText(*data));
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

std::string ItemProductionHint::Title(const Item& item)
{
    const auto* buff = dynamic_cast<const ItemBuff*>(&item);
    // A buff's title comes from its type, not its name: type 3 looks up "buff_type_title_3".
    return buff != nullptr ? Utils::Localize("buff_type_title_" + std::to_string(buff->BuffType())) : item.Name();
}

std::string ItemProductionHint::SourceText(const Item& item)
{
    std::string text = item.GetDescWhereCanGet();
    // The need-for text is worked out only when the where-can-get text is empty.
    return text.empty() ? HintViews::NeedForText(item) : text;
}
