/*
 * Rebuilds the entries from the given data on each fill, items first and the entity last, then
 * lets the base store the data and fade the hint in.
 */
#include "UI/Hints/HintMiniGameBox.h"

#include "Static/Entities/Entity.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void HintMiniGameBox::SetData(HintMiniGameBoxData data)
{
    MakeTransparent();
    for (auto& entry : _entries) {
        if (engine::GameObject* old = entry.Get()) {
            engine::Object::Destroy(old);
        }
    }
    _entries.clear();
    engine::GameObject* container = itemsContainer.Get();
    if (container != nullptr) {
        int shown = 0;
        for (const ItemCount& item : data.Items) {
            if (shown == MAX_ITEMS || !itemTemplate) {
                break;
            }
            engine::GameObject& view = itemTemplate->Instantiate(container);
            if (auto* counter = view.GetComponent<ItemCountView>()) {
                counter->SetItemCount(item);
            }
            _entries.emplace_back(&view);
            ++shown;
        }
        // The entity shares the limit of four: three items leave it a place, four or more leave it
        // none.
        if (data.Entity != nullptr && shown < MAX_ITEMS && entityTemplate) {
            engine::GameObject& slot = entityTemplate->Instantiate(container);
            _entries.emplace_back(&slot);
            IconPlacer::InstantiateEntityIconInsideRect(engine::RectTransform::Ensure(slot), data.Entity.get(), 1, 5, {}, false)
                .Done([](const engine::Handle<engine::GameObject>& icon) {
                    // The handle is checked because the icon may be gone when this runs, for
                    // example after a refill destroyed its slot.
                    if (engine::GameObject* placed = icon.Get()) {
                        placed->GetTransform().SetLocalPosition({0, 0, 0});
                    }
                },
                    [](const std::exception_ptr&) {});
        }
    }
    // Must come last, since the move gives away the items and entity read above.
    HintGeneric::SetData(std::move(data));
}
