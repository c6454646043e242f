#pragma once
// A HUD panel of offer icons: holds them in sort order in a paged scrolling
// list, hands icons marked hide-from-panel to its group once two or more of
// them share it, shows scroll buttons when the icons overflow, and fades in
// and out. The offers controller decides which icons it gets.

#include "UI/HUD/Offers/OffersPanelType.h"

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

class BasicButton;
class IconsGroupBase;
class IOfferIconTimerData;
class OfferIcon;
class ScrollRectController;

class OffersPanel : public engine::Component {
public:
    static constexpr float OffsetY = 60.0f;
    static constexpr float FADE_DURATION = 0.5f;

    static constexpr std::array<OffersPanelType, 5> FARM_PANELS{OffersPanelType::Left, OffersPanelType::Right,
        OffersPanelType::TopRight, OffersPanelType::Energy, OffersPanelType::EnergyDiscount};
    static constexpr std::array<OffersPanelType, 3> ZOO_PANELS{
        OffersPanelType::TopRight, OffersPanelType::Energy, OffersPanelType::EnergyDiscount};
    static constexpr std::array<OffersPanelType, 5> STORY_PANELS{OffersPanelType::StoryLeft,
        OffersPanelType::StoryRight, OffersPanelType::StoryTopRight, OffersPanelType::Energy,
        OffersPanelType::EnergyDiscount};
    static constexpr std::array<OffersPanelType, 2> ESTATE_PANELS{OffersPanelType::StoryLeft, OffersPanelType::StoryRight};
    static constexpr std::array<OffersPanelType, 1> PARTY_PANELS{OffersPanelType::StoryRight};

    // Set in the layout.
    OffersPanelType PanelType = OffersPanelType::NotShow;
    engine::Handle<engine::GameObject> ScrollContent;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<BasicButton> BtnUp, BtnDown;
    engine::Handle<IconsGroupBase> offersGroup;

    // The live icons in sort order, as a copy that stays valid while icons leave.
    std::vector<OfferIcon*> All() const;
    // Visits the icons in sort order, from a copy, so that icons may leave the
    // panel meanwhile: a gone icon's handle is empty.
    void ForEachIcon(const std::function<void(const engine::Handle<OfferIcon>&)>& visit);
    bool ButtonsShowed() const { return _buttonsShowed; }
    // The paged list's controller; none on a panel without one.
    ScrollRectController* Scroller() const { return _scrollRectController.Get(); }
    bool VisibleLock() const { return _visibleLock; }
    float CurHeight() const;

    void Add(OfferIcon& offerIcon);
    void UpdateIconsParent();
    void CheckButtons();
    // Takes the icon (or only its data, when this panel waits for it) out and destroys it.
    void OnOfferFinish(OfferIcon& offerIcon);
    // The group counts as one place.
    int GetIconsCount() const;
    OfferIcon* GetIconByData(const IOfferIconTimerData* data) const;
    void Hide(bool needVisibleLock);
    void Show(bool needVisibleUnlock);
    bool AlreadyAddToLoad(const IOfferIconTimerData* iconTimerData) const;
    void AddToLoad(std::shared_ptr<IOfferIconTimerData> iconTimerData);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SortAll();
    // False while the player's arrows flag keeps the left panel's buttons away.
    bool CheckLeftButtons();
    void Fade(float alpha, bool deactivateAfter);

    engine::Tween _tween;
    engine::Handle<ScrollRectController> _scrollRectController;
    engine::Handle<engine::RectTransform> _curRectTransform;
    bool _visibleLock = false;
    bool _buttonsShowed = false;
    bool _buttonsDeleted = false;
    std::vector<engine::Handle<OfferIcon>> _all;
    std::vector<std::shared_ptr<IOfferIconTimerData>> _toLoadList;
};
