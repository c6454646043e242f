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
#include <utility>

namespace {

// One sign for each of the emblem icons, in icon order, none a currency's or
// a score's mark; the font draws them all.
constexpr std::array<std::string_view, 12> EMBLEM_SIGNS{{"\xE2\x99\xA5", "\xE2\x99\xA6", "\xE2\x99\xA3",
    "\xE2\x99\xA0", "\xE2\x97\x8F", "\xE2\x96\xB2", "\xE2\x96\xA0", "\xE2\x9C\xBF", "\xE2\x98\x80",
    "\xE2\x98\x82", "\xE2\x9A\x91", "\xE2\x99\x9B"}};
// The backgrounds' signs are hollow or hatched shapes, so that no background
// passes for an icon in the editor's rows.
constexpr std::array<std::string_view, 21> BACK_SIGNS{{"\xE2\x96\xA1", "\xE2\x96\xA2", "\xE2\x96\xA3",
    "\xE2\x96\xA4", "\xE2\x96\xA5", "\xE2\x96\xA6", "\xE2\x96\xA7", "\xE2\x96\xA8", "\xE2\x96\xA9",
    "\xE2\x96\xB3", "\xE2\x96\xBD", "\xE2\x97\x87", "\xE2\x97\x88", "\xE2\x97\x8B", "\xE2\x97\x8E",
    "\xE2\x97\x90", "\xE2\x97\x91", "\xE2\x97\x92", "\xE2\x97\x93", "\xE2\x97\x94", "\xE2\x98\x86"}};

template <std::size_t N>
std::string EmblemSign(const std::array<std::string_view, N>& signs, int index)
{
    const int count = static_cast<int>(N);
    return std::string(signs[static_cast<std::size_t>((index % count + count) % count)]);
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

engine::Sprite CommunityEmblemView::StandIn(std::string_view prefix, int index)
{
    if (prefix == CommunitiesEmblem::BACK_PREFIX) {
        // Sized by the layout, as the background fills its box.
        return engine::SpriteStandIn{engine::Color::White(), EmblemSign(BACK_SIGNS, index)}.ToSprite();
    }
    // An icon without art shows a sign of its own: "I6" would read as a code.
    return engine::SpriteStandIn{engine::Color::White(), EmblemSign(EMBLEM_SIGNS, index)}.ToSprite(
        {IconStandIn::SIZE, IconStandIn::SIZE});
}

void CommunityEmblemView::UpdateBackImage()
{
    if (Emblem != nullptr) {
        Place(back.Get(), Emblem->BackPath(), StandIn(CommunitiesEmblem::BACK_PREFIX, Emblem->BackId),
            &CommunityEmblemView::UpdateBackColor);
    }
}

void CommunityEmblemView::UpdateIconImage()
{
    if (Emblem != nullptr) {
        Place(icon.Get(), Emblem->IconPath(), StandIn(CommunitiesEmblem::ICON_PREFIX, Emblem->IconId),
            &CommunityEmblemView::UpdateIconColor);
    }
}

void CommunityEmblemView::Place(engine::Image* image, const std::string& path, engine::Sprite standIn, void (CommunityEmblemView::*tint)())
{
    if (image == nullptr) {
        return;
    }
    // A placed picture comes untinted: its colour follows once it is there.
    engine::Handle<CommunityEmblemView> self(this);
    IconPlacer::LoadOrStandIn(image, path, std::move(standIn))
        .Done(
            [self, tint](const std::optional<engine::Sprite>&) {
                if (CommunityEmblemView* view = self.Get()) {
                    (view->*tint)();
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
