#pragma once
// The flower event's help: a carousel of the template's pages ("pages"),
// turned by its arrows and by swipes.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

class TutorCarousel;
class WindowsController;

class OfferFlowersHelpWindow : public AbstractWindow {
public:
    static OfferFlowersHelpWindow* Of();
    static OfferFlowersHelpWindow* Of(WindowsController& windows);

    engine::Handle<TutorCarousel> carousel;

    void Init();

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
};
