#pragma once
// The lobby's competitions tab: the room's players, one row each, with a title
// row above the first place of each prize, sliding from their previous places
// to the present ones; a cover explains the contest until threshold 1's free
// reward is taken. Each showing saves the player's result with the server.

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

class ButtonText;
class ForestMainWindow;
class IMiniGameCompetitions;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ForestMainWindowCompetitions : public engine::Component {
public:
    static constexpr float ITEM_CONTENT_HEIGHT = 95;
    static constexpr float ITEM_SPACING = 10;
    static constexpr float ROW = ITEM_CONTENT_HEIGHT + ITEM_SPACING;
    static constexpr float SLIDE_TIME = 1;
    static constexpr float RESORT_TIME = 2;

    struct Row {
        engine::Handle<engine::Component> Owner;
        IMiniGameCompetitions* Clip = nullptr;
    };

    void Init(ForestMainWindow& window);
    void OnTimer() {}
    void DrawScroll() { FillScroll(); }
    // Threshold 1's free reward is still to take.
    bool IsNeedCap() const;
    void Free();
    // The rows in the order they are laid out, top first.
    const std::vector<Row>& Items() const { return _items; }
    std::size_t TitleCount() const { return _topItems.size(); }

    // Set with the layout.
    engine::Handle<engine::GameObject> tableContainer;
    engine::Handle<engine::GameObject> scrollContainer;
    engine::Handle<engine::GameObject> itemsContainer;
    engine::Handle<ButtonText> worldTopButton;
    engine::Handle<engine::GameObject> capContainer;
    engine::Handle<engine::Text> capText;
    engine::Handle<ButtonText> capButton;
    engine::Handle<engine::Image> capPersImage;
    engine::Handle<engine::Image> capImage;
    std::optional<engine::Template> titleClipTemplate;
    std::optional<engine::Template> userClipTemplate;

protected:
    void OnEnable() override;
    void OnDestroy() override { Free(); }

private:
    void FillScroll();
    void UpdateItemsPositions(float time, bool old);
    void ScrollToMyUser(float time, bool old);
    void DrawButton();
    void DrawCap();
    void OnShow();

    ForestMainWindow* _window = nullptr;
    std::vector<Row> _items;
    std::vector<Row> _topItems;
    engine::Tween _scroll;
    engine::CompositeDisposable _listeners;
};
