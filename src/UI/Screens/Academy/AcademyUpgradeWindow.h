#pragma once
// The research window of one academy node: a page per research step with the
// bonuses that change, a final page for the fully researched node, and under
// them the step's cost in coins and academy tokens with the bank, the purchase
// of the missing tokens for diamonds and the research button.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class PageScroller;
class RectTransform;
class Text;
} // namespace engine
class AcademyTreeDataLevel;
class AcademyUpgradeSrollPage;
class BasicButton;
class ButtonText;
class ItemCountView;
class UserAcademyDataNode;

class AcademyUpgradeWindow : public AbstractWindow {
public:
    static constexpr float upgradeAnimTime = 1.0f;
    static constexpr float snapStartSpeed = 0.5f;
    static constexpr float snapEndSpeed = 10.0f;
    static constexpr float endSpeedDelay = 0.4f;

    // Over the open windows, the academy window staying below; null when refused.
    static AcademyUpgradeWindow* Of(std::shared_ptr<UserAcademyDataNode> node);
    // The level a node's first child needs of it; 0 without children.
    static int GetNodeReqLevel(const UserAcademyDataNode& node);

    std::string ClassName() const override { return "AcademyUpgradeWindow"; }
    void Init(std::shared_ptr<UserAcademyDataNode> node);
    // Resolved once the research and its animation are over, or at once (closing the window) when none is possible.
    engine::Promise<void> ResearchBtnClick();
    void BackBtnClick();
    void BuyTokens();
    void ScrollLeft();
    void ScrollRight();
    // The current page's rectangle; null without pages.
    engine::RectTransform* RightScrollElement() const;
    int CurrentPage() const;
    int PageCount() const;

    engine::Handle<BasicButton> backBtn;
    engine::Handle<BasicButton> bankBtn;
    engine::Handle<BasicButton> leftBtn;
    engine::Handle<BasicButton> rightBtn;
    engine::Handle<ButtonText> researchBtn;
    engine::Handle<ButtonText> buyTokenBtn;
    engine::Handle<engine::Text> header;
    engine::Handle<engine::Text> academyUpgradeTitle;
    engine::Handle<engine::Text> costText;
    engine::Handle<engine::Text> needLevelText;
    engine::Handle<engine::Text> progressBarText;
    engine::Handle<engine::Text> moneyText;
    engine::Handle<engine::Text> tokenText;
    engine::Handle<engine::GameObject> costPanel;
    engine::Handle<engine::GameObject> enothMoney;
    engine::Handle<engine::GameObject> enothtoken;
    engine::Handle<engine::RectTransform> progressBar;
    std::optional<engine::Template> scrollPagePf;
    std::optional<engine::Template> scrollPageMaxPf;
    engine::Handle<engine::GameObject> upgradePage;
    engine::Handle<engine::PageScroller> pages;
    engine::Handle<ItemCountView> moneyCount;
    engine::Handle<ItemCountView> tokenCount;
    engine::Handle<AcademyUpgradeSrollPage> maxLevelPage;
    std::vector<engine::Handle<engine::Image>> bonusImages;

    std::shared_ptr<UserAcademyDataNode> userNode;
    float progBarOriginSizeX = 0;
    float progBarMinSizeX = 0;
    // The last made window's bonus pictures, for the bonus rows.
    static inline std::vector<engine::Handle<engine::Image>> BonusImages;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void BindLayout();
    engine::Promise<void> UpdateProgressBar(bool withAnimation);
    void UdateScrollSnap();
    void UpdateBottomPanelVisibility();
    void UpdateBottomPanelValues();
    void HandleSrtollButtonsVisibility();
    void TurnPage(int step);
    const AcademyTreeDataLevel* StepLevel() const;
    int MissingTokens(const AcademyTreeDataLevel& level) const;

    bool _arrowsLocked = false;
    engine::Sequence _speedRoutine;
    engine::Tween _progressTween;
    engine::CompositeDisposable _subscriptions;
};
