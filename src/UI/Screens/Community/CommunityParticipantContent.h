#pragma once
// One member row of the community info view: the player card and the role;
// a tap opens the member bubble of the window.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class CommunityParticipant;
class UserView;

class CommunityParticipantContent : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Windows/CommunityParticipantContent";

    engine::Handle<UserView> userView;
    engine::Handle<engine::Text> role;
    // None on a row that only shows the member.
    engine::Handle<BasicButton> button;
    std::shared_ptr<CommunityParticipant> Participant;

    // The row on the node: "userView", "role" and, when `withButton`, the node's own button.
    static CommunityParticipantContent* On(engine::GameObject* node, bool withButton);
    // A player card on the node with its avatar, level and name.
    static UserView* PlayerCard(engine::GameObject* node);

    void SetData(std::shared_ptr<CommunityParticipant> data);
    void ShowBubble();

protected:
    void OnDestroy() override;

private:
    engine::Disposable _click;
};
