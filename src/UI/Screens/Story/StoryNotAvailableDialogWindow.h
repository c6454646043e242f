#pragma once
// The player's own character saying that a feature is unlocked from an
// island; opened over the story map that shows that island. A tap closes it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

class StoryNotAvailableDialogWindow : public AbstractWindow {
public:
    // On top of the others; resolved when it closes.
    static engine::Promise<void> Of();

    engine::Handle<engine::Text> tapToContinue;
    engine::Handle<engine::Text> titleAlterIsland;
    engine::Handle<engine::Image> persImage;

    void Init();
    void Draw();

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    std::string persIcon;
};
