#pragma once
// The postman's reward bubble on the estate: the resource's counter shows the
// first reward, copies of it beside it the others. A refill replaces the
// copies it made before.

#include "Static/Items/ItemCount.h"
#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/HintViews.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

class ItemCountView;

class EstatePostmanRewardBubbleHint : public HintGeneric<std::vector<ItemCount>> {
public:
    engine::Handle<ItemCountView> counter;
    // Builds the copies of the resource's counter.
    std::optional<engine::Template> counterCopy;

    void SetData(std::vector<ItemCount> data) override;
    const HintViews::Counters& Copies() const { return _copies; }

private:
    HintViews::Counters _copies;
};
