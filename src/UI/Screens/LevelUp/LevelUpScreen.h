#pragma once
// The window of a new farm level: a walking character comes in first, and a
// tap on it reveals the panel with the level's number, the objects the level
// newly allows (or allows more of) and the items of its drop, three to a page,
// and a row with its coins and experience. It only shows the reward: the
// server grants it. It cannot close until that tap.

#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class PageScroller;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class Entity;
class LevelUpGoatAnimation;
class WindowsController;

class LevelUpScreen : public AbstractWindow {
public:
    static constexpr int MAX_PAGE_SIZE = 3;
    static constexpr const char* PAGE_TEMPLATE = "Windows/LevelUpScreenPage";
    static constexpr const char* ELEMENT_TEMPLATE = "Windows/LevelUpScreenElement";
    static constexpr const char* FILLER_TEMPLATE = "Windows/LevelUpScreenFiller";
    static constexpr const char* REWARD_TEMPLATE = "Windows/LevelUpScreenReward";
    static constexpr const char* PHOTO_PATH = "img/back_cartoon";
    static constexpr float REWARD_SCALE_TIME = 0.66f;
    // Objects at least this wide both ways get the larger icon.
    static constexpr int BIG_ENTITY_SIZE = 3;
    static constexpr float BIG_ENTITY_ICON_SCALE = 1.3f;

    // Closes the quest list first; null without a window controller or when refused.
    static LevelUpScreen* Of(const std::shared_ptr<GameLevel>& level);
    static LevelUpScreen* Of(WindowsController& windows, const std::shared_ptr<GameLevel>& level);

    std::string ClassName() const override { return "LevelUpScreen"; }

    void Init(const std::shared_ptr<GameLevel>& level);
    // The pages of the added objects and items, and the reward row.
    void FillWindow(const std::vector<ItemCount>& items, const std::vector<GameLevel::AddedEntity>& added,
        const std::vector<ItemCount>& reward);
    // The panel scales in from nothing to its scale at the call.
    void RewardWindowIn();
    // Arrows only towards a page there is; a single page does not scroll.
    void HideShowButtons();

    // Negative puts `a` first: special buildings, then higher type priority, then higher id.
    static int EntityComp(const Entity* a, const Entity* b);
    static int GetEntityPriory(const std::string& type);
    // The first text label below the node, depth first; null when there is none.
    static engine::Text* FirstText(engine::GameObject& node);

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> gratsText;
    engine::Handle<engine::Text> gratsText2;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::GameObject> prevBtn;
    engine::Handle<engine::GameObject> nextBtn;
    engine::Handle<engine::GameObject> content;
    std::optional<engine::Template> pagePf;
    std::optional<engine::Template> elementPf;
    std::optional<engine::Template> filler;
    engine::Handle<engine::GameObject> rewards;
    std::optional<engine::Template> rewardPf;
    engine::Handle<engine::PageScroller> scrollSnap;
    engine::Handle<engine::Image> photo;
    engine::Handle<BasicButton> thankBtn;
    engine::Handle<engine::RectTransform> newLevelWindow;
    engine::Handle<LevelUpGoatAnimation> goat;
    std::shared_ptr<GameLevel> level;
    engine::Tween rewardScaleTween;

    ~LevelUpScreen() override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    // The page with a free slot, from `from` on; -1 when every page is full.
    int PageWithRoom(int from) const;
    void AddEntityElement(engine::GameObject& page, const GameLevel::AddedEntity& added);
    void AddItemElement(engine::GameObject& page, const ItemCount& item);
    void ClearPages();

    // Elements on each page, in page order.
    std::vector<int> _pageFill;
    engine::CompositeDisposable _subscriptions;
};
