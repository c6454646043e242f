/*
 * Wires a help button to a request for the other player's train and opens the train screen once
 * the answer is in. A press goes through OnClick, which raises _windowOppened, to ShowTrainScreen,
 * which merges the answer into the shared user data. The flag stays up during the request and
 * until the screen closes, so presses in between are ignored.
 */
#include "UI/Screens/Chat/MessageComponentTrainHelp.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Train/TrainInfoFriendOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/Loader.h"
#include "UI/Screens/Train/TrainOrdersScreen.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/ServerDataUpdater.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/Wishes/UserWishes.h"

#include "engine/core/Unit.h"

#include <utility>

namespace {

// The loading indicator shows only when the answer takes longer than this.
constexpr float TrainHelpLoaderDelay = 0.5f;

} // namespace

void MessageComponentTrainHelp::Setup(const std::string& text, std::shared_ptr<UserData> user)
{
    _userData = std::move(user);
    ButtonText* help = button.Get();
    if (help == nullptr) {
        return;
    }
    // Setup may run again on the same button, so earlier listeners and the old subscription go
    // first; otherwise one press would call OnClick more than once.
    help->RemoveAllClickListeners();
    _click.Dispose();
    _click = help->onClick().Subscribe([this](engine::Unit) { OnClick(); });
    help->SetText(text);
}

void MessageComponentTrainHelp::OnClick()
{
    if (_windowOppened) {
        return;
    }
    _windowOppened = true;
    ShowTrainScreen();
}

void MessageComponentTrainHelp::ShowTrainScreen()
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr || _userData == nullptr) {
        // Nothing can be requested, so the flag is lowered again; left up, it would block later
        // presses.
        _windowOppened = false;
        return;
    }
    engine::Promise<void> loading;
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(loading, TrainHelpLoaderDelay);
    }
    // The component may be destroyed while the request runs, so the last callback checks a handle,
    // and the user data is kept alive by its own shared pointer.
    engine::Handle<MessageComponentTrainHelp> self(this);
    std::shared_ptr<UserData> user = _userData;
    // Called on the answer and again at the end of the chain, so that a failed request also ends
    // the loader; the pending check keeps the second call from resolving twice.
    const auto settleLoading = [loading] {
        engine::Promise<void> shown = loading;
        if (shown.IsPending()) {
            shown.Resolve();
        }
    };
    queries->RequestPromise(std::make_shared<TrainInfoFriendOperation>(user->Uid()), true)
        .Then([settleLoading, user](const std::shared_ptr<BaseApiResponse>& answer) -> engine::Promise<void> {
            settleLoading();
            // Clearing comes before the update, or it would wipe the orders that have just
            // arrived.
            ClearPreviousTrainData(answer.get());
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            if (user->TrainOrders == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            // Handing back the close promise keeps the chain open, so the flag is lowered after
            // the screen closes and not as soon as it opens.
            return TrainOrdersScreen::Of(*user->TrainOrders, true).Then(
                [](TrainOrdersScreen* screen) -> engine::Promise<void> {
                    return screen != nullptr ? screen->ClosePromise() : engine::Promise<void>::Resolved();
                });
        })
        .Finally([self, settleLoading] {
            settleLoading();
            if (self) {
                self->_windowOppened = false;
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void MessageComponentTrainHelp::ClearPreviousTrainData(const BaseApiResponse* answer)
{
    if (answer == nullptr || answer->Users == nullptr || Game::User == nullptr || Game::User->Communities == nullptr) {
        return;
    }
    const std::shared_ptr<UserCommunity> community = Game::User->Communities->Community();
    if (community == nullptr) {
        return;
    }
    // Groups and train wishes are emptied in place and the objects stay, so pointers to them
    // remain valid; a uid the community does not know is skipped.
    for (const auto& [uid, record] : *answer->Users) {
        const std::shared_ptr<UserData> known = community->GetUserData(uid);
        if (known == nullptr) {
            continue;
        }
        if (known->TrainOrders != nullptr) {
            known->TrainOrders->ClearGroups();
        }
        if (known->Wishes != nullptr) {
            known->Wishes->ClearTrainWishes();
        }
    }
}
