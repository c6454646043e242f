#pragma once
// One row of the race journal: a race participant of the player's community
// with its tasks taken of the allowed number, its score and its removed tasks.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class ChatUserGotoBubble;
class RacingCommunity;
class UserData;
class UserView;

class ChatJournalItemView : public engine::Component {
public:
    engine::Handle<UserView> userView;
    engine::Handle<engine::Text> txt_tasks;
    engine::Handle<engine::Text> txt_score;
    engine::Handle<engine::Text> txt_deleted;
    engine::Handle<BasicButton> button;
    engine::Handle<engine::RectTransform> hintPosition;

    std::string UserId;
    std::shared_ptr<UserData> User;
    std::shared_ptr<RacingCommunity> Race;

    // The row on a row template's copy, its fields found by name.
    static ChatJournalItemView& Attach(engine::GameObject& root);

    void Init(const std::string& uid, ChatUserGotoBubble* gotoBubble);
    void Refresh();
    bool HasGoTo() const { return _goTo; }

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    engine::Disposable _click;
    bool _goTo = false;
};
