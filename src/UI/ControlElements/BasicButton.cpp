#include "UI/ControlElements/BasicButton.h"

#include "engine/ui/Button.h"

engine::Subject<engine::Unit>& BasicButton::onClick()
{
    engine::Button* button = Button();
    return button != nullptr ? button->OnClick() : _onClick;
}

engine::Button* BasicButton::Button() const
{
    return GetComponent<engine::Button>();
}

void BasicButton::OnPointerClick(engine::PointerEventData&)
{
    if (Button() == nullptr) {
        _onClick.OnNext(engine::Unit{});
    }
}
