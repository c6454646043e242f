/*
 * Fills in pieces that the party's mini-game windows share, an item counter and a paging arrow,
 * working only on the objects passed in and keeping no state between calls.
 */
#include "UI/Screens/Party/PartyMiniGameLayout.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountReactiveUserAmount.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <exception>
#include <string_view>

namespace {

constexpr std::string_view ARROW_KIND = "party_view_arrow";
constexpr std::string_view LEFT_SIGN = "\xE2\x97\x80";
constexpr std::string_view RIGHT_SIGN = "\xE2\x96\xB6";

} // namespace

void PartyMiniGameLayout::AttachCounter(engine::GameObject& root)
{
    auto& counter = root.AddComponent<ItemCountReactiveUserAmount>();
    counter.icon = WindowLayout::ImageAt(root, "icon");
    counter.count = WindowLayout::TextAt(root, "count");
}

void PartyMiniGameLayout::DrawArrow(ButtonTextIcon* button, const std::string& label, const std::string& picture, Way way)
{
    if (button == nullptr) {
        return;
    }
    button->SetText(label);
    if (engine::Image* icon = button->Icon()) {
        const engine::SpriteStandIn sign{IconStandIn::ColorOf(ARROW_KIND), std::string(way == Way::Left ? LEFT_SIGN : RIGHT_SIGN)};
        // A failed load ends in the empty handler, so a missing picture never reaches the caller
        // as an error.
        IconPlacer::LoadOrStandIn(icon, picture, sign.ToSprite({IconStandIn::SIZE, IconStandIn::SIZE}))
            .Catch([](const std::exception_ptr&) {});
    }
}
