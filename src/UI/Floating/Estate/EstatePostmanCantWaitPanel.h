#pragma once
// The postman's failed series: what its reward would have been, how far the
// player got, and the button that starts the series again.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

class ButtonText;
class EstatePostmanOrderProgress;
class EstatePostmanRewardPresent;

namespace engine {
class Text;
} // namespace engine

class EstatePostmanCantWaitPanel : public UiPanelBase {
public:
    static constexpr engine::Vector3 CameraOffset{3.0f, 1.0f, 0.0f};

    // Set on the template.
    engine::Handle<engine::Text> _descTextField;
    engine::Handle<EstatePostmanRewardPresent> _estatePostmanRewardPresent;
    engine::Handle<EstatePostmanOrderProgress> _estatePostmanOrderProgress;
    engine::Handle<ButtonText> _okButton;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void MoveToObject() override;
    void OnOkButton();

protected:
    void OnDestroy() override;

private:
    engine::Disposable _okClick;
};
