/*
 * Ties a window to the global mini-game notifications: Init subscribes, and each notification
 * leads to Close, the new-channel one through RedrawByNewChannel so that a subclass can redraw
 * instead.
 */
#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"

#include "User/MiniGames/GlobalMiniGames.h"

void MiniGameDefaultWindow::Init() { AddListeners(); }

void MiniGameDefaultWindow::AddListeners()
{
    // Dropping the old subscriptions first keeps a repeated Init from handling one notification
    // twice.
    _miniGameListeners.Clear();
    // Any event's end closes every subscribed window, whichever offer it carries.
    _miniGameListeners.Add(GlobalMiniGames::MiniGameTimeEnd.Subscribe([this](UserOfferMiniGame*) { Close(); }));
    _miniGameListeners.Add(GlobalMiniGames::MiniGamePlayTimeEnd.Subscribe([this](UserOfferMiniGame*) { Close(); }));
    _miniGameListeners.Add(
        GlobalMiniGames::MiniGameNewChannelEvent.Subscribe([this](UserOfferMiniGame*) { RedrawByNewChannel(); }));
}

void MiniGameDefaultWindow::RedrawByNewChannel() { Close(); }

void MiniGameDefaultWindow::OnDestroy()
{
    _miniGameListeners.Clear();
    AbstractWindow::OnDestroy();
}
