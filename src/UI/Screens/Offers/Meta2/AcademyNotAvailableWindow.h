#pragma once
// The notice that the academy is not open yet: the zookeeper and the locked
// academy's picture. It closes like any window.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

class AcademyNotAvailableWindow : public AbstractWindow {
public:
    static constexpr const char* PERS_ICON = "img/meta2/zookeeper_neutral_icon";
    static constexpr const char* PANEL_ICON = "img/meta2/academy_lock_img";

    // Opens over the other windows, the top one minimised.
    static void Of();

    void Init();

    engine::Handle<engine::Image> persIcon;
    engine::Handle<engine::Image> panelImage;
    engine::Handle<engine::Image> itemTemplate;
    engine::GameObject* itemsViewport = nullptr;

protected:
    void OnAwake() override;
};
