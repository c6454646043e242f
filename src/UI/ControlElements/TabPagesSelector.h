#pragma once
// A row of page dots (toggles) with a next button that wraps around to the
// first page. Turning a dot on turns the others off and makes its page current.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

namespace engine {
class Toggle;
}

class BasicButton;

class TabPagesSelector : public engine::Component {
public:
    // Set on the template.
    engine::Handle<BasicButton> ButtonNext;
    std::vector<engine::Handle<engine::Toggle>> TabSelectors;
    engine::Handle<engine::GameObject> WholeBody;

    // Shows `pages` dots with `current` on. One page or none hides the
    // selector; more pages show it again.
    virtual void Init(int pages, int current);
    const engine::ReactiveProperty<int>& CurrentPage() const { return _currentPage; }
    // Watches the page shown, the current one first; pages change only through the dots and the next button.
    engine::Disposable WatchCurrentPage(std::function<void(int)> observer) { return _currentPage.Subscribe(std::move(observer)); }
    int Pages() const { return _pages; }

protected:
    void Awake() override { Bind(); }
    void Bind();
    // Makes toggle `index` report to the tab selection.
    void BindToggle(engine::Toggle& toggle, int index);
    // The next button turns on the following page's dot, or the first one.
    void BindNext();
    void Show(bool visible);

    engine::CompositeDisposable _subscriptions;
    bool initDone = false;

private:
    void SelectTab(int index, bool isOn);
    void Next();

    engine::ReactiveProperty<int> _currentPage{0};
    int _pages = 0;
};
