#pragma once
// The small bubble over a party guest: the task's icon with its stars, or the
// alarm while the task can be completed now, tinted for the main guest. It
// scales in once the icon has loaded and never when the task has no icon; a
// tap runs the click action (the guest's big bubble).

#include "UI/Floating/Party/GuestBubble.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
} // namespace engine
class BasicButton;
class GuestTask;
class IconTextView;
struct ItemCount;

class GuestBubbleSmall : public GuestBubble {
public:
    engine::Handle<BasicButton> button;
    engine::Handle<IconTextView> iconText;
    std::vector<engine::Handle<engine::Image>> colorableImages;
    engine::Color defaultColor{1, 1, 1, 1};
    engine::Color mainGuestColor{1, 0.8f, 0.3f, 1};
    engine::Handle<engine::GameObject> star;
    engine::Handle<engine::GameObject> alarm;
    std::shared_ptr<GuestTask> Task;
    bool IsMainGuest = false;
    engine::Promise<void> iconLoadPromise;

    // Adds the bubble to a copy of its template, its parts found by name.
    static void Attach(engine::GameObject& root);

    void Init(std::shared_ptr<GuestTask> task, std::function<void()> onClick, bool isMainGuest);
    // What a tap on the bubble does.
    void Click() const;
    void UpdateVisual();
    void CheckAlarm();
    engine::Promise<void> ContentLoadPromise() override { return iconLoadPromise; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnItemUpdate(const ItemCount& item);

    std::function<void()> _onClick;
    engine::Disposable _click;
    engine::Disposable _itemUpdates;
    bool _listening = false;
};
