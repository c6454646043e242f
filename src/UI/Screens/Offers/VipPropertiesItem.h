#pragma once
// One row of the VIP properties: the property's icon and description.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class VipProperty;

class VipPropertiesItem : public engine::Component {
public:
    // The row on `node`: its "Icon" and "Desc"; made once.
    static VipPropertiesItem& On(engine::GameObject& node);
    // Row i shows property i; rows beyond the properties hide.
    static void ShowAll(
        const std::vector<engine::Handle<VipPropertiesItem>>& rows, const std::vector<std::shared_ptr<VipProperty>>& properties);

    void init(const VipProperty& property);

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Desc;
};
