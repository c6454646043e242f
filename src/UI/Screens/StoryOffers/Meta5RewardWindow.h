#pragma once
// The reward of a task of the fifth meta event, shown before the task ends on
// the server: its picture, name and text; a building it gives flies to the
// shop button. It closes like any window.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class UserStoryOfferMeta5Task;

class Meta5RewardWindow : public AbstractWindow {
public:
    // Opens over the other windows, none minimised; the window's close
    // promise, resolved at once when it cannot open.
    static engine::Promise<void> Of(const UserStoryOfferMeta5Task* task);

    void Init(const UserStoryOfferMeta5Task* task);
    // The task's reward picture; empty without a task.
    std::string IconPath() const;

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> rewardName;
    engine::Handle<engine::Text> desc;
    const UserStoryOfferMeta5Task* Task = nullptr;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::Disposable _confirm;
};
