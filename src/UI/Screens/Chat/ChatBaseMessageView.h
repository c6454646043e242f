#pragma once
// The view of one chat, notification or request entry: sender name, text and
// elapsed time. The optional parts of a view are the message components on
// the same object.

#include "UI/Screens/Chat/ChatMessageViewType.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class UserMessage;

class ChatBaseMessageView : public engine::Component {
public:
    engine::Handle<engine::Text> userName;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::RectTransform> rectTransform;
    ChatMessageViewType viewType = ChatMessageViewType::None;
    engine::Handle<engine::RectTransform> toCommunityContainer;
    // Only system message templates have one.
    engine::Handle<ButtonText> toCommunityButton;

    std::shared_ptr<UserMessage> Message;

    engine::RectTransform* ToCommunityContainer() const { return toCommunityContainer.Get(); }
    engine::RectTransform& GetRectTransform();
    ChatMessageViewType GetViewType() const { return viewType; }
    float Height();

    void Init(std::shared_ptr<UserMessage> message, const std::string& senderName);
    // With a given text, leaving the to-community button alone.
    void Init(std::shared_ptr<UserMessage> message, const std::string& senderName, const std::string& shownText);
    void UpdateMessage(std::shared_ptr<UserMessage> message);
    void UpdateTime(std::int64_t now, const std::string& justText, const std::string& agoText);

    // Hours and minutes under three hours, days and hours from just over 25 to
    // just under 48 hours, else the largest unit alone; no seconds.
    static std::string GetElapsedTimeText(std::int64_t seconds);
    static std::string GetOfflineText(std::int64_t seconds);

protected:
    void OnDestroy() override;

private:
    static void OnToCommunityClick();

    std::int64_t _messageTime = 0;
    engine::Disposable _toCommunityClick;
};
