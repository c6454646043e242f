/*
 * Loads the pictures of one racing lane asynchronously and sets them into the lane. Both loaders
 * answer an unknown id, a missing assets manager or a failed load with a promise resolved to an
 * empty handle, so callers test the handle instead of waiting for a rejection. PlaceFront and Grey
 * then work on the background that LoadBackground delivered.
 */
#include "UI/Screens/Racing/RacingLaneArt.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Racing/AnimalAnimationTypes.h"
#include "Static/Racing/AnimalData.h"
#include "Static/Racing/AnimalsData.h"
#include "Static/StaticData.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace {

constexpr const char* LANE_ART_BACKGROUND_PATH = "img/racing/rating/image_container_";
constexpr const char* LANE_ART_IDLE = "idle";

void ShowLaneAnimalStandIn(const engine::Handle<engine::GameObject>& container, const AnimalData& data)
{
    engine::Image* picture = container ? container->GetComponent<engine::Image>() : nullptr;
    // The tile fills in for an Image that has no sprite yet; a picture already there stays. The
    // handle is tested first because the container may have gone while the load was running.
    if (picture != nullptr && !picture->GetSprite()) {
        picture->SetSprite(IconStandIn::SpriteOf(RacingLaneArt::ANIMAL_STAND_IN_KIND, data.Nickname(), data.ModelId));
        picture->SetColor({1, 1, 1, 1});
        picture->SetPreserveAspect(true);
    }
}

} // namespace

engine::Promise<engine::Handle<engine::GameObject>> RacingLaneArt::LoadBackground(engine::GameObject& lane, int typeId)
{
    using Made = engine::Handle<engine::GameObject>;
    AssetsManager* assets = AssetsManager::Instance();
    const auto type = AnimalAnimationTypes::TYPES.find(typeId);
    if (assets == nullptr || type == AnimalAnimationTypes::TYPES.end()) {
        return engine::Promise<Made>::Resolved(Made());
    }
    // The type's name from the table completes the path: a name "x" would give
    // "img/racing/rating/image_container_x".
    const std::string path = LANE_ART_BACKGROUND_PATH + std::string(type->second);
    engine::Promise<Made> placed;
    assets->Create(path, &lane).Done(
        [placed, path](const Made& made) mutable {
            // The load can also succeed with an empty handle, so the missing picture is logged
            // here as well as in the rejection handler.
            if (engine::GameObject* back = made.Get()) {
                back->SetAsFirstSibling();
                back->GetTransform().SetLocalPosition({0, 0, 0});
                back->GetTransform().SetLocalScale({1, 1, 1});
            } else {
                GameLogger::warning("Asset not found (" + path + ")");
            }
            placed.Resolve(made);
        },
        [placed, path](const std::exception_ptr&) mutable {
            GameLogger::warning("Asset not found (" + path + ")");
            placed.Resolve(Made());
        });
    return placed;
}

engine::GameObject* RacingLaneArt::PlaceFront(engine::GameObject& lane, engine::GameObject& back)
{
    engine::GameObject* front = WindowLayout::Node(back, "front");
    if (front != nullptr) {
        // Once reparented, the front is no longer below the background, so it can be drawn over
        // whatever stands between them in the lane.
        front->SetParent(&lane);
        front->SetAsLastSibling();
    }
    return front;
}

void RacingLaneArt::Grey(engine::GameObject& back, engine::GameObject* front)
{
    Utils::SetEnabled(&back, false, true);
    // A front moved by PlaceFront is outside the background's subtree, so greying the background
    // does not cover it and it needs its own call.
    if (front != nullptr) {
        Utils::SetEnabled(front, false, true);
    }
}

engine::Promise<engine::Handle<AbstractAnimationController>> RacingLaneArt::LoadAnimal(
    engine::GameObject& container, int animalId, int typeId)
{
    using Made = engine::Handle<AbstractAnimationController>;
    AssetsManager* assets = AssetsManager::Instance();
    const std::shared_ptr<AnimalData> data =
        Game::Static != nullptr && Game::Static->AnimalsData != nullptr ? Game::Static->AnimalsData->Get(animalId) : nullptr;
    if (assets == nullptr || data == nullptr) {
        return engine::Promise<Made>::Resolved(Made());
    }
    const engine::Handle<engine::GameObject> box(&container);
    engine::Promise<Made> ready;
    assets->CreateSpineGraphic(data->GetAnimationPath(typeId), &engine::RectTransform::Ensure(container), LANE_ART_IDLE, true, data->GetSkinNames(typeId, {}))
        .Done(
            [ready, box, data](const Made& made) mutable {
                if (!made) {
                    ShowLaneAnimalStandIn(box, *data);
                }
                ready.Resolve(made);
            },
            [ready, box, data](const std::exception_ptr&) mutable {
                ShowLaneAnimalStandIn(box, *data);
                ready.Resolve(Made());
            });
    return ready;
}
