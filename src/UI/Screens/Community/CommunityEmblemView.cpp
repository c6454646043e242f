#include "UI/Screens/Community/CommunityEmblemView.h"

#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunitiesEmblem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

// One sign for each of the emblem icons, in icon order, none a currency's or
// a score's mark; the font draws them all.
constexpr std::array<std::string_view, 12> EMBLEM_SIGNS{{"\xE2\x99\xA5", "\xE2\x99\xA6", "\xE2\x99\xA3",
    "\xE2\x99\xA0", "\xE2\x97\x8F", "\xE2\x96\xB2", "\xE2\x96\xA0", "\xE2\x9C\xBF", "\xE2\x98\x80",
    "\xE2\x98\x82", "\xE2\x9A\x91", "\xE2\x99\x9B"}};

std::string EmblemSign(int iconId)
{
    const std::size_t count = EMBLEM_SIGNS.size();
    return std::string(EMBLEM_SIGNS[static_cast<std::size_t>((iconId % static_cast<int>(count) + static_cast<int>(count))) % count]);
}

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
    // An icon without art shows a sign of its own, still tinted with its
    // colour: an emblem is a picture, and "I6" would read as a code.
    // Placing a stand-in clears the tint, so the colour goes on again once the
    // picture is there, whichever came.
    const std::string path = Emblem->IconPath();
    engine::Handle<CommunityEmblemView> self(this);
    IconPlacer::LoadOrStandIn(icon.Get(), path, engine::SpriteStandIn{engine::Color::White(), EmblemSign(Emblem->IconId)}.ToSprite({IconStandIn::SIZE, IconStandIn::SIZE}))
        .Done(
            [self](const std::optional<engine::Sprite>&) {
                if (CommunityEmblemView* view = self.Get()) {
                    view->UpdateIconColor();
                }
            },
            [](const std::exception_ptr&) {});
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
