#pragma once
// The submarine lobby's competitions tab: the room's players by place with the
// prize titles just above the first place that wins them, sliding from their
// previous places each time the tab shows, under a cap until the free part of
// the first pass threshold has ended; a button opens the world rating.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

class BasicButton;
class ButtonText;
class IMiniGameCompetitions;
class SubmarineMainWindow;
class SubmarineTopTitleClip;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

class SubmarineMainWindowCompetitions : public engine::Component {
public:
    static constexpr float ITEM_CONTENT_HEIGHT = 85;
    static constexpr float ITEM_SPACING = 10;
    static constexpr float ROW_STEP = ITEM_CONTENT_HEIGHT + ITEM_SPACING;
    static constexpr const char* USER_CLIP_TEMPLATE_PATH = "Windows/SubmarineTopUserClip";
    static constexpr const char* TITLE_CLIP_TEMPLATE_PATH = "Windows/SubmarineTopTitleClip";

    void Init(SubmarineMainWindow& window);
    void DrawScroll();
    // Whether the free part of the room's first pass threshold is still running.
    bool IsNeedCap() const;
    const std::vector<IMiniGameCompetitions*>& Items() const { return _items; }

    engine::Handle<engine::GameObject> tableContainer;
    engine::Handle<engine::ScrollRect> scrollContainer;
    engine::Handle<engine::RectTransform> itemsContainer;
    engine::Handle<ButtonText> worldTopButton;
    engine::Handle<engine::GameObject> capContainer;
    engine::Handle<engine::Image> capImage;
    engine::Handle<engine::Image> capPersImage;
    engine::Handle<engine::Text> capText;
    engine::Handle<ButtonText> capButton;
    std::optional<engine::Template> titleClipTemplate;
    std::optional<engine::Template> userClipTemplate;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Each showing of the tab after set-up.
    void OnShow();
    void DrawCap();
    void UpdateItemsPositions(float time, bool old);
    void ScrollToCurrentUser();
    void ClearItems();

    SubmarineMainWindow* _window = nullptr;
    std::vector<IMiniGameCompetitions*> _items;
    std::vector<engine::Handle<SubmarineTopTitleClip>> _topItems;
    std::vector<engine::Handle<engine::GameObject>> _rows;
    engine::CompositeDisposable _subscriptions;
};
