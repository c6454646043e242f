/*
 * Asks the player to confirm sending the train and runs the caller's callback once send is pressed
 * and the windows have closed. Of has the windows controller open the screen and passes the orders
 * and callback to Init. OnAwake must have found the nodes and added the panel and reward table by
 * then, because Init skips whatever is not set. The character loads asynchronously, so its result
 * may arrive after the screen is gone.
 */
#include "UI/Screens/Train/TrainSendScreen.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/CharacterStandIn.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Train/ConfirmSendTrainPanel.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/Train/TrainSkinsRewardsView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Train/UserTrainOrders.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

TrainSendScreen* TrainSendScreen::Of(UserTrainOrders& orders, std::function<void()> onSendCallback)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, orders, std::move(onSendCallback)) : nullptr;
}

TrainSendScreen* TrainSendScreen::Of(
    WindowsController& windows, UserTrainOrders& orders, std::function<void()> onSendCallback)
{
    // Both captures are references to this call's parameters, so the initialiser has to run before
    // ScreenChange returns.
    return windows.ScreenChange<TrainSendScreen>(
        false, [&orders, &onSendCallback](TrainSendScreen& screen) { screen.Init(orders, std::move(onSendCallback)); });
}

void TrainSendScreen::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _title = TrainLayout::Text(root, "_title");
    if (engine::GameObject* node = TrainLayout::Node(root, "panel")) {
        panel = &node->AddComponent<ConfirmSendTrainPanel>();
        sendButton = panel->btnSend;
    }
    if (engine::GameObject* node = TrainLayout::Node(root, "_rewards")) {
        // Sending early forfeits the tiers not reached: they show grey, as at the station.
        _rewards = &node->AddComponent<TrainSkinsRewardsView>();
        // Set ahead of Init, which reads the flag while it draws the cells.
        _rewards->_needDisable = true;
    }
    Pers = Utils::GetChildComponentByName<engine::RectTransform>(root, "Pers");
    TrainLayout::WireClose(*this, _closeClick);
}

void TrainSendScreen::Init(UserTrainOrders& orders, std::function<void()> onSendCallback)
{
    if (_title) {
        _title->SetText(Utils::Localize("train_prize"));
    }
    if (panel) {
        panel->Init(orders.CompletedGroupsCount());
    }
    // A repeated Init drops the earlier subscription first; otherwise one press would run both the
    // old and the new callback.
    _clicks.Clear();
    if (sendButton) {
        _clicks.Add(sendButton->onClick().Subscribe([onSendCallback](engine::Unit) {
            WindowsController* windows = Game::Windows();
            if (windows == nullptr) {
                return;
            }
            // The callback waits until the windows are closed. The lambda holds its own copy and
            // no pointer to this screen, which is itself among those being closed.
            windows->CloseAllScreensPromise("TrainSendScreen sendButton").Done([onSendCallback] {
                if (onSendCallback) {
                    onSendCallback();
                }
            });
        }));
    }
    LoadPers();
    if (_rewards) {
        _rewards->Init(orders);
    }
}

void TrainSendScreen::OnDestroy()
{
    _clicks.Dispose();
    _closeClick.Dispose();
    AbstractWindow::OnDestroy();
}

void TrainSendScreen::LoadPers()
{
    AssetsManager* assets = AssetsManager::Instance();
    if (!Pers || assets == nullptr) {
        return;
    }
    // The load may finish after the screen is destroyed, so the continuation tests this handle
    // before it touches Pers.
    engine::Handle<TrainSendScreen> self(this);
    assets->CreateSpineGraphic(PERS_PATH, Pers.Get(), "idle")
        .Then([self](const engine::Handle<AbstractAnimationController>& pers) {
            if (self) {
                CharacterStandIn::PlaceIfMissing(pers, self->Pers.Get(), CharacterStandIn::BANK_KEEPER);
            }
            if (self && pers) {
                pers->GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
                pers->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void TrainSendScreen::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}
