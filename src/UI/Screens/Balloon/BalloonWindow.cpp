#include "UI/Screens/Balloon/BalloonWindow.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Map/Balloon/UserBalloonMerged.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <utility>

BalloonWindow* BalloonWindow::Of(UserBalloonMerged* merged, CloseAction onClose, ButtonAction onButton)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<BalloonWindow>(true, [&](BalloonWindow& window) {
        window.Init(merged, std::move(onClose), std::move(onButton));
    });
}

BalloonWindow* BalloonWindow::Of(CloseAction onClose)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<BalloonWindow>(
        true, [&](BalloonWindow& window) { window.InitAsDone(std::move(onClose)); });
}

void BalloonWindow::Init(UserBalloonMerged* merged, CloseAction onClose, ButtonAction onButton)
{
    _firstMergedBomb = merged;
    OnClose = std::move(onClose);
    OnButton = std::move(onButton);
}

void BalloonWindow::InitAsDone(CloseAction onClose) { Init(nullptr, std::move(onClose), nullptr); }

UserBalloonBomb* BalloonWindow::FreeBomb() const
{
    return _firstMergedBomb != nullptr ? _firstMergedBomb->FreeBomb() : nullptr;
}

UserBalloonBomb* BalloonWindow::PaymentBomb() const
{
    return _firstMergedBomb != nullptr ? _firstMergedBomb->PaymentBomb() : nullptr;
}

UserBalloonBomb* BalloonWindow::AdvertBomb() const
{
    return _firstMergedBomb != nullptr ? _firstMergedBomb->AdvertBomb() : nullptr;
}

void BalloonWindow::OnBuyClick()
{
    UserBalloonBomb* bomb = PaymentBomb();
    if (bomb == nullptr) {
        return;
    }
    if (!bomb->NeedItem.empty()) {
        if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(bomb->NeedItem.front().Count, true)) {
            return;
        }
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->RemoveItems(bomb->NeedItem, Areas::FARM);
        }
    }
    ButtonAction onButton = std::exchange(OnButton, nullptr);
    OnClose = nullptr;
    if (onButton) {
        onButton(*bomb, false);
    }
    Close();
}

void BalloonWindow::OnAdvertClick()
{
    UserBalloonBomb* bomb = AdvertBomb();
    if (bomb == nullptr) {
        return;
    }
    ButtonAction onButton = std::exchange(OnButton, nullptr);
    OnClose = nullptr;
    Close();
    if (onButton) {
        onButton(*bomb, true);
    }
}

void BalloonWindow::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    // The actions may open this window again: they run on copies, after the base has closed it.
    UserBalloonBomb* free = FreeBomb();
    ButtonAction onButton = std::exchange(OnButton, nullptr);
    CloseAction onClose = std::exchange(OnClose, nullptr);
    AbstractWindow::Close();
    if (free != nullptr && onButton) {
        onButton(*free, false);
    } else if (onClose) {
        onClose();
    }
}
