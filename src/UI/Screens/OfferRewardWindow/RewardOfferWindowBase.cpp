/*
 * Provides the shared parts of the reward windows: node lookup, artwork, the take button and the
 * final hand-over. OnAwake sets the handles and the other methods skip their work when the one
 * they need is empty. Loading the character and showing the reward finish later, so their
 * callbacks hold handles rather than the window itself.
 */
#include "UI/Screens/OfferRewardWindow/RewardOfferWindowBase.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

void RewardOfferWindowBase::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = Utils::GetChildComponentByName<engine::Text>(root, "title");
    desc = Utils::GetChildComponentByName<engine::Text>(root, "desc");
    back = Utils::GetChildComponentByName<engine::Image>(root, "back");
    Pers = Utils::GetChildComponentByName<engine::RectTransform>(root, "Pers");
    if (auto* node = Utils::GetChildComponentByName<engine::RectTransform>(root, "takeBtn")) {
        // The template node carries no ButtonText of its own that is used here; the component is
        // added in code and given its label node before SetTakeButton writes the text.
        auto& button = node->GetGameObject().AddComponent<ButtonText>();
        button.text = Utils::GetChildComponentByName<engine::Text>(node->GetGameObject(), "text");
        takeBtn = &button;
    }
}

void RewardOfferWindowBase::LoadBack()
{
    if (back) {
        IconPlacer::LoadFromAssets(back.Get(), BACK_PATH).Done();
    }
}

void RewardOfferWindowBase::SetTakeButton(std::function<void()> onTake)
{
    if (takeBtn) {
        takeBtn->SetText(Game::Localize("take_it"));
        takeBtn->onClick().Subscribe([onTake = std::move(onTake)](engine::Unit) { onTake(); });
    }
}

void RewardOfferWindowBase::AddPers()
{
    AssetsManager* assets = AssetsManager::Instance();
    if (!Pers || assets == nullptr) {
        return;
    }
    // The holder's named tile stands in for the character until its animation takes the place.
    assets->CreateSpineGraphic(PERS_PATH, Pers.Get(), "idle")
        .Then([holder = Pers](const engine::Handle<AbstractAnimationController>& pers) {
            if (pers) {
                pers->GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
                pers->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
                if (auto* tile = holder ? holder->GetGameObject().GetComponent<engine::Image>() : nullptr) {
                    tile->SetEnabled(false);
                }
            }
        })
        .Catch([](std::exception_ptr) {})
        .Done();
}

void RewardOfferWindowBase::ShowRewardThenClose(engine::Handle<RewardOfferWindowBase> self,
    const engine::Handle<WindowsController>& opener, const std::vector<ItemCount>& items)
{
    // The controller that opened the window is preferred, and the game's is used when that one is
    // gone. If neither exists, the resolved promise below lets the window close without showing
    // the items.
    WindowsController* windows = opener ? opener.Get() : Game::Windows();
    engine::Promise<void> shown = windows != nullptr
        ? YouGotItemsWindow::Of(*windows, items, YouGotItemsWindow::TYPE_REWARD, nullptr, nullptr, nullptr,
              std::nullopt, true, true)
        : engine::Promise<void>::Resolved();
    shown.Done([self] {
        if (self) {
            // Calls the base close directly, because a derived Close may start the claim again, as
            // OfferRewardWindow's does.
            self->AbstractWindow::Close();
        }
    });
}
