#pragma once
// The bank row of one tab: advert packs that cannot be shown left out, a
// panel of its kind for every pack, each in its column; what lies past the
// first four columns (and every non-general pack) waits behind a show-more
// panel. Four containers stand side by side: big, offer and mini-game panels
// in rows of their own, small ones two to a column of a grid.

#include "UI/Screens/BankScreen.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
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
class BigBankPanels;
class MiniGameBankPanels;
class OfferBankPanels;
class SmallBankPanels;
class UserBankPackItem;

class BankPanels : public engine::Component {
public:
    using Pack = std::shared_ptr<UserBankPackItem>;
    using Packs = std::vector<Pack>;

    static constexpr int MAX_COLUMNS = 4;
    static constexpr float MAX_SCROLL_WIDTH = 1600.0f;
    static constexpr float SCROLL_TO_END_SECONDS = 0.25f;

    // A panel's column in the row, and whether it is a small one (two to a column).
    struct Tile {
        bool Small = false;
        int X = 0;
    };

    // The packs without the advert packs that cannot be shown.
    static Packs WithoutHiddenAdverts(const Packs& packs);
    // The row's width: each enabled big panel's width and spacing, each small
    // column's once, less one small spacing, within 0 to 1600.
    static float ScrollWidth(const std::vector<Tile>& tiles, const std::vector<float>& widths,
        const std::vector<bool>& enabled, float bigSpacing, float smallSpacing);

    void Init(BankScreen& window, const Packs& userBankPackItems);
    void DrawAllItems();
    void HideNonGeneralAndMore();
    void CalculateRectScrollWidth();
    void PlayOpenAnim();
    // After the grid's show-more animation: every hidden panel fades in, the
    // revealed packs lose their "new" marks and the row scrolls to its end.
    void OnShowMore();

    BankPanel* PanelAt(int index) const;

    engine::Handle<SmallBankPanels> smallBankPanels;
    engine::Handle<BigBankPanels> bigBankPanels;
    engine::Handle<OfferBankPanels> offerBankPanels;
    engine::Handle<MiniGameBankPanels> miniGamesBankPanels;
    engine::Handle<engine::ScrollRect> scrollRect;
    std::map<int, engine::Handle<BankPanel>> bankPanelByIndex;
    Packs userBankPackItems;
    float defaultPanelWidth = 0;
    engine::Handle<BankScreen> Window;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BankPanel* MakePanel(BankScreen& window, int index, const Pack& pack, int generalIndex);
    void SetScrollWidth(float width);
    void MakeRoomForShowMore(bool room);

    engine::Tween anim;
    engine::Disposable _showMore;
    float _scrollHomeX = 0;
};
