#pragma once
// The view holder of a guest's equipment upgrade offer.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
} // namespace engine
class ButtonTextIcon;

class PartyGuestEquipUpgradeFrame : public engine::Component {
public:
    ButtonTextIcon* BuyBtn() const { return buyBtn.Get(); }
    // The offered item's picture, aspect kept.
    void SetIcon(const std::string& path);

    engine::Handle<ButtonTextIcon> buyBtn;
    engine::Handle<engine::Image> mood;
    engine::Handle<engine::Image> itemIcon;
};
