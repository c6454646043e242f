/*
 * Draws one task's page in the strip and plays the moment it is done. SetData stores the task,
 * moves its character in, tints the marker and ends with OnUpdate, which can be called again when
 * the task's state changes. AnimComplete shows the done look without asking the task, and its
 * promise lets the caller wait for the tick.
 */
#include "UI/Screens/StoryOffers/StoryOfferCircusScrollItem.h"

#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/Utils/ColorUtils.h"
#include "User/Offers/UserStoryOfferCircusTask.h"
#include "Utils/AnimationController/AnimHelper.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"

#include <array>
#include <vector>

namespace {

// The marker's colour of tasks 1 to 5; later tasks keep the resource's colour.
constexpr std::array<engine::Color, 5> TASK_TINTS{{
    {0.65f, 1.0f, 1.0f, 1.0f},
    {0.75f, 0.5f, 0.1f, 1.0f},
    {0.7f, 1.0f, 0.3f, 1.0f},
    {1.0f, 0.6f, 1.0f, 1.0f},
    {1.0f, 0.36f, 0.3f, 1.0f},
}};

void Show(const engine::Handle<engine::Image>& image, bool shown)
{
    if (image) {
        image->GetGameObject().SetActive(shown);
    }
}

} // namespace

void StoryOfferCircusScrollItem::SetData(
    const UserStoryOfferCircusTask* data, SpineSkeletonGraphicAnimationController* anim)
{
    Data(data);
    if (anim != nullptr && animContainer != nullptr) {
        anim->GetGameObject().SetParent(animContainer, false);
    }
    // No task counts as id 0, which fails the range check and leaves the marker's colour alone; id
    // 3 takes entry 2 of the table.
    const int id = data != nullptr ? data->Id : 0;
    if (pipka && id >= 1 && id <= static_cast<int>(TASK_TINTS.size())) {
        pipka->SetColor(TASK_TINTS[static_cast<std::size_t>(id - 1)]);
    }
    OnUpdate();
}

void StoryOfferCircusScrollItem::OnUpdate()
{
    const UserStoryOfferCircusTask* task = Data();
    if (task == nullptr) {
        return;
    }
    Show(zamok, !task->IsEnabled());
    Show(tick, task->IsComplete());
}

engine::Promise<void> StoryOfferCircusScrollItem::AnimComplete()
{
    engine::Promise<void> done;
    Show(zamok, false);
    Show(tick, true);
    engine::Image* image = tick.Get();
    if (image == nullptr) {
        // With no tick there is nothing to wait for, so the promise resolves here and the caller's
        // chain goes on.
        done.Resolve();
        return done;
    }
    ColorUtils::SetColor(*image, {}, {}, {}, 0.0f);
    AnimHelper::ShowAlphaArray(std::vector<engine::Image*>{image}, TICK_FADE_SECONDS).Done();
    engine::Transform& transform = image->GetGameObject().GetTransform();
    // The resting scale is read before the tick is enlarged, because it is the tween's goal: a
    // tick of scale 1 jumps to 1.5 and comes back to 1 within a second, dipping slightly past it
    // through OutBack.
    const engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale(scale * TICK_START_SCALE);
    const engine::Handle<engine::Image> target = tick;
    engine::Tween::To(
        [target, scale] { return target ? target->GetGameObject().GetTransform().LocalScale() : scale; },
        [target](engine::Vector3 value) {
            if (target) {
                target->GetGameObject().GetTransform().SetLocalScale(value);
            }
        },
        scale, TICK_SCALE_SECONDS)
        .SetEase(engine::Ease::OutBack)
        .SetLink(GetGameObject().LifeToken())
        .OnComplete([done]() mutable { done.Resolve(); });
    return done;
}
