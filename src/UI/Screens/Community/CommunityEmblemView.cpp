#include "UI/Screens/Community/CommunityEmblemView.h"

#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunitiesEmblem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <exception>
#include <optional>
#include <string>

namespace {

void CommunityEmblemLoad(engine::Image* image, const std::string& path)
{
    if (image != nullptr) {
        IconPlacer::LoadFromAssets(image, path).Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
}

} // namespace

CommunityEmblemView* CommunityEmblemView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* view = node->GetComponent<CommunityEmblemView>()) {
        return view;
    }
    auto& view = node->AddComponent<CommunityEmblemView>();
    view.back = WindowLayout::ImageAt(*node, "back");
    view.icon = WindowLayout::ImageAt(*node, "icon");
    return &view;
}

void CommunityEmblemView::Init(const CommunitiesEmblem* emblem)
{
    Emblem = emblem;
    UpdateBackImage();
    UpdateIconImage();
    UpdateBackColor();
    UpdateIconColor();
}

void CommunityEmblemView::UpdateBackImage()
{
    if (Emblem != nullptr) {
        CommunityEmblemLoad(back.Get(), Emblem->BackPath());
    }
}

void CommunityEmblemView::UpdateIconImage()
{
    if (Emblem == nullptr || !icon) {
        return;
    }
    // An icon without art shows a tile naming the icon, still tinted with its colour.
    const std::string path = Emblem->IconPath();
    const std::string name = path.substr(path.rfind('/') + 1);
    IconPlacer::LoadOrStandIn(icon.Get(), path, IconStandIn::SpriteOf(STAND_IN_KIND, name, name))
        .Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
}

void CommunityEmblemView::UpdateBackColor()
{
    if (Emblem != nullptr && back) {
        back->SetColor(Emblem->BackColorValue());
    }
}

void CommunityEmblemView::UpdateIconColor()
{
    if (Emblem != nullptr && icon) {
        icon->SetColor(Emblem->IconColorValue());
    }
}
