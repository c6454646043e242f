#pragma once
// The grid of small panels in the bank row, two to a column. When the row
// is compact it ends with the show-more panel, whose click slides the grid
// out and then lets the row reveal everything.

#include "engine/core/Reactive.h"
#include "engine/core/Sequence.h"
#include "engine/core/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class LayoutElement;
} // namespace engine
class BankScreen;
class SmallBankPanel;
class SmallShowMoreBankPanel;
class UserBankPackItem;

class SmallBankPanels : public engine::Component {
public:
    using Pack = std::shared_ptr<UserBankPackItem>;

    static constexpr const char* smallBankPanelPrefab = "Windows/SmallBankPanel";
    static constexpr const char* smallBankPanelAdPrefab = "Windows/SmallBankPanelAd";
    static constexpr float SHOW_MORE_SHIFT = 500.0f;
    static constexpr float SHOW_MORE_SECONDS = 0.5f;

    SmallBankPanel* CreateSmallBankPanel(BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex);
    SmallBankPanel* CreateSmallBankAdPanel(
        BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex);
    SmallShowMoreBankPanel* CreateShowMorePanel(BankScreen& window);
    SmallShowMoreBankPanel* ShowMoreBankPanel() const { return showMoreBankPanel.Get(); }
    // The show-more click: the grid slides right and fades out, its panels
    // are disabled, the show-more panel goes and OnShowMore is raised.
    void OnShowMoreButton();
    // The horizontal spacing of the grid's cells.
    float Spacing() const;

    std::vector<engine::Handle<SmallBankPanel>> smallBankPanels;
    engine::Handle<SmallShowMoreBankPanel> showMoreBankPanel;
    int generalBankPanelCount = 0;
    engine::Subject<engine::Unit> OnShowMore;

protected:
    void Awake() override;
    void OnDestroy() override { anim.Kill(); }

private:
    SmallBankPanel* Create(const char* path, BankScreen& window, int index, const Pack& pack, int generalIndex);
    void AfterShowMore();

    engine::Handle<engine::LayoutElement> layoutElement;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Sequence anim;
};
