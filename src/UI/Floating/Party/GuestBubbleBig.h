#pragma once
// The big bubble over a party guest: the task's icon and stars, a button that
// hands the goods over ("give", locked while short) or changes the clothes,
// and for goods a search button that leads to where they are made. Either
// button closes the bubble after its action, as a press outside it does;
// closing runs the close action once.

#include "UI/Floating/Party/GuestBubble.h"

#include "engine/core/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
} // namespace engine
class BasicButton;
class GuestTask;
class IconTextView;
class ItemCountView;

class GuestBubbleBig : public GuestBubble {
public:
    static constexpr int SORTING_ORDER = 201;

    engine::Handle<ItemCountView> reward;
    engine::Handle<IconTextView> price;
    engine::Handle<engine::Image> icon;
    engine::Handle<BasicButton> search;
    engine::Handle<BasicButton> button;
    engine::Handle<engine::GameObject> glow;
    std::function<void()> OnClose;

    // Adds the bubble to a copy of its template, its parts found by name.
    static void Attach(engine::GameObject& root);

    void Init(std::shared_ptr<GuestTask> subTask, std::function<void()> onApply, std::function<void()> onSearch,
        std::function<void()> onClose);
    // The button's and the search button's actions, each then closing the bubble.
    void Apply();
    void Search();
    void Close() override;
    engine::Promise<void> ContentLoadPromise() override { return engine::Promise<void>::Resolved(); }

    const std::shared_ptr<GuestTask>& Task() const { return _task; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GuestTask> _task;
    std::function<void()> _onApply;
    std::function<void()> _onSearch;
    engine::CompositeDisposable _clicks;
    engine::Disposable _outside;
};
