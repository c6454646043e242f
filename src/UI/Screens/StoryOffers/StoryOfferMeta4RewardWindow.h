#pragma once
// What a task of the fourth meta event brought: its title, picture and
// description. However it closes, it hands the task id to its callback, which
// opens the shop on the reward.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;

class StoryOfferMeta4RewardWindow : public AbstractWindow {
public:
    // Null when no window opens.
    static StoryOfferMeta4RewardWindow* OfItem(int taskId, const std::string& buttonTextKey, std::function<void(int)> closeCallback);

    void Init(int taskId, const std::string& buttonTextKey, std::function<void(int)> callback);
    void Close() override;
    std::string ClassName() const override { return "StoryOfferMeta4RewardWindow"; }

    ButtonText* OkButton() const { return okbButton; }
    BasicButton* CloseButton() const { return closeButton; }
    const engine::Handle<engine::Text>& Title() const { return title; }
    // The picture asked for.
    std::string ImagePath;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    BasicButton* closeButton = nullptr;
    ButtonText* okbButton = nullptr;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Image> image;
    std::function<void(int)> _closeCallback;
    std::int32_t _taskId = 0;
    engine::CompositeDisposable _clicks;
};
