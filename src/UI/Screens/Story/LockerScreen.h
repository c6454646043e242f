#pragma once
// A locked object on a story island: the head of its character, its name and
// texts, one row per item it asks for and a finish button that is open only
// once every item is held; the finish starts the unlocking on the map and
// closes the screen. Its parts slide and fade in one after another.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class EntityStory;
class LockerItemTask;
class MapObject;
class StoryObjectLockerComponent;

class LockerScreen : public AbstractWindow {
public:
    static constexpr float ICON_ANIMATION_TIME = 0.2f;
    static constexpr float TEXT_ANIMATION_START = 0.1f;
    static constexpr float TEXT_ANIMATION_TIME = 0.2f;
    static constexpr float TOP_PART_START = 0.15f;
    static constexpr float TOP_PART_TIME = 0.3f;
    static constexpr float ITEMS_ANIMATION_START = 0.3f;
    static constexpr float ITEMS_ANIMATION_PART = 0.5f;
    static constexpr float ITEMS_ANIMATION_ADD = 0.15f;
    static constexpr float BUTTON_ANIMATION_START = 0.15f;
    static constexpr float BUTTON_ANIMATION_PART = 0.5f;
    // The heroes' own heads are drawn larger in their pictures.
    static constexpr float HERO_HEAD_SCALE = 1.245f;
    static constexpr float HEAD_SCALE = 1.46f;

    static std::string GetHeadPath(const std::string& modelId);

    void Init(MapObject& mapObject);
    void SpawnHead(const EntityStory* entity);
    void SetData(const EntityStory* entity);
    void AnimationStart(int items);
    void LayoutRebuild();

    // The locker component of the object shown; null once it is gone.
    StoryObjectLockerComponent* StoryObjectLocker() const;
    // The area of the island that holds the object.
    int AreaId() const;
    const engine::Sequence& AnimSeq() const { return animSeq; }

    engine::Handle<engine::RectTransform> allLayout;
    engine::Handle<engine::Text> lockerName;
    engine::Handle<engine::Text> lockerDesc;
    engine::Handle<engine::Text> finishText;
    engine::Handle<engine::RectTransform> maskIcon;
    engine::Handle<engine::RectTransform> topPartStart;
    engine::Handle<engine::RectTransform> iconStart;
    engine::Handle<engine::RectTransform> bottomPartStart;
    engine::Handle<engine::CanvasGroup> topPartCanv;
    engine::Handle<engine::CanvasGroup> leftTopPartCanv;
    engine::Handle<engine::CanvasGroup> btnPart;
    std::vector<engine::Handle<LockerItemTask>> LockerItems;
    engine::Handle<ButtonText> btnFinish;
    // Replays the entry; shown only with the debug console on, for testers.
    engine::Handle<BasicButton> debugButton;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void InitDebugButton(int items);
    void WatchDone(const std::vector<ItemCount>& needItems, std::size_t shown);
    void UpdateFinish();
    void OnFinish();

    engine::Handle<MapObject> _mapObject;
    std::vector<ItemCount> _notShown;
    engine::Sequence animSeq;
    engine::CompositeDisposable _watches;
};
