/*
 * Asks a yes-or-no question and runs the action its opener stored for the answer. Init binds the
 * buttons, and both answers go through Answer, which closes the panel first and then calls the
 * action. An action that was not set just closes the panel.
 */
#include "UI/Floating/Estate/EstatePostmanCancelPanel.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/Estate/EstatePostmanMapView.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "Utils/Utils.h"

#include "engine/ui/Text.h"

engine::GameObject& EstatePostmanCancelPanel::Init(::MapObject* obj)
{
    // Drops the clicks of an earlier Init, so one tap does not answer twice; Clear leaves the
    // container usable, whereas OnDestroy disposes of it for good.
    _clicks.Clear();
    if (engine::Text* title = titleTextField.Get()) {
        title->SetText(Utils::Localize("estate_postman_cancel_title"));
    }
    if (ButtonText* button = yesBtn.Get()) {
        button->SetText(Utils::Localize("yes"));
        _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { ConfirmCancel(); }));
    }
    if (ButtonText* button = noBtn.Get()) {
        button->SetText(Utils::Localize("no"));
        _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { DenyCancel(); }));
    }
    return UiPanelBase::Init(obj);
}

EstatePostmanCancelPanel& EstatePostmanCancelPanel::SetOnConfirm(std::function<void()> action)
{
    confirmAction = std::move(action);
    return *this;
}

EstatePostmanCancelPanel& EstatePostmanCancelPanel::SetOnDeny(std::function<void()> action)
{
    denyAction = std::move(action);
    return *this;
}

void EstatePostmanCancelPanel::ConfirmCancel() { Answer(confirmAction); }

void EstatePostmanCancelPanel::DenyCancel() { Answer(denyAction); }

void EstatePostmanCancelPanel::Answer(const std::function<void()>& action)
{
    // The argument refers to a member of this panel, which may be destroyed by the close below;
    // the copy keeps the action alive until it has run.
    const std::function<void()> answer = action;
    VariablePanelLoader::CloseThroughHost(*this);
    // Calling an empty std::function would throw.
    if (answer) {
        answer();
    }
}

void EstatePostmanCancelPanel::MoveToObject() { EstatePostmanMapView::MoveTo(MapObject(), CameraOffset); }

void EstatePostmanCancelPanel::OnDestroy()
{
    _clicks.Dispose();
    UiPanelBase::OnDestroy();
}
