#pragma once
// The circus event's help: a carousel of the template's pages beside the
// circus director.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class RectTransform;
} // namespace engine
class TutorCarousel;

class StoryOfferCircusHelpWindow : public AbstractWindow {
public:
    // Null when no window opens.
    static StoryOfferCircusHelpWindow* Of();

    void Init();
    std::string ClassName() const override { return "StoryOfferCircusHelpWindow"; }

    engine::Handle<TutorCarousel> carousel;
    engine::Handle<engine::RectTransform> Pers;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
};
