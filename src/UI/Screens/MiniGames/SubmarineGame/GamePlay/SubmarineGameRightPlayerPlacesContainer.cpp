/*
 * Builds a hidden card for each listed player who has a mark on the distance ruler, then shows one
 * of them at a time. Each step either removes one card whose mark has been shown or picks,
 * refreshes and places the current card. The order of the window's player list decides which card
 * comes next. _all holds the waiting cards and _curPlaceClip the one on display, both as handles,
 * so a destroyed card reads as null.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameRightPlayerPlacesContainer.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameDistanceMarkContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGamePlayerContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameRightPlayerPlace.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

void SubmarineGameRightPlayerPlacesContainer::DrawPlayers()
{
    SubmarineGameController* controller = _gameView != nullptr ? _gameView->Controller() : nullptr;
    SubmarineGameWindow* window = controller != nullptr ? controller->Win() : nullptr;
    SubmarineGameDistanceMarkContainer* marks = _gameView != nullptr ? _gameView->DistanceMarkContainer() : nullptr;
    // The marks are looked up below, which is why the view sets up the mark container before this
    // one.
    if (window == nullptr || marks == nullptr || !controller->RightPlayerTemplate) {
        return;
    }
    for (const auto& user : window->UserPlaces) {
        SubmarineGameBottomDistanceMarkPlayer* mark = marks->GetBottomPlayerDistanceMarkByPlayer(user);
        // A player without a ruler mark gets no card, since the mark is what later tells when the
        // card must go.
        if (mark == nullptr) {
            continue;
        }
        auto* card = controller->RightPlayerTemplate->Instantiate(&GetGameObject()).GetComponent<SubmarineGameRightPlayerPlace>();
        if (card == nullptr) {
            continue;
        }
        card->Init(user, mark);
        // Cards start hidden; the first step activates the current one.
        card->GetGameObject().SetActive(false);
        _all.emplace_back(card);
        if (!_curPlaceClip) {
            _curPlaceClip = card;
        }
    }
    UpdateXY();
}

void SubmarineGameRightPlayerPlacesContainer::OnEnterFrame()
{
    for (auto card = _all.begin(); card != _all.end(); ++card) {
        SubmarineGameRightPlayerPlace* live = card->Get();
        const SubmarineGameBottomDistanceMarkPlayer* mark = live != nullptr ? live->BottomDistanceMark.Get() : nullptr;
        if (live != nullptr && mark != nullptr && mark->WasShowed) {
            // Erasing invalidates the loop's iterators, so the method returns straight after. At
            // most one card goes per step, and the next step chooses a successor. The pointer in
            // live was taken before the erase and remains usable for Destroy.
            _all.erase(card);
            _curPlaceClip = nullptr;
            engine::Object::Destroy(&live->GetGameObject());
            return;
        }
    }
    for (const auto& card : _all) {
        SubmarineGameRightPlayerPlace* live = card.Get();
        if (live == nullptr) {
            continue;
        }
        // With no current card, the first live one in list order takes over.
        if (!_curPlaceClip) {
            _curPlaceClip = live;
        }
        // Set on every live card, which keeps all but the current one hidden.
        live->GetGameObject().SetActive(live == _curPlaceClip.Get());
    }
    if (SubmarineGameRightPlayerPlace* current = _curPlaceClip.Get()) {
        SubmarineGameController* controller = _gameView != nullptr ? _gameView->Controller() : nullptr;
        current->UpdateDistanceLeft(controller != nullptr ? controller->CurDistanceMeters() : 0);
        UpdateXY();
    }
}

void SubmarineGameRightPlayerPlacesContainer::UpdateXY()
{
    SubmarineGameRightPlayerPlace* current = _curPlaceClip.Get();
    if (current == nullptr || _gameView == nullptr) {
        return;
    }
    // The submarine's own height: the container's origin stays on the sea bed
    // while the figure inside it dives, and a card measured from it would sit
    // below the screen.
    const SubmarineGamePlayerContainer* container = _gameView->PlayerContainer();
    const engine::Component* submarine = _gameView->Player();
    // Without a figure the container's height serves instead, and without either the height counts
    // as 0.
    if (submarine == nullptr) {
        submarine = container;
    }
    const float playerY = submarine != nullptr ? _gameView->ScreenPoint(submarine->GetTransform().Position()).y : 0;
    // The card hangs 125 below the submarine but no higher than 500 under the top edge. On a
    // screen 1080 high the cap is 580: a submarine at 600 puts the card at 475, one at 900 would
    // give 775 and is held at 580.
    const float y = std::min(playerY - PLAYER_OFFSET_Y, _gameView->ScreenHeight() - MAX_HEIGHT_OFFSET_Y);
    engine::Vector3 at = _gameView->WorldPoint({_gameView->ScreenWidth() - OFFSET_X, y});
    // The conversion can bring in a depth of its own, so the card is put back on the zero plane.
    at.z = 0;
    current->GetTransform().SetPosition(at);
}
