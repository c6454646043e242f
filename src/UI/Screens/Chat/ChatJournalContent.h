#pragma once
// The chat's race journal: a row per active race participant of the player's
// community, in the race's order; rows stay while the chat screen is open and
// are brought up to date on every showing.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class ChatJournalItemView;
class ChatUserGotoBubble;

class ChatJournalContent : public engine::Component {
public:

    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Text> startNameText;
    engine::Handle<engine::Text> txt_player;
    engine::Handle<ButtonText> btn_removed;
    engine::Handle<BasicButton> btn_info;
    std::optional<engine::Template> itemTemplate;

    std::vector<engine::Handle<ChatJournalItemView>> Items;
    bool Inited = false;

    void Init(ChatUserGotoBubble* gotoBubble);
    void Refresh();
    void Clear();
    void OnRemovedClick();
    void PlaySoundNavi();

protected:
    void OnDestroy() override { _removedClick.Dispose(); }

private:
    engine::Handle<ChatUserGotoBubble> _gotoBubble;
    engine::Disposable _removedClick;
};
