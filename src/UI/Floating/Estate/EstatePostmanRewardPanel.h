#pragma once
// The postman's completed series: its reward's present, the full progress,
// and the button that takes the reward through its window.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

class ButtonText;
class EstatePostmanOrderProgress;
class EstatePostmanRewardPresent;
class UserEstate2PostmanOrder;

namespace engine {
class Text;
} // namespace engine

class EstatePostmanRewardPanel : public UiPanelBase {
public:
    static constexpr engine::Vector3 CameraOffset{3.0f, 1.0f, 0.0f};

    // Set on the template.
    engine::Handle<engine::Text> _descTextField;
    engine::Handle<EstatePostmanRewardPresent> _estatePostmanRewardPresent;
    engine::Handle<EstatePostmanOrderProgress> _estatePostmanOrderProgress;
    engine::Handle<ButtonText> _takeRewardButton;

    static UserEstate2PostmanOrder* PostmanData();
    // The record's advert point; 0 without a record.
    static int AdvertId();

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void MoveToObject() override;
    void OnTakeRewardButton();

protected:
    void OnDestroy() override;

private:
    engine::Disposable _takeClick;
};
