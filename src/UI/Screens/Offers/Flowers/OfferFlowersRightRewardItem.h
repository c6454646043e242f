#pragma once
// One reward slot of the flower window's day panel: the item's icon, its
// count as "x5" and a tap hint describing the item.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class HintDisplayBase;
struct ItemCount;

class OfferFlowersRightRewardItem : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Count;

    void SetItemCount(const ItemCount& itemCount);

protected:
    void Awake() override;

private:
    engine::Handle<HintDisplayBase> _hint;
};
