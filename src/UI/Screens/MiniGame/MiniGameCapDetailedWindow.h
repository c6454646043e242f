#pragma once
// The detailed explanation of a mini-game room's competition, with the event's
// character; it stays open when the event's time ends.

#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class CurrentMiniGame;
class WindowsController;

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class MiniGameCapDetailedWindow : public MiniGameDefaultWindow {
public:
    // Opens over the others, closing and minimising none; null when refused.
    static MiniGameCapDetailedWindow* Of(std::shared_ptr<CurrentMiniGame> currentMiniGame);
    static MiniGameCapDetailedWindow* Of(WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame);

    std::string ClassName() const override { return "MiniGameCapDetailedWindow"; }
    void Init(std::shared_ptr<CurrentMiniGame> currentMiniGame);

    engine::Handle<engine::RectTransform> pers;
    engine::Handle<engine::Text> text;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CurrentMiniGame> _currentMiniGame;
    engine::CompositeDisposable _clicks;
};
