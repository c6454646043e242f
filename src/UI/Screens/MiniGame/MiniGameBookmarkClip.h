#pragma once
// One tab of a mini-game lobby or rating window: its caption and icon, the page
// it shows while active, a tint by state and two attention marks (plain, or
// with a short text) that never show together.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>

class BasicButton;

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace engine

class MiniGameBookmarkClip : public engine::Component {
public:
    // The tab's clip and button on a tab node, its fields from the children named after them.
    static MiniGameBookmarkClip& BindOn(engine::GameObject& node);
    void Init(int id, const std::string& text, engine::GameObject* content, std::function<void()> onClick,
        const std::string& imagePath, const std::optional<engine::Sprite>& icon);
    int Id() const { return _id; }
    // Found on the tab's own object at first use.
    BasicButton* Button();
    void Active(bool active, bool instant);
    void SetAlarm(bool needAlarm);
    void SetAlarmText(bool needAlarm, const std::string& text);
    void SetSprite(const std::optional<engine::Sprite>& icon);

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> alarm;
    engine::Handle<engine::GameObject> alarmText;
    engine::Handle<engine::Image> background;
    // Warm rather than white, so the icon's and the title's own colours still show on the chosen tab.
    engine::Color activeColor{1.0f, 0.86f, 0.5f, 1};
    engine::Color inactiveColor{0.6f, 0.6f, 0.6f, 1};

protected:
    void OnDestroy() override;

private:
    int _id = 0;
    engine::Handle<BasicButton> _button;
    engine::Disposable _click;
};
