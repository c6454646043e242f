/*
 * Fills a titled row of counters: the old counters go, new ones are made from the data, and the
 * layout is rebuilt last so that it fits them.
 */
#include "UI/Hints/ItemCountHint.h"

#include "UI/Hints/HintViews.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

void ItemCountHint::SetData(std::pair<std::string, std::vector<ItemCount>> data)
{
    // The base gets a copy, so the title and entries in data can still be read below.
    HintGeneric::SetData(data);
    Group().SetAlpha(0.0f);
    HintViews::RemoveCounters(_views);
    if (counter && counters) {
        _views = HintViews::MakeCounters(*counter, *counters, data.second);
    }
    if (title) {
        title->GetGameObject().SetActive(!data.first.empty());
        title->SetText(data.first);
    }
    if (Rect() != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Rect());
    }
}
