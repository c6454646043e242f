/*
 * Lays out item views in one centred line, reusing the holder's children first and adding template
 * copies when they run out.
 */
#include "UI/Screens/MiniGame/MiniGameItemViews.h"

#include "UI/General/ItemCountView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

std::vector<engine::Handle<ItemCountView>> MiniGameItemViews::Draw(engine::GameObject& holder, const std::vector<ItemCount>& items)
{
    std::vector<engine::Handle<ItemCountView>> views;
    std::optional<engine::Template> copy;
    // This list is taken before any copy is added, so the hiding loop below sees only the children
    // that were there at the start.
    const std::vector<engine::GameObject*> existing = holder.Children();
    // Half the index span centres the line: three items give 1 and positions -130, 0 and 130; two
    // give 0.5 and positions -65 and 65.
    const float middle = (static_cast<float>(items.size()) - 1) / 2;
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::GameObject* node = i < existing.size() ? existing[i] : nullptr;
        if (node == nullptr) {
            if (!copy) {
                copy = WindowTemplates::Load(VIEW_TEMPLATE_PATH);
            }
            if (!copy) {
                // Without the template the result is shorter than the item list.
                break;
            }
            node = &copy->Instantiate(&holder);
        }
        node->SetActive(true);
        engine::RectTransform::Ensure(*node).SetAnchoredPosition({(static_cast<float>(i) - middle) * STEP, 0});
        ItemCountView& view = TrainLayout::Cell(*node);
        // The empty handlers mean that a view which fails to load its item does not stop the
        // others.
        view.SetItemCount(items[i]).Done([](const auto&...) {}, [](const std::exception_ptr&) {});
        views.emplace_back(&view);
    }
    for (std::size_t i = items.size(); i < existing.size(); ++i) {
        existing[i]->SetActive(false);
    }
    return views;
}
