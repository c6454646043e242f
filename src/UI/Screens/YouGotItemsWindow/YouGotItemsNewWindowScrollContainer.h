#pragma once
// A horizontal row of reward tiles with its scroll arrows: up to a few tiles
// stand still without arrows; beyond them the row scrolls and an arrow shows
// on each side that has more. The tiles enter one by one, fading in as they
// slide down into place.

#include "Static/Items/ItemCount.h"
#include "Utils/Utils.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class Entity;

class YouGotItemsNewWindowScrollContainer : public engine::Component {
public:
    engine::Handle<BasicButton> scrollLeftBtn;
    engine::Handle<BasicButton> scrollRightBtn;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::RectTransform> content;
    float scrollVelocity = 1000;
    int scrollElementsCountToDisable = 5;

    // Every filling adds its entities; the list is never cleared.
    std::vector<std::shared_ptr<Entity>> Entities;
    std::vector<engine::Handle<engine::RectTransform>> Frames;

    // A widget on the named node below `root`, added when the data has none; null without the node.
    template <typename T>
    static T* Widget(engine::GameObject& root, const char* name);
    // A text-and-icon button of a template: its widget, with the "text" and "icon" below it.
    static ButtonTextIcon* TextIconButton(engine::GameObject& root, const char* name);
    // Plays `inAnim` once on the decoration, then runs `entrance` while the
    // owner is active, then loops `idleAnim`; without a decoration the entrance runs at once.
    static void PlayInThenIdle(engine::Component& owner, engine::GameObject* decoration,
        const std::string& inAnim, const std::string& idleAnim, std::function<void()> entrance);
    // Sets the picture transparent and tweens it to opaque.
    static engine::Tween FadeIn(engine::Image& image, float duration);

    // The catalogue entity the item stands for; null when its model id names none.
    static std::shared_ptr<Entity> TryGetEntity(const ItemCount& itemCount);

    // One hidden tile per entry that is not negative, badged when `isAd`.
    void FillContent(const std::vector<ItemCount>& itemCounts, const std::optional<engine::Template>& pf, bool isAd);
    void ClearContent();
    void LockScrollView();
    void ShowScrollBtns();
    void PreventScrollingOnStart();
    void ScrollLeft();
    void ScrollRight();
    // The page-turning click of the arrows.
    static void PlaySoundNavi();
    void HandleScrollButtonsVisibility(float position);
    // The tiles come in `appearTime` apart; from the tile at index `fastFrom`
    // on they follow without pause. Then the arrows show when needed and `done` runs.
    void FramesInAnimation(float animTime, float appearTime, std::optional<int> fastFrom, std::function<void()> done);
    int TileCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Scroll(float velocity);
    void ShowFrame(std::size_t index, float animTime);

    bool _isAd = false;
    std::vector<engine::Tween> frameInTweens;
    engine::Sequence _entrance;
    engine::Disposable _positionWatch;
};

template <typename T>
T* YouGotItemsNewWindowScrollContainer::Widget(engine::GameObject& root, const char* name)
{
    auto* node = Utils::GetChildComponentByName<engine::RectTransform>(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    T* widget = node->GetGameObject().template GetComponent<T>();
    return widget != nullptr ? widget : &node->GetGameObject().template AddComponent<T>();
}
