#pragma once
// Makes the views of the requests tab: the members' wish-tree and train
// wishes with a help button, and item requests with their progress. Request
// views show the bare elapsed time and are never pooled.

#include "engine/scene/Component.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}
class ChatBaseMessageView;
class ChatUserGotoBubble;
class CommunityItemRequest;
class CommunityWish;
class UserMessage;

class RequestViewFactory : public engine::Component {
public:
    std::optional<engine::Template> treeRequestTemplate;
    std::optional<engine::Template> trainRequestTemplate;
    std::optional<engine::Template> itemRequestTemplate;
    std::optional<engine::Sprite> baseAvatar;

    void Init();

    ChatBaseMessageView* CreateTreeRequestView(
        const std::shared_ptr<CommunityWish>& wish, engine::GameObject* parent, ChatUserGotoBubble* gotoBubble);
    ChatBaseMessageView* CreateTrainRequestView(
        const std::shared_ptr<CommunityWish>& wish, engine::GameObject* parent, ChatUserGotoBubble* gotoBubble);
    ChatBaseMessageView* CreateItemRequestView(
        const std::shared_ptr<CommunityItemRequest>& request, engine::GameObject* parent, ChatUserGotoBubble* gotoBubble);
    void UpdateView(ChatBaseMessageView& view, std::int64_t now) const;
    static void UpdateRequestControllerComponent(ChatBaseMessageView& view);

private:
    ChatBaseMessageView* InstantiateView(const std::shared_ptr<UserMessage>& message, const std::string& name,
        const std::optional<engine::Template>& source, engine::GameObject* parent) const;

    std::string _justTextLocalize;
    std::string _agoTextLocalize;
};
