#pragma once
// The series reward's present: a tap shows what it holds in a bubble that
// hides by itself; the map stays still while the bubble is up.

#include "Static/Items/ItemCount.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

class BasicButton;

class EstatePostmanRewardPresent : public engine::Component {
public:
    // Set on the template.
    engine::Handle<BasicButton> _presentButton;

    void Init(const std::vector<ItemCount>& rewardItems);
    static void SetUpHint(const std::vector<ItemCount>& rewardItems, BasicButton* button);
};
