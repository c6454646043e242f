#pragma once
// The picture window that announces the fifth meta event. Nothing opens it yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

namespace engine {
class Image;
} // namespace engine

class Meta5OpeningWindow : public AbstractWindow {
public:
    static constexpr const char* ICON_PATH = "img/meta5/newspaper_img";

    // Opens over the other windows, none minimised; null when refused.
    static Meta5OpeningWindow* Of();

    void Init();

    engine::Handle<engine::Image> icon;

protected:
    void OnAwake() override;
};
