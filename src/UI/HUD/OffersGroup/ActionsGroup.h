#pragma once
// The actions button of the right panel: stands for every grouped offer of
// that panel, shows the shortest time left among them, and opens the paging
// overlay of their windows.

#include "UI/HUD/OffersGroup/IconsGroupBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

class ActionsGroupScreen;
class BasicButton;

class ActionsGroup : public IconsGroupBase {
public:
    engine::Handle<engine::Text> timer;
    engine::Handle<BasicButton> button;
    engine::Handle<engine::Image> iconNormal, iconZh;
    // The overlay the button opens (an ActionsGroupScreen on its root).
    std::optional<engine::Template> screenTemplate;

    bool NeedShowAlarm() const override;
    // Opens the overlay at that icon, or at its first page without one; none
    // opens while the right panel holds no grouped offer.
    ActionsGroupScreen* OnClick(OfferIcon* icon);
    void OnTimer() override;
    void OnUpdate() override {}
    // The icons of the right panel whose data is grouped.
    static std::vector<OfferIcon*> GetOfferIcons();
    static std::vector<OfferIcon*> GetSortedOfferIcons();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Disposable _click;
};
