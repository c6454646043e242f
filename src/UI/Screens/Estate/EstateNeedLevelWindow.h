#pragma once
// The window that tells what a locked or coming-soon room of the estate still
// needs: its title, description, name and large picture, with an OK button.
// The action it was opened with runs once, after it closes.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class EstateRoomSelectorItem;
class WindowsController;

class EstateNeedLevelWindow : public AbstractWindow {
public:
    static constexpr const char* OK_KEY = "est_lc_wnd_ok";

    // Over the current window, which is minimised. onHide runs when the window
    // closes, or at once when it cannot open, so a waiting story goes on.
    static EstateNeedLevelWindow* Of(const EstateRoomSelectorItem& item, std::function<void()> onHide);
    static EstateNeedLevelWindow* Of(
        WindowsController& windows, const EstateRoomSelectorItem& item, std::function<void()> onHide);

    std::string ClassName() const override { return "EstateNeedLevelWindow"; }

    void Init(const EstateRoomSelectorItem& item, std::function<void()> onHide);
    void Close() override;

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> locationNameText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Text> buttonText;
    engine::Handle<engine::Image> Image;
    std::function<void()> OnHide;

protected:
    void OnAwake() override;
};
