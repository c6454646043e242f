/*
 * Fills a list of rows with icons and descriptions of VIP properties. On prepares a row's views
 * once per node, ShowAll pairs rows with properties by index, and init writes a single property
 * into its row.
 */
#include "UI/Screens/Offers/VipPropertiesItem.h"

#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/VipProperty.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view VIP_PROPERTY_ICON_KIND = "vip";

} // namespace

VipPropertiesItem& VipPropertiesItem::On(engine::GameObject& node)
{
    if (auto* existing = node.GetComponent<VipPropertiesItem>()) {
        return *existing;
    }
    auto& row = node.AddComponent<VipPropertiesItem>();
    row.Icon = TrainLayout::Image(node, "Icon");
    row.Desc = TrainLayout::Text(node, "Desc");
    return row;
}

void VipPropertiesItem::ShowAll(
    const std::vector<engine::Handle<VipPropertiesItem>>& rows, const std::vector<std::shared_ptr<VipProperty>>& properties)
{
    for (std::size_t index = 0; index < rows.size(); ++index) {
        VipPropertiesItem* row = rows[index].Get();
        if (row == nullptr) {
            continue;
        }
        // With five rows and three properties, rows 0 to 2 are filled and rows 3 and 4 are hidden.
        // A null property hides its own row without shifting the others, and properties beyond the
        // last row are not shown.
        const bool shown = index < properties.size() && properties[index] != nullptr;
        // Visibility is set both ways, so a row hidden by an earlier call comes back when it has a
        // property again.
        row->GetGameObject().SetActive(shown);
        if (shown) {
            row->init(*properties[index]);
        }
    }
}

void VipPropertiesItem::init(const VipProperty& property)
{
    const std::string desc = property.Desc();
    WindowLayout::SetText(Desc, desc);
    if (Icon) {
        // A property without art still tells itself apart by its own words' letters.
        const std::string path = property.getIconNew();
        // The load's result is not awaited, and a failure is dropped here, so the description
        // stays whatever happens to the icon.
        IconPlacer::LoadOrStandIn(Icon.Get(), path, IconStandIn::SpriteOf(VIP_PROPERTY_ICON_KIND, desc, path))
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}
