#pragma once
// A zoo attraction that cannot be built yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;

class ZooAttractionUnavailableWindow : public AbstractWindow {
public:
    // Over the top window, which is minimised; resolved when it closes.
    static engine::Promise<void> Of();

    engine::Handle<engine::Text> Title;
    engine::Handle<ButtonText> Btn;
    engine::Handle<engine::Image> Back;
    engine::Handle<engine::Text> Descr;

    void Init();

protected:
    void OnAwake() override;
};
