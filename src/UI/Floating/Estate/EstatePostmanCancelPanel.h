#pragma once
// Asks whether to give up the postman's series; the opener sets what each
// answer does, and the panel closes after either.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>

class ButtonText;

namespace engine {
class Text;
} // namespace engine

class EstatePostmanCancelPanel : public UiPanelBase {
public:
    static constexpr engine::Vector3 CameraOffset{3.2f, 1.0f, 0.0f};

    // Set on the template.
    engine::Handle<engine::Text> titleTextField;
    engine::Handle<ButtonText> yesBtn;
    engine::Handle<ButtonText> noBtn;

    std::function<void()> confirmAction;
    std::function<void()> denyAction;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void MoveToObject() override;

    EstatePostmanCancelPanel& SetOnConfirm(std::function<void()> action);
    EstatePostmanCancelPanel& SetOnDeny(std::function<void()> action);
    void ConfirmCancel();
    void DenyCancel();

protected:
    void OnDestroy() override;

private:
    // Runs the answer after the panel has started closing, so that an answer
    // that opens the next panel is not closed with this one.
    void Answer(const std::function<void()>& action);

    engine::CompositeDisposable _clicks;
};
