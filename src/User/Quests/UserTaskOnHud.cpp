/*
 * Guides the player to HUD buttons and to the build shop. AddTutorHand puts up a hand and a watch
 * for presses, and either a press elsewhere or the next hand closes it through CloseHand. Hands
 * and screens finish their work later, so the callbacks hold weak pointers or look things up again
 * when they run.
 */
#include "User/Quests/UserTaskOnHud.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Tutors/TutorHand.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Utils/ObservableUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void UserTaskOnHud::AddTutorHand(engine::RectTransform* rect)
{
    // Done before the rectangle is tested, so passing none still removes the hand shown.
    CloseHand();
    if (rect == nullptr) {
        return;
    }
    const std::weak_ptr<UserTaskBase> weak = weak_from_this();
    TutorHand::CreateHandUI(rect, 0).Then([weak](engine::Handle<TutorHand> hand) {
        if (const auto task = std::dynamic_pointer_cast<UserTaskOnHud>(weak.lock())) {
            task->tutorHand = hand;
        } else if (TutorHand* orphan = hand.Get()) {
            // The task went away while its hand was being made. Nobody else holds this hand, so it
            // is closed here or it would stay on the screen.
            orphan->Close();
        }
    });
    // The watch of the previous rectangle must end first, or a press judged against the old button
    // could close the new hand.
    _pressWatch.Dispose();
    _pressWatch = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(rect, engine::Camera::Main(), [weak] {
        if (const auto task = std::dynamic_pointer_cast<UserTaskOnHud>(weak.lock())) {
            task->CloseHand();
        }
    });
}

// Clears the handle too, so calling it again, or after the hand has gone by itself, does nothing.
void UserTaskOnHud::CloseHand()
{
    if (TutorHand* hand = tutorHand.Get()) {
        hand->Close();
    }
    tutorHand = {};
}

void UserTaskOnHud::OpenShopAt(std::shared_ptr<ShopItemEntity> entry, std::string_view closeTag)
{
    const MapBase* map = Game::Map();
    WindowsController* windows = Game::Windows();
    // The build shop builds on the player's own farm maps, never on an island or an estate.
    if (map == nullptr || !map->IsHome() || map->IsStory() || map->IsEstate() || entry == nullptr || windows == nullptr) {
        return;
    }
    // The callback shares ownership of the entry, keeping it alive while the screens close, and
    // fetches the controller again because the one found above may be gone by then.
    windows->CloseAllScreensPromise(closeTag, false).Done([entry] {
        if (WindowsController* open = Game::Windows()) {
            WindowsControllerExtension::OpenShopScreen(*open, entry.get());
        }
    });
}

// The button is named by a pointer to a HudContent member, so one function serves every button.
engine::RectTransform* UserTaskOnHud::ShownHudButton(engine::Handle<engine::GameObject> HudContent::*button)
{
    const HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    engine::GameObject* node = content != nullptr ? (content->*button).Get() : nullptr;
    // The button's own switch, not the HUD's: the quest screen that offers the help hides the whole HUD.
    return node != nullptr && node->ActiveSelf() ? node->GetComponent<engine::RectTransform>() : nullptr;
}
