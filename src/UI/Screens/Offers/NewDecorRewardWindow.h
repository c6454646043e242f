#pragma once
// Announces a won decoration that gives timed rewards once placed: its
// picture, a title and a text, and the fixed pictures of the kinds of reward
// such a decoration gives. OK runs the caller's action, then closes.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class Entity;
class WindowsController;

class NewDecorRewardWindow : public AbstractWindow {
public:
    using Action = std::function<void()>;

    static constexpr const char* PATH = "img/decor_reward/";
    static constexpr const char* ICON_1 = "icn_tools";
    static constexpr const char* ICON_2 = "icn_gems";
    static constexpr const char* ICON_3 = "icn_coins";
    static constexpr const char* ICON_4 = "icn_coins";
    static constexpr const char* ICON_5 = "icn_tickets";
    static constexpr int ITEMS_COUNT = 5;

    engine::Handle<ButtonText> BtnOk;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::RectTransform> EntityIcon;
    std::array<engine::Handle<engine::Image>, ITEMS_COUNT> Items;

    // Opens above the others, the top window minimised; null when refused.
    static NewDecorRewardWindow* Of(std::shared_ptr<Entity> entity, Action onBtnClick);
    static NewDecorRewardWindow* Of(WindowsController& windows, std::shared_ptr<Entity> entity, Action onBtnClick);

    void Init(std::shared_ptr<Entity> needEntity, Action onBtnClick);
    void Draw();
    void AddDecor();
    void AddItems();
    void DrawBtn();
    void OnBtnClick();

    const std::shared_ptr<Entity>& DecorEntity() const { return entity; }

protected:
    void OnAwake() override;

private:
    std::shared_ptr<Entity> entity;
    Action onBtnClickCallback;
};
