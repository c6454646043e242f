/*
 * Fills a titled list of prizes, making new counters from the template on each filling that is not
 * empty.
 */
#include "UI/Hints/PrizeListHint.h"

#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void PrizeListHint::SetData(std::vector<ItemCount> data)
{
    MakeTransparent();
    if (data.empty()) {
        return;
    }
    HintViews::SetText(title.Get(), Utils::Localize("prize"));
    // The old counters go even when the template or container is unset, which leaves the list
    // without counters.
    HintViews::RemoveCounters(_views);
    if (counter && container) {
        _views = HintViews::MakeCounters(*counter, *container, data, ItemCountStyle::X);
    }
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}
