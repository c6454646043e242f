#pragma once
// The bank row of one tab: advert packs that cannot be shown left out, a
// panel of its kind for every pack, each in its column; what lies past the
// first four columns (and every non-general pack) waits behind a show-more
// panel. Big panels stand in a row of their own, small ones two to a column
// of a grid.

#include "UI/Screens/BankScreen.h"

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine
class BankPanel;
class UserBankPackItem;

class BankPanels : public engine::Component {
public:
    using Pack = std::shared_ptr<UserBankPackItem>;
    using Packs = std::vector<Pack>;

    static constexpr int MAX_COLUMNS = 4;
    static constexpr float MAX_SCROLL_WIDTH = 1600.0f;
    static constexpr float BIG_SPACING = 20.0f;
    static constexpr float SMALL_SPACING = 10.0f;
    static constexpr engine::Vector2 SMALL_CELL{320.0f, 310.0f};
    static constexpr const char* BIG_PANEL_TEMPLATE = "Windows/BigBankPanel";
    static constexpr const char* BIG_FREE_PANEL_TEMPLATE = "Windows/BigFreeBankPanel";
    static constexpr const char* SMALL_PANEL_TEMPLATE = "Windows/SmallBankPanel";
    static constexpr const char* SMALL_AD_PANEL_TEMPLATE = "Windows/SmallBankPanelAd";
    static constexpr const char* SHOW_MORE_TEMPLATE = "Windows/SmallShowMoreBankPanel";

    // A pack's column in the row and among the general packs (-1 for another pack).
    struct Tile {
        bool Small = false;
        int X = 0;
        int GeneralX = -1;
    };

    // The packs without the advert packs that cannot be shown.
    static Packs WithoutHiddenAdverts(const Packs& packs);
    // The columns of the packs in order: a big panel takes its list index,
    // two consecutive small panels share a column.
    static std::vector<Tile> Columns(const Packs& packs);
    // The row's width: each enabled big panel's width and spacing, each small
    // column's once, less one small spacing, within 0 to 1600.
    static float ScrollWidth(const std::vector<Tile>& tiles, const std::vector<float>& widths,
        const std::vector<bool>& enabled, float bigSpacing, float smallSpacing);

    void Init(BankScreen& window, const Packs& userBankPackItems);
    void DrawAllItems();
    void HideNonGeneralAndMore();
    void CalculateRectScrollWidth();
    void PlayOpenAnim();
    void OnShowMore();

    BankPanel* PanelAt(int index) const;
    engine::GameObject* ShowMoreBankPanel() const { return showMoreBankPanel.Get(); }

    engine::Handle<engine::GameObject> bigBankPanels;
    engine::Handle<engine::GameObject> smallBankPanels;
    engine::Handle<engine::ScrollRect> scrollRect;
    std::map<int, engine::Handle<BankPanel>> bankPanelByIndex;
    Packs userBankPackItems;
    float defaultPanelWidth = 0;
    engine::Handle<BankScreen> Window;

protected:
    void Awake() override;

private:
    BankPanel* MakePanel(engine::GameObject* container, const char* path, const Pack& pack, int index, const Tile& tile);
    void CreateShowMorePanel();
    void SetScrollWidth(float width);

    engine::Handle<engine::GameObject> showMoreBankPanel;
    std::vector<Tile> _tiles;
};
