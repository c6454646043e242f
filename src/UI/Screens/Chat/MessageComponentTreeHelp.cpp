/*
 * Sends the help request for the stored uid on a press and removes its own game object without
 * waiting for the answer, so a failed request brings nothing back.
 */
#include "UI/Screens/Chat/MessageComponentTreeHelp.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Friends/FriendHelpTreeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "UI/ControlElements/ButtonText.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <utility>

namespace {

// The wish tree stands on the home farm.
constexpr std::int32_t TreeHelpArea = 1;

} // namespace

void MessageComponentTreeHelp::Setup(const std::string& text, std::string uid)
{
    _uid = std::move(uid);
    ButtonText* help = button.Get();
    if (help == nullptr) {
        return;
    }
    // Setup can be repeated on one button; dropping the earlier listeners keeps it at one request
    // a press.
    help->RemoveAllClickListeners();
    _click.Dispose();
    _click = help->onClick().Subscribe([this](engine::Unit) { OnClick(); });
    help->SetText(text);
}

void MessageComponentTreeHelp::OnClick()
{
    if (QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr) {
        queries->MultiRequest(std::make_shared<FriendHelpTreeOperation>(0, _uid, TreeHelpArea))
            .Catch([](const std::exception_ptr&) {});
    }
    // The subscription goes before the object does, so a further press cannot send the request
    // again.
    _click.Dispose();
    engine::Object::Destroy(&GetGameObject());
}
