#pragma once
// The farm tasks done through the HUD: their help opens the build shop on an
// entry, points at the airship, or shows a pointing hand over a HUD button
// until the player presses elsewhere.

#include "User/Quests/UserTaskBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class HudContent;
class ShopItemEntity;
class TutorHand;

class UserTaskOnHud : public UserTaskBase {
public:
    // Replaces the hand shown by one over `rect`; none without a rectangle.
    virtual void AddTutorHand(engine::RectTransform* rect);
    virtual void CloseHand();

    // The pointing hand shown now; empty once it has gone.
    engine::Handle<TutorHand> tutorHand;

protected:
    // On one of the player's own maps only: closes the screens, then opens the build shop on `entry`.
    static void OpenShopAt(std::shared_ptr<ShopItemEntity> entry, std::string_view closeTag);
    // The rectangle of that HUD content button while it is shown; none otherwise.
    static engine::RectTransform* ShownHudButton(engine::Handle<engine::GameObject> HudContent::*button);

private:
    engine::Disposable _pressWatch;
};
