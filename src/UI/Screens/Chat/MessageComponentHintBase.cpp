/*
 * Passes a tap on the sender to the shared bubble, with the player and position this view holds.
 */
#include "UI/Screens/Chat/MessageComponentHintBase.h"

#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Chat/ChatUserGotoBubble.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <utility>

void MessageComponentHintBase::Init(ChatUserGotoBubble* bubble, std::shared_ptr<UserData> user)
{
    // Both handles are needed; without them the earlier player, bubble and click handler stay in
    // place.
    if (!hintButton || !hintPosition) {
        GameLogger::error(GetGameObject().Name() + " имеет не иницициализированные поля");
        return;
    }
    _gotoBubble = bubble;
    _userData = std::move(user);
    hintButton->RemoveAllClickListeners();
    _click.Dispose();
    _click = hintButton->onClick().Subscribe([this](engine::Unit) { OnClick(); });
}

void MessageComponentHintBase::OnClick()
{
    // The bubble is reached through a handle and checked at each tap; it judges a null player
    // itself.
    if (ChatUserGotoBubble* bubble = _gotoBubble.Get()) {
        bubble->Init(_userData, hintPosition.Get());
    }
}
