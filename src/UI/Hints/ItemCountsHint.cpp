/*
 * Fills title, description and counters from one tuple, shows one of the two pointer corners and
 * rebuilds the layout at the end.
 */
#include "UI/Hints/ItemCountsHint.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void ItemCountsHint::SetData(std::tuple<std::string, std::string, std::vector<ItemCount>> data)
{
    MakeTransparent();
    HintViews::SetShownText(title.Get(), std::get<0>(data));
    HintViews::SetShownText(desc.Get(), std::get<1>(data));
    HintViews::RemoveCounters(_views);
    if (counter && counters) {
        _views = HintViews::MakeCounters(*counter, *counters, std::get<2>(data));
    }
    // Each fill goes back to the default corner, so a caller that wants the other one must choose
    // it after SetData.
    SetupCornerPosition(defaultCornerPosition);
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

void ItemCountsHint::SetupCornerPosition(CornerPos position)
{
    HintViews::Show(bottomCorner.Get(), position == CornerPos::Bottom);
    HintViews::Show(upCorner.Get(), position == CornerPos::Up);
}
