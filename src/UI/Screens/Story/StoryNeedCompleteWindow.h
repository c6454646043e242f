#pragma once
// Asks the player to finish a story before going on: a discard and a complete
// button, answered to the caller as true only for the complete button.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Text;
} // namespace engine
class ButtonText;
class UserStory;

class StoryNeedCompleteWindow : public AbstractWindow {
public:
    using Callback = std::function<void()>;

    // Over the top window, which is minimised; false at once when refused.
    static engine::Promise<bool> Of(UserStory& userStory);
    static engine::Promise<bool> OfCompleteCurrent(UserStory& userStory);

    engine::Handle<ButtonText> buttonRed;
    engine::Handle<ButtonText> buttonGreen;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descText;
    // Run once by a close that is not the complete button's.
    Callback OnClose;

    void Init(UserStory& story, const std::string& title, const std::string& desc, Callback onComplete,
        Callback onCancel);
    void Close() override;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    static engine::Promise<bool> Open(UserStory& userStory, const char* title, const char* desc);
};
