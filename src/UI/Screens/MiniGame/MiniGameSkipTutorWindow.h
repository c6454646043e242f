#pragma once
// Asks whether to skip a mini-game event's tutorial or play it again. Only its
// two buttons run a callback; any other close runs neither.

#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

class ButtonText;
class CurrentMiniGame;
class WindowsController;

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class MiniGameSkipTutorWindow : public MiniGameDefaultWindow {
public:
    // Opens over the others, closing and minimising none; null when refused.
    static MiniGameSkipTutorWindow* Of(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::function<void()> onTutorCallback,
        std::function<void()> onSkipCallback);
    static MiniGameSkipTutorWindow* Of(WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame,
        std::function<void()> onTutorCallback, std::function<void()> onSkipCallback);

    std::string ClassName() const override { return "MiniGameSkipTutorWindow"; }
    void Init(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::function<void()> onTutorCallback,
        std::function<void()> onSkipCallback);
    void OnSkipClick();
    void OnTutorClick();

    engine::Handle<engine::RectTransform> pers;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> title;
    engine::Handle<ButtonText> skipBtn;
    engine::Handle<ButtonText> continueBtn;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CurrentMiniGame> _currentMiniGame;
    std::function<void()> _onTutorCallback;
    std::function<void()> _onSkipCallback;
    engine::CompositeDisposable _clicks;
};
