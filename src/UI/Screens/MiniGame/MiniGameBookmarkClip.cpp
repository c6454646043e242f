#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Train/TrainLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <utility>

namespace {

// Every tab without art in one colour.
constexpr std::string_view MINI_GAME_BOOKMARK_KIND = "bookmark";

} // namespace

MiniGameBookmarkClip& MiniGameBookmarkClip::BindOn(engine::GameObject& node)
{
    auto& button = node.AddComponent<BasicButton>();
    auto& clip = node.AddComponent<MiniGameBookmarkClip>();
    clip.title = TrainLayout::Text(node, "title");
    clip.image = TrainLayout::Image(node, "image");
    clip.alarm = TrainLayout::Node(node, "alarm");
    clip.alarmText = TrainLayout::Node(node, "alarmText");
    clip.background = node.GetComponent<engine::Image>();
    // A press tints the tab over its own colours, so its title stays readable;
    // the background's tint is the tab's state, which a release must not undo.
    button.ColorMultiply = true;
    button.AddToExcludeGraphic(clip.background.Get());
    button.RefreshGraphicSettings();
    return clip;
}

void MiniGameBookmarkClip::Init(int id, const std::string& text, engine::GameObject* page,
    std::function<void()> onClick, const std::string& imagePath, const std::optional<engine::Sprite>& icon)
{
    _id = id;
    if (engine::Text* caption = title.Get()) {
        caption->SetText(text);
    }
    content = page;
    if (BasicButton* button = Button()) {
        _click.Dispose();
        _click = button->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) {
            if (onClick) {
                onClick();
            }
        });
    }
    SetAlarm(false);
    engine::Image* picture = image.Get();
    if (picture == nullptr) {
        return;
    }
    if (imagePath.empty()) {
        // A tab without a picture of its own is told apart by its caption's tile.
        SetSprite(icon ? *icon : IconStandIn::SpriteOf(MINI_GAME_BOOKMARK_KIND, text, {}));
        return;
    }
    // The load hides the picture until it has a sprite, so the tab's own icon
    // must come as its stand-in to be seen at all.
    IconPlacer::LoadOrStandIn(picture, imagePath, icon ? *icon : IconStandIn::SpriteOf(MINI_GAME_BOOKMARK_KIND, text, imagePath)).Done();
}

BasicButton* MiniGameBookmarkClip::Button()
{
    if (!_button) {
        _button = GetGameObject().GetComponent<BasicButton>();
    }
    return _button.Get();
}

void MiniGameBookmarkClip::Active(bool active, bool)
{
    BasicButton* button = Button();
    if (engine::Image* back = background.Get()) {
        back->SetColor(active || (button != nullptr && !button->ButtonEnabled()) ? activeColor : inactiveColor);
    }
    if (engine::GameObject* page = content.Get(); page != nullptr && page->ActiveSelf() != active) {
        page->SetActive(active);
    }
}

void MiniGameBookmarkClip::SetAlarm(bool needAlarm)
{
    engine::GameObject* mark = alarm.Get();
    if (mark == nullptr) {
        return;
    }
    mark->SetActive(needAlarm);
    if (needAlarm) {
        SetAlarmText(false, {});
    }
}

void MiniGameBookmarkClip::SetAlarmText(bool needAlarm, const std::string& text)
{
    engine::GameObject* mark = alarmText.Get();
    if (mark == nullptr) {
        return;
    }
    mark->SetActive(needAlarm);
    if (!needAlarm) {
        return;
    }
    SetAlarm(false);
    if (auto* label = mark->GetComponentInChildren<engine::Text>(true)) {
        label->SetText(text);
    }
}

void MiniGameBookmarkClip::SetSprite(const std::optional<engine::Sprite>& icon)
{
    if (engine::Image* picture = image.Get(); picture != nullptr && icon) {
        picture->SetSprite(icon);
    }
}

void MiniGameBookmarkClip::OnDestroy() { _click.Dispose(); }
