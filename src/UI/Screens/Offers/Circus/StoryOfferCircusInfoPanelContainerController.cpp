/*
 * Shows one circus task on the info panel: its reward building with a name hint, the items it
 * needs and the give button. SetTask redraws it all and ends by switching the panel and the button
 * together. A null task changes nothing, so earlier content and visibility stay.
 */
#include "UI/Screens/Offers/Circus/StoryOfferCircusInfoPanelContainerController.h"

#include "Static/Entities/Entity.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/Hints/EntityNameHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferCircusTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <exception>
#include <memory>

namespace {

constexpr float ENTITY_ICON_BORDER = 5;
constexpr float ENTITY_HINT_OFFSET_X = 0.8f;
constexpr float ENTITY_HINT_OFFSET_Y = 0.6f;

} // namespace

void StoryOfferCircusInfoPanelContainerController::SetVisiblePanel(bool visible) { WindowLayout::SetActive(Panel, visible); }

void StoryOfferCircusInfoPanelContainerController::SetVisibleBtn(bool visible)
{
    if (BtnGive != nullptr) {
        BtnGive->GetGameObject().SetActive(visible);
    }
}

void StoryOfferCircusInfoPanelContainerController::SetTask(const UserStoryOfferCircusTask* task)
{
    if (task == nullptr) {
        return;
    }
    if (engine::RectTransform* entity = Entity.Get()) {
        // The earlier task's pictures go first, because each call adds a new one to the same rect.
        for (engine::GameObject* picture : entity->GetGameObject().Children()) {
            engine::GameObject::Destroy(picture);
        }
        if (task->RewardEntity != nullptr) {
            IconPlacer::InstantiateEntityIconInsideRect(*entity, task->RewardEntity.get(), 1, ENTITY_ICON_BORDER)
                .Done([](const engine::Handle<engine::GameObject>&) {}, [](const std::exception_ptr&) {});
            // The hint's callback holds its own shared pointer, so the reward stays alive for a
            // hint shown after the task is gone. The type is written `::Entity` because the member
            // of that name hides it here.
            std::shared_ptr<::Entity> reward = task->RewardEntity;
            HintBuilder::SetupOnMouseEnterOrDownHint<EntityNameHint>(
                entity->GetGameObject(), [reward](EntityNameHint& hint) { hint.SetData(reward); })
                .SetPosition(DisplayPosition::Transform)
                .SetPivotPosition(FixPosition::WidthAndHeight)
                .SetDisplayOffset(ENTITY_HINT_OFFSET_X, ENTITY_HINT_OFFSET_Y);
        }
    }
    // A null list counts as zero needs, which hides every item view.
    const std::size_t needs = task->NeedItems ? task->NeedItems->size() : 0;
    for (std::size_t i = 0; i < NeedItems.size(); ++i) {
        ItemCountNeedView* view = NeedItems[i].Get();
        if (view == nullptr) {
            continue;
        }
        // The number of views is fixed: with three views and two needs, views 0 and 1 are filled
        // and view 2 is hidden. Needs beyond the last view are not shown.
        view->GetGameObject().SetActive(i < needs);
        if (i < needs) {
            view->Set(std::optional<ItemCount>((*task->NeedItems)[i]));
            view->SetItemHintAndSearch(true, true);
        }
    }
    const bool shown = task->IsActive() && task->IsCurrent();
    SetVisiblePanel(shown);
    SetVisibleBtn(shown);
}
