#include "UI/Hints/ItemCountHint.h"

#include "UI/General/ItemCountView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

void ItemCountHint::SetData(std::pair<std::string, std::vector<ItemCount>> data)
{
    HintGeneric::SetData(data);
    Group().SetAlpha(0.0f);
    RemoveViews();
    if (counter && counters) {
        for (const ItemCount& entry : data.second) {
            auto* view = counter->Instantiate(counters.Get()).GetComponent<ItemCountView>();
            if (view != nullptr) {
                view->SetItemCount(entry).Done();
                _views.emplace_back(view);
            }
        }
    }
    if (title) {
        title->GetGameObject().SetActive(!data.first.empty());
        title->SetText(data.first);
    }
    if (Rect() != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Rect());
    }
}

void ItemCountHint::RemoveViews()
{
    for (const auto& view : _views) {
        if (view) {
            engine::Object::DestroyImmediate(&view->GetGameObject());
        }
    }
    _views.clear();
}
