/*
 * Builds and refreshes the views for two kinds of wish and for item requests. Each Create method
 * looks up the sender, clones its template through InstantiateView, lets MessageViewFactory add
 * the role, avatar and hints, and then sets up the components special to its kind. UpdateView
 * later refreshes a view in place from the message it holds. Init must run before either, since it
 * loads the text handed to UpdateTime.
 */
#include "UI/Screens/Chat/RequestViewFactory.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/MessageComponentItem.h"
#include "UI/Screens/Chat/MessageComponentItemHint.h"
#include "UI/Screens/Chat/MessageComponentRequestController.h"
#include "UI/Screens/Chat/MessageComponentTrainHelp.h"
#include "UI/Screens/Chat/MessageComponentTreeHelp.h"
#include "UI/Screens/Chat/MessageViewFactory.h"
#include "User/Chat/CommunityItemRequest.h"
#include "User/Chat/CommunityWish.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

namespace {

// Does nothing when the view lacks the Help component or that component has no button, so callers
// can use it as a plain fallback.
template <class Help>
void HideHelpButton(ChatBaseMessageView& view)
{
    if (auto* help = view.GetComponent<Help>(); help != nullptr && help->button) {
        help->button->GetGameObject().SetActive(false);
    }
}

} // namespace

void RequestViewFactory::Init()
{
    _justTextLocalize = Utils::Localize("chat_just_one");
    // Request views show the bare elapsed time.
    _agoTextLocalize.clear();
}

// The part shared by the Create methods: clone, fill with the message, and set the time text at
// once, so that a new view need not wait for its first UpdateView. Callers must expect null, both
// for a missing template and for one without a ChatBaseMessageView.
ChatBaseMessageView* RequestViewFactory::InstantiateView(const std::shared_ptr<UserMessage>& message,
    const std::string& name, const std::optional<engine::Template>& source, engine::GameObject* parent) const
{
    if (!source) {
        GameLogger::error("[RequestViewFactory] no template for a request view");
        return nullptr;
    }
    engine::GameObject& made = source->Instantiate(parent);
    auto* view = made.GetComponent<ChatBaseMessageView>();
    if (view == nullptr) {
        // The clone already hangs under parent, so it has to be destroyed here or it would stay
        // there with no view to manage it.
        engine::Object::Destroy(&made);
        return nullptr;
    }
    view->Init(message, name);
    view->UpdateTime(GameTime::Now(), _justTextLocalize, _agoTextLocalize);
    return view;
}

ChatBaseMessageView* RequestViewFactory::CreateTreeRequestView(
    const std::shared_ptr<CommunityWish>& wish, engine::GameObject* parent, ChatUserGotoBubble* gotoBubble)
{
    const auto [sender, role, name, user] = MessageViewFactory::GetParticipantData(wish->SenderId());
    ChatBaseMessageView* view = InstantiateView(wish, name, treeRequestTemplate, parent);
    if (view == nullptr) {
        return nullptr;
    }
    MessageViewFactory::SetupOnlineRole(*view, role, sender);
    MessageViewFactory::SetupAvatar(*view, sender, baseAvatar);
    MessageViewFactory::SetupGotoHint(*view, user, gotoBubble);
    const auto senderUser = sender != nullptr ? sender->User() : nullptr;
    auto* help = view->GetComponent<MessageComponentTreeHelp>();
    // The button needs a known sender other than the current player. The player's own wish, or one
    // whose sender can't be resolved, has it hidden instead.
    if (senderUser != nullptr && !senderUser->IsCurrent() && help != nullptr) {
        help->Setup(Utils::Localize("to_help"), sender->Uid());
    } else {
        HideHelpButton<MessageComponentTreeHelp>(*view);
    }
    return view;
}

ChatBaseMessageView* RequestViewFactory::CreateTrainRequestView(
    const std::shared_ptr<CommunityWish>& wish, engine::GameObject* parent, ChatUserGotoBubble* gotoBubble)
{
    const auto [sender, role, name, user] = MessageViewFactory::GetParticipantData(wish->SenderId());
    ChatBaseMessageView* view = InstantiateView(wish, name, trainRequestTemplate, parent);
    if (view == nullptr) {
        return nullptr;
    }
    MessageViewFactory::SetupOnlineRole(*view, role, sender);
    MessageViewFactory::SetupAvatar(*view, sender, baseAvatar);
    MessageViewFactory::SetupGotoHint(*view, user, gotoBubble);
    auto* help = view->GetComponent<MessageComponentTrainHelp>();
    // Follows the same rule as the tree wish, but tests the user from GetParticipantData and hands
    // that user to Setup, where the tree wish passes the sender's Uid.
    if (user != nullptr && !user->IsCurrent() && help != nullptr) {
        help->Setup(Utils::Localize("to_help"), user);
    } else {
        HideHelpButton<MessageComponentTrainHelp>(*view);
    }
    return view;
}

ChatBaseMessageView* RequestViewFactory::CreateItemRequestView(
    const std::shared_ptr<CommunityItemRequest>& request, engine::GameObject* parent, ChatUserGotoBubble* gotoBubble)
{
    const auto [sender, role, name, user] = MessageViewFactory::GetParticipantData(request->SenderId());
    ChatBaseMessageView* view = InstantiateView(request, name, itemRequestTemplate, parent);
    if (view == nullptr) {
        return nullptr;
    }
    MessageViewFactory::SetupOnlineRole(*view, role, sender);
    MessageViewFactory::SetupAvatar(*view, sender, baseAvatar);
    // ItemCount may be unset. The item component is then left as the template has it, and the item
    // hint further down is given null.
    if (auto* item = view->GetComponent<MessageComponentItem>(); item != nullptr && request->ItemCount) {
        item->Setup(*request->ItemCount);
    }
    // The controller receives the shared request itself, and UpdateView later calls its Refresh
    // with no arguments.
    if (auto* controller = view->GetComponent<MessageComponentRequestController>()) {
        controller->Setup(request);
    }
    MessageViewFactory::SetupItemHint(*view, request->ItemCount ? request->ItemCount->GetItem() : nullptr);
    MessageViewFactory::SetupGotoHint(*view, user, gotoBubble);
    return view;
}

void RequestViewFactory::UpdateView(ChatBaseMessageView& view, std::int64_t now) const
{
    view.UpdateTime(now, _justTextLocalize, _agoTextLocalize);
    // The cast tells item requests from wishes: a wish yields null and skips the item and hint
    // refresh, but still gets its time, controller and sender status updated.
    const auto request = std::dynamic_pointer_cast<CommunityItemRequest>(view.Message);
    if (request != nullptr && request->ItemCount) {
        if (auto* item = view.GetComponent<MessageComponentItem>()) {
            item->Refresh(*request->ItemCount);
        }
        if (auto* hint = view.GetComponent<MessageComponentItemHint>()) {
            hint->Refresh(request->ItemCount->GetItem());
        }
    }
    // Refreshing the controller may destroy the view, so the handle is taken first and checked
    // afterwards. Past that call the plain reference must not be used without this check.
    engine::Handle<ChatBaseMessageView> alive(&view);
    UpdateRequestControllerComponent(view);
    if (alive) {
        MessageViewFactory::UpdateSenderOnline(view, now);
    }
}

// Needs no factory state, hence static. A view without a controller is left alone.
void RequestViewFactory::UpdateRequestControllerComponent(ChatBaseMessageView& view)
{
    if (auto* controller = view.GetComponent<MessageComponentRequestController>()) {
        controller->Refresh();
    }
}
