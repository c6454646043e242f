#include "UI/Floating/Estate/EstatePostmanRewardPresent.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/Estate/EstatePostmanMapView.h"
#include "UI/Hints/EstatePostmanRewardBubbleHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClickWithDelayHide.h"

#include "engine/scene/GameObject.h"

void EstatePostmanRewardPresent::Init(const std::vector<ItemCount>& rewardItems)
{
    SetUpHint(rewardItems, _presentButton.Get());
}

void EstatePostmanRewardPresent::SetUpHint(const std::vector<ItemCount>& rewardItems, BasicButton* button)
{
    if (button == nullptr) {
        return;
    }
    HintBuilder::SetupHintShower<HintDisplayClickWithDelayHide, EstatePostmanRewardBubbleHint>(
        "EstatePostmanRewardBubbleHint", button->GetGameObject(),
        [rewardItems](EstatePostmanRewardBubbleHint& hint) {
            EstatePostmanMapView::Lock();
            hint.SetData(rewardItems);
        },
        [] { EstatePostmanMapView::Unlock(); })
        .SetPosition(DisplayPosition::AnchoredTransform);
}
