/*
 * Asks the event for its character in the given holder and, when the load succeeds, places it
 * there. A null event or holder means nothing is loaded.
 */
#include "UI/Screens/MiniGame/MiniGamePersView.h"

#include "User/MiniGames/GlobalMiniGame.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void MiniGamePersView::Show(GlobalMiniGame* event, engine::RectTransform* pers)
{
    if (event == nullptr || pers == nullptr) {
        return;
    }
    event->GetPersAnim(pers, true).Done(
        [](const engine::Handle<AbstractAnimationController>& anim) {
            // The load ends later, so the handle is checked again.
            AbstractAnimationController* character = anim.Get();
            engine::RectTransform* rect = character != nullptr ? character->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
            if (rect == nullptr) {
                return;
            }
            // Pivot and both anchors share the bottom centre, so a zero position puts the
            // character's feet on the holder's lower edge, whatever its size.
            rect->SetPivot({0.5f, 0});
            rect->SetAnchorMin({0.5f, 0});
            rect->SetAnchorMax({0.5f, 0});
            rect->SetAnchoredPosition({0, 0});
        },
        [](const std::exception_ptr&) {});
}
