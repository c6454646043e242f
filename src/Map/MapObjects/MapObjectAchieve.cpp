/*
 * Replaces the plain content update by a burst effect followed by a delayed update. UpdateContent
 * loads the effect and, once it is there, starts it and calls UpdateContentLater. Where the effect
 * cannot be had, the base update runs at once, so the new art still arrives.
 */
#include "Map/MapObjects/MapObjectAchieve.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Map/MapBase.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"

void MapObjectAchieve::UpdateContent()
{
    // With no content yet there is no old art to cover, and without a map there is no parent for
    // the effect.
    MapBase* map = Container();
    if (Content() == nullptr || map == nullptr) {
        MapObject::UpdateContent();
        return;
    }
    engine::Handle<MapObjectAchieve> self(this);
    AssetsManager::Create()
        .CreateSpineAnimation(EFFECT_PATH, &map->GetGameObject())
        .Done(
            [self](const engine::Handle<AbstractAnimationController>& animation) {
                AbstractAnimationController* effect = animation.Get();
                MapObjectAchieve* building = self.Get();
                if (building == nullptr || building->Disposed) {
                    // The effect was created under the map, not the building, so it has to be
                    // removed here when the building went away during the load.
                    if (effect != nullptr) {
                        engine::Object::Destroy(&effect->GetGameObject());
                    }
                    return;
                }
                if (effect == nullptr) {
                    building->MapObject::UpdateContent();
                    return;
                }
                engine::GameObject& burst = effect->GetGameObject();
                burst.GetTransform().SetLocalScale({EFFECT_SCALE, EFFECT_SCALE, EFFECT_SCALE});
                burst.GetTransform().SetPosition(building->GetTransform().Position());
                burst.AddComponent<engine::SortingGroup>().SetSortingOrder(EFFECT_SORTING_ORDER);
                const std::vector<std::string> animations = effect->GetAnimations();
                engine::Handle<engine::GameObject> alive(&burst);
                if (animations.empty()) {
                    engine::Object::Destroy(&burst);
                } else {
                    // Finally removes the burst however the playback ends.
                    effect->Play(animations.front()).Finally([alive] {
                        if (engine::GameObject* ended = alive.Get()) {
                            engine::Object::Destroy(ended);
                        }
                    });
                }
                // The content delay starts together with the burst, not after it, and runs even
                // when the effect has no animations.
                building->UpdateContentLater();
            },
            [self](const std::exception_ptr&) {
                if (MapObjectAchieve* building = self.Get(); building != nullptr && !building->Disposed) {
                    building->MapObject::UpdateContent();
                }
            });
}

void MapObjectAchieve::UpdateContentLater()
{
    engine::Handle<MapObjectAchieve> self(this);
    Utils::Wait(CONTENT_DELAY).Then([self] {
        if (MapObjectAchieve* building = self.Get(); building != nullptr && !building->Disposed) {
            // The qualified call skips the override, which would start another burst.
            building->MapObject::UpdateContent();
        }
    });
}
