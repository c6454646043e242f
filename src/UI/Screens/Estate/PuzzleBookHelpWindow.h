#pragma once
// How the puzzle book's pictures are collected, with a way to the estate's
// helicopter, which brings puzzle pieces. Opened over the book from its help
// button and from a tap on a picture.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

class ButtonText;
class WindowsController;

namespace engine {
class Image;
class Text;
} // namespace engine

class PuzzleBookHelpWindow : public AbstractWindow {
public:
    static constexpr const char* PERS_IMAGE_PATH = "img/estate2/book/pilot";
    static constexpr const char* HELP_IMAGE_PATH = "img/estate2/book/album_info_pic";
    static constexpr float HELICOPTER_FOCUS_SECONDS = 0.3f;

    // Over the other windows, which stay as they are; null when it cannot
    // open. The helicopter button closes `openedFrom` too.
    static PuzzleBookHelpWindow* Of(AbstractWindow* openedFrom);
    static PuzzleBookHelpWindow* Of(WindowsController& windows, AbstractWindow* openedFrom);

    void Init(AbstractWindow* openedFrom);

    std::string ClassName() const override { return "PuzzleBookHelpWindow"; }

    engine::Handle<engine::Image> _persImage;
    engine::Handle<engine::Text> _infoTextTextField;
    engine::Handle<engine::Image> _helpInfoImage;
    engine::Handle<ButtonText> _goToHelicopterButton;

protected:
    void OnAwake() override;

private:
    void GoToHelicopter();

    engine::Handle<AbstractWindow> _openedFrom;
};
