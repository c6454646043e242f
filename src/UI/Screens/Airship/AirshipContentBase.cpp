/*
 * Fades a content panel in or out, switching its object on before the fade-in and off only after
 * the fade-out.
 */
#include "UI/Screens/Airship/AirshipContentBase.h"

#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void AirshipContentBase::SetShow(bool show, float time)
{
    engine::GameObject& object = GetGameObject();
    // Both must match: during a fade-out the object is still active, yet a new show request has to
    // get through.
    if (object.ActiveSelf() == show && IsShown == show) {
        return;
    }
    IsShown = show;
    if (show) {
        object.SetActive(true);
    }
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // Stopped first, since an old fade-out could otherwise finish later and switch off a panel
    // shown again.
    ShowTween.Kill();
    ShowTween = Utils::DOFade(*rect, show ? 1.0f : 0.0f, time, show ? 0.0f : 1.0f);
    engine::Handle<AirshipContentBase> self(this);
    ShowTween.OnComplete([self, show] {
        if (AirshipContentBase* content = self.Get(); content != nullptr && !show) {
            content->GetGameObject().SetActive(false);
        }
    });
}
