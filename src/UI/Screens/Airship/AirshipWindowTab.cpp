#include "UI/Screens/Airship/AirshipWindowTab.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Airship/AirshipContentBase.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void AirshipWindowTab::Init(int id, const std::string& text, std::function<void()> onClick, const std::string& imagePath)
{
    _id = id;
    if (engine::Text* caption = _text.Get()) {
        caption->SetText(text);
    }
    if (!imagePath.empty() && _image) {
        IconPlacer::LoadFromAssets(_image.Get(), imagePath, true, true).Done();
    }
    _click.Dispose();
    auto* button = GetGameObject().GetComponent<BasicButton>();
    if (button == nullptr) {
        return;
    }
    // The background's colour is the tab's state: a press tints only the rest,
    // over its own colours so the caption stays readable, and its release
    // cannot put back the colour the tab had before.
    button->ColorMultiply = true;
    button->AddToExcludeGraphic(_background.Get());
    button->RefreshGraphicSettings();
    if (onClick) {
        _click = button->onClick().Subscribe([onClick](const engine::Unit&) { onClick(); });
    }
}

void AirshipWindowTab::Active(bool active, bool instant)
{
    if (engine::Image* background = _background.Get()) {
        background->SetColor(active ? _activeColor : _inactiveColor);
    }
    AirshipContentBase* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    if (content->GetGameObject().ActiveSelf() != active || content->IsShown != active) {
        content->GetGameObject().SetActive(active);
        content->SetShow(active, instant ? 0.0f : FADE_TIME);
    }
}
