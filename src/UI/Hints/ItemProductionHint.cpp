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
    const auto* buff = dynamic_cast<const ItemBuff*>(data.get());
    HintViews::SetText(title.Get(),
        buff != nullptr ? Utils::Localize("buff_type_title_" + std::to_string(buff->BuffType())) : data->Name());
    HintViews::SetText(desc.Get(), SourceText(*data));
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

std::string ItemProductionHint::SourceText(const Item& item)
{
    std::string text = item.GetDescWhereCanGet();
    return text.empty() ? item.GetDescNeedFor() : text;
}
