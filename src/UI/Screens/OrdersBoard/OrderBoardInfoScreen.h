#pragma once
// The order board's help: a page carousel beside the animated helper.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class RectTransform;
} // namespace engine
class CarouselControlls;
class WindowsController;

class OrderBoardInfoScreen : public AbstractWindow {
public:
    static constexpr const char* PERS_PATH = "map_anim/offer_bank_SkeletonData";

    // Over the open windows, which stay as they are; null when refused.
    static OrderBoardInfoScreen* Of();
    static OrderBoardInfoScreen* Of(WindowsController& windows);

    void Init();

    // Set on the template.
    engine::Handle<CarouselControlls> carousel;
    engine::Handle<engine::RectTransform> Pers;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    // The texts' keys start with it: "<key>_title" and, for each page of the carousel, "<key>_page<N>".
    virtual std::string InfoKey() const { return "orders_board_info"; }

private:
    void FillTexts();
};
