#pragma once
// One kind of push notification in the notification settings: its name and
// its switch, locked and greyed while the player is below its level, when a
// press on the row says which level unlocks it.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
class Toggle;
} // namespace engine

class UserNotification;

class SettingsNotifyElement : public engine::Component {
public:
    void Init(std::shared_ptr<UserNotification> notification);
    // Greyed while the kind needs a higher level.
    void SetTextColor(bool needHint);
    // Only a locked row gets the hint.
    void LoadHint(bool needHint);
    void SetDark(bool value);

    const std::shared_ptr<UserNotification>& Notification() const { return notification; }
    std::string Text() const;
    engine::Toggle* Toggle() const { return toggle.Get(); }

    engine::Handle<engine::Text> text;
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Image> image;
    std::shared_ptr<UserNotification> notification;
    bool wasChanged = false;
    engine::Color dark{0, 0, 0, 0.2f};
    engine::Color bright{0, 0, 0, 0};
    engine::Color textEnabled{0.4f, 0.2f, 0.035f, 1};
    engine::Color textDisabled{0.3f, 0.3f, 0.3f, 1};
};
