#pragma once
// The tortoise of the fourth meta event's camp: hidden between scenes, placed
// beside a camp item or walking to it, each with its own loop.

#include "User/Offers/Meta4State.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>

namespace engine {
class RectTransform;
} // namespace engine
class SpineSkeletonGraphicAnimationController;

class Meta4Tortoise : public engine::Component {
public:
    engine::Handle<SpineSkeletonGraphicAnimationController> tortoise;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::RectTransform> posWheel1, posWheel2, posTable1, posPool1, posPool2, posYoga1, posYoga2;

    // Hidden in every state: the scenes bring it on.
    void ShowState(Meta4State state);
    void HideMe();
    void ShowMe();
    void IdleWheel();
    engine::Promise<void> GotoWheel(float duration);
    engine::Promise<void> GotoPool(float duration);
    engine::Promise<void> GotoYoga(float duration);
    // Loops `move` while it walks to `place` over `duration`, then loops `idle`;
    // rejected, moving nothing, without its rectangle or animation.
    engine::Promise<void> GoTo(float duration, const engine::Handle<engine::RectTransform>& place, const std::string& move,
        const std::string& idle);
    engine::Promise<void> ShowOutWheel();
    engine::Promise<void> ShowNearTable();
    engine::Promise<void> ShowNearPool();
    engine::Promise<void> ShowNearYoga();
    engine::Promise<void> ShowDrinkCocktail();

protected:
    void OnDestroy() override;

private:
    void PlaceAt(const engine::Handle<engine::RectTransform>& place);
    void Loop(const std::string& animation);

    std::optional<engine::Promise<void>> _activePromise;
};
