#pragma once
// A paged carousel: one dot per page, next and previous buttons and swipe
// paging. Variants show the pages themselves in OnChangePage.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class GestureController;

namespace engine {
class Button;
class GameObject;
class Toggle;
} // namespace engine

class CarouselControlls : public engine::Component {
public:
    std::vector<engine::Handle<engine::Toggle>> toggles;
    engine::Handle<engine::Button> btnNext;
    engine::Handle<engine::Button> btnPrev;
    // The page count set on the resource.
    int maxValue = 0;
    engine::ReactiveProperty<int> Current{0};

    CarouselControlls();
    ~CarouselControlls() override;

    int MaxValue() const { return _maxValue; }
    void SetMax(int max);
    // Follows the current page, starts swipe paging and binds the arrows.
    void Init();
    void PageUp();
    void PageDown();
    // The arrows are the buttons "btnNext" and "btnPrev" below `node`, where it has them.
    void TakeArrows(engine::GameObject& node);

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnChangePage(int page);

private:
    void BindArrows();
    void ShowArrowsAt(int page);
    void MoveBy(int step);

    int _maxValue = 0;
    bool maxSet = false;
    bool _arrowsBound = false;
    std::unique_ptr<GestureController> _gestureController;
    engine::CompositeDisposable _subscriptions;
};
