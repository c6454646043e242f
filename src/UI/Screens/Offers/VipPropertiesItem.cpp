#include "UI/Screens/Offers/VipPropertiesItem.h"

#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/VipProperty.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>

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
        const bool shown = index < properties.size() && properties[index] != nullptr;
        row->GetGameObject().SetActive(shown);
        if (shown) {
            row->init(*properties[index]);
        }
    }
}

void VipPropertiesItem::init(const VipProperty& property)
{
    WindowLayout::SetText(Desc, property.Desc());
    if (Icon) {
        IconPlacer::LoadFromAssets(Icon.Get(), property.getIconNew(), true).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}
