#pragma once
// One day of the weekly marathon's week track: its look by status (taken,
// takeable now, to come; the week-end day has its own background) and its
// rewards. A tap on a takeable day goes to the window.

#include "UI/Screens/Marathon2/Marathon2DayStatus.h"

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class Marathon2DayItemView;
class Marathon2Window;
class UserMarathon2Day;

class Marathon2DayView : public engine::Component {
public:
    static constexpr float PING_DURATION = 0.4f;
    static constexpr const char* BIG_ITEM_PATH = "Windows/Marathon2DayItem";
    static constexpr const char* SMALL_ITEM_PATH = "Windows/Marathon2DayItemSmall";

    // Finds its fields among the view's nodes, named after them; the item templates come from their files.
    void Bind();
    void Init(Marathon2Window& window, std::shared_ptr<UserMarathon2Day> dayData, std::function<void()> getAction);
    void SetStatus();
    void SetByStatus();
    void SetItems();
    void OnClick();
    void TurnOffShinwAnim();

    engine::CanvasGroup* DayCanvas() const { return _outerCanvas.Get(); }
    DayStatus Status() const { return _currentStatus; }
    const std::shared_ptr<UserMarathon2Day>& DayData() const { return _dayData; }
    const std::vector<engine::Handle<Marathon2DayItemView>>& Items() const { return _items; }

    engine::Handle<engine::RectTransform> _viewTransform;
    engine::Handle<engine::CanvasGroup> _outerCanvas;
    engine::Handle<engine::Image> _background;
    engine::Handle<engine::Image> _backgroundDone;
    engine::Handle<engine::Image> _backgroundCurrent;
    engine::Handle<engine::Image> _backgroundWeekEnd;
    engine::Handle<engine::Text> _textDay;
    engine::Color _textDayDoneMaterial{0.45f, 0.45f, 0.45f, 1};
    engine::Color _textDayCurrentMaterial{0.42f, 0.22f, 0.08f, 1};
    engine::Handle<engine::CanvasGroup> _innerCanvas;
    engine::Handle<engine::RectTransform> _itemsContainer;
    std::optional<engine::Template> _bigItem;
    std::optional<engine::Template> _smallItem;
    int _maxItemsInView = 1;
    int _smallItemsFromViews = 3;
    engine::Handle<engine::GameObject> _currentInformer;
    engine::Handle<engine::GameObject> _doneMark;
    engine::Handle<engine::GameObject> _shineAnim;
    engine::Handle<BasicButton> _button;

private:
    void SetBackground(const engine::Handle<engine::Image>& picture);
    void ShowShineLater();
    Marathon2DayItemView* MakeItemView(const engine::Template& pf);

    engine::Handle<Marathon2Window> _window;
    std::shared_ptr<UserMarathon2Day> _dayData;
    DayStatus _currentStatus = DayStatus::Future;
    std::vector<engine::Handle<Marathon2DayItemView>> _items;
    std::function<void()> _getAction;
};
