#pragma once
// The workshop event's help: the master beside a carousel of two pages made
// at run time. The workshop window itself shows the same pages through the
// general carousel help window.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
} // namespace engine
class TutorCarouselAuto;

class StoryOfferWorkshopHelpWindow : public AbstractWindow {
public:
    // Null when no window opens.
    static StoryOfferWorkshopHelpWindow* Of();

    void Init();
    std::string ClassName() const override { return "StoryOfferWorkshopHelpWindow"; }

    engine::Handle<TutorCarouselAuto> carousel;
    engine::Handle<engine::Image> person;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
};
