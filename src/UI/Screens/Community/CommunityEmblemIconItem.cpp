#include "UI/Screens/Community/CommunityEmblemIconItem.h"

#include "UI/IconPlacer.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunitiesEmblem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <exception>
#include <optional>

CommunityEmblemIconItem& CommunityEmblemIconItem::On(engine::GameObject& node)
{
    auto& item = node.AddComponent<CommunityEmblemIconItem>();
    item.img = WindowLayout::ImageAt(node, "img");
    return item;
}

void CommunityEmblemIconItem::Init(const std::string& prefix, int index)
{
    Index = index;
    if (img) {
        // One path function serves backgrounds and icons, told apart by the prefix. Both callbacks
        // are empty, so a failed load passes silently.
        IconPlacer::LoadOrStandIn(img.Get(), CommunitiesEmblem::GetBackPath(prefix, index), CommunityEmblemView::StandIn(prefix, index))
            .Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
}
