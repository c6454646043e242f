#pragma once
// The dynamite button on story islands: shows the bombs held (or a plus when
// there are none), hides its plus back while the bomb offer panel beside it
// is open, and on a tap sells bombs when none are left.

#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/DynamiteOfferPanel.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class ButtonDynamite : public BasicButton {
public:
    engine::Handle<engine::Image> plusBack, plusIcon;
    engine::Handle<engine::Text> plusCount;
    engine::Handle<DynamiteOfferPanel> offerPanel;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnCount(int count);
    void OnPanelState(DynamiteOfferPanel::State state);
    void OnClickDynamite();

    engine::Disposable _countSub;
    engine::Disposable _panelSub;
    engine::Disposable _clickSub;
};
