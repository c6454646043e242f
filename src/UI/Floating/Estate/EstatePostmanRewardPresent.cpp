/*
 * Attaches a bubble listing reward items to a present's button. Init uses the component's own
 * button, while the static SetUpHint lets another panel pass its items and button directly.
 */
#include "UI/Floating/Estate/EstatePostmanRewardPresent.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/Estate/EstatePostmanMapView.h"
#include "UI/Hints/EstatePostmanRewardBubbleHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClickWithDelayHide.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void EstatePostmanRewardPresent::Init(const std::vector<ItemCount>& rewardItems)
{
    SetUpHint(rewardItems, _presentButton.Get());
}

void EstatePostmanRewardPresent::SetUpHint(const std::vector<ItemCount>& rewardItems, BasicButton* button)
{
    if (button == nullptr) {
        return;
    }
    // Without the present's art its button says what it is, not the template's "?".
    if (engine::GameObject* label = button->GetGameObject().Find("text")) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->SetText(Utils::Localize("stand_in_gift"));
        }
    }
    // The items are copied into the first callback because it runs after this call, when the
    // caller's list may be gone. Its Lock is paired with the Unlock in the second callback.
    HintBuilder::SetupHintShower<HintDisplayClickWithDelayHide, EstatePostmanRewardBubbleHint>(
        "EstatePostmanRewardBubbleHint", button->GetGameObject(),
        [rewardItems](EstatePostmanRewardBubbleHint& hint) {
            EstatePostmanMapView::Lock();
            hint.SetData(rewardItems);
        },
        [] { EstatePostmanMapView::Unlock(); })
        .SetPosition(DisplayPosition::AnchoredTransform);
}
