/*
 * Turns a list of bank packs into a row of panels and keeps the row's width, place and motion in
 * step with what is shown. Init filters the packs, has their panels made, hides the surplus,
 * measures the row and starts the opening animation, in that order, since each step reads what the
 * one before left. The pack list and the panel map are tied by position: a pack's place in the
 * filtered list is its panel's key. OnShowMore later reveals the hidden panels and turns scrolling
 * on.
 */
#include "UI/Screens/Bank/BankPanels.h"

#include "Game.h"
#include "GameLogger.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/Screens/Bank/BankPanel.h"
#include "UI/Screens/Bank/BankPanelsRow.h"
#include "UI/Screens/Bank/BigAdBankPanel.h"
#include "UI/Screens/Bank/BigBankPanel.h"
#include "UI/Screens/Bank/BigBankPanels.h"
#include "UI/Screens/Bank/BigFreeBankPanel.h"
#include "UI/Screens/Bank/InviteFriendsBankPanel.h"
#include "UI/Screens/Bank/MiniGameBankPanel.h"
#include "UI/Screens/Bank/MiniGameBankPanels.h"
#include "UI/Screens/Bank/OfferBankPanel.h"
#include "UI/Screens/Bank/OfferBankPanels.h"
#include "UI/Screens/Bank/SmallBankPanel.h"
#include "UI/Screens/Bank/SmallBankPanels.h"
#include "UI/Screens/Bank/SmallShowMoreBankPanel.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Ad/UserAdPoint.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <iterator>

namespace {

// With advert maximums in use, a missing point or a Max of 0 hides the pack; how many watches are
// left is not looked at here. Otherwise the advertising controller decides, and without one the
// pack is hidden.
bool BankAdvertShown(const UserBankPackItem& pack)
{
    if (BankPanel::AdUseMax()) {
        const auto point = BankPanel::AdPoint(pack.AdvertId);
        return point != nullptr && point->Max != 0;
    }
    const AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsBankPackAdvAvailable(pack.AdvertId);
}

// A missing node gives an empty handle, not an error. The handles are tested before use, and
// MakePanel logs a pack that has no container to go to.
template <class Container>
engine::Handle<Container> AddContainer(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node != nullptr ? engine::Handle<Container>(&node->AddComponent<Container>()) : engine::Handle<Container>();
}

} // namespace

BankPanels::Packs BankPanels::WithoutHiddenAdverts(const Packs& packs)
{
    Packs shown;
    // Null packs go too, which lets the later loops use a pack without a check. The order is kept,
    // and the positions in this filtered list become the panel indices.
    std::copy_if(packs.begin(), packs.end(), std::back_inserter(shown),
        [](const Pack& pack) { return pack != nullptr && (!pack->IsAd() || BankAdvertShown(*pack)); });
    return shown;
}

// Example with a big spacing of 20 and a small one of 10: a big tile 400 wide adds 420, the first
// small tile of the next column, 320 wide, adds 330, the second in that column adds nothing, and
// the result is 420 + 330 - 10 = 740. The three vectors are read by the same index, so they must
// be equally long.
float BankPanels::ScrollWidth(const std::vector<Tile>& tiles, const std::vector<float>& widths,
    const std::vector<bool>& enabled, float bigSpacing, float smallSpacing)
{
    float widthSum = 0;
    // Columns count from 0, so -1 matches none and a small tile that comes first is counted.
    int lastTile = -1;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        // A hidden tile leaves lastTile alone, so when the first small panel of a column is hidden
        // the second still brings in the column's width.
        if (!enabled[index]) {
            continue;
        }
        const Tile& tile = tiles[index];
        if (!tile.Small) {
            widthSum += widths[index] + bigSpacing;
        } else if (tile.X != lastTile) {
            widthSum += widths[index] + smallSpacing;
        }
        lastTile = tile.X;
    }
    // With nothing enabled and a small spacing of 10 the sum is 0 - 10, which the clamp lifts to
    // 0.
    return std::clamp(widthSum - smallSpacing, 0.0f, MAX_SCROLL_WIDTH);
}

void BankPanels::Awake()
{
    engine::GameObject& root = GetGameObject();
    BankPanelsRow::MakeRow(root);
    bigBankPanels = AddContainer<BigBankPanels>(root, "bigBankPanels");
    offerBankPanels = AddContainer<OfferBankPanels>(root, "offerBankPanels");
    miniGamesBankPanels = AddContainer<MiniGameBankPanels>(root, "miniGamesBankPanels");
    smallBankPanels = AddContainer<SmallBankPanels>(root, "smallBankPanels");
}

// The scroll tween and the show-more subscription would otherwise run on after the row is gone.
void BankPanels::OnDestroy()
{
    anim.Kill();
    _showMore.Dispose();
}

void BankPanels::Init(BankScreen& window, const Packs& packs)
{
    Window = &window;
    scrollRect = window._scrollRect;
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        // The resting place is read before the shift for the show-more panel, because
        // MakeRoomForShowMore works out each position from it instead of adding one shift to
        // another.
        _scrollHomeX = engine::RectTransform::Ensure(scroll->GetGameObject()).AnchoredPosition().x;
    }
    userBankPackItems = WithoutHiddenAdverts(packs);
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        // Sideways scrolling stays off until OnShowMore turns it on.
        scroll->SetHorizontal(false);
    }
    DrawAllItems();
    // One panel in column 4 or beyond is enough to fold the row. The call goes over all panels
    // itself, so the loop ends there. A row that fits keeps its non-general packs in view.
    for (std::size_t index = 0; index < userBankPackItems.size(); ++index) {
        const BankPanel* panel = PanelAt(static_cast<int>(index));
        if (panel != nullptr && panel->TileXPosition() >= MAX_COLUMNS) {
            HideNonGeneralAndMore();
            break;
        }
    }
    // Has to follow the hiding, because hidden panels do not count towards the width.
    CalculateRectScrollWidth();
    PlayOpenAnim();
}

// generalIndex is the number of general packs before the current one: for general, non-general,
// general the calls get 0, 1 and 1. It moves on even when no panel could be made; such a pack gets
// no new entry in the map.
void BankPanels::DrawAllItems()
{
    BankScreen* window = Window.Get();
    if (window == nullptr) {
        return;
    }
    int generalIndex = 0;
    for (std::size_t index = 0; index < userBankPackItems.size(); ++index) {
        const Pack& pack = userBankPackItems[index];
        const int i = static_cast<int>(index);
        if (BankPanel* panel = MakePanel(*window, i, pack, generalIndex)) {
            bankPanelByIndex[i] = panel;
        }
        if (pack->General) {
            ++generalIndex;
        }
    }
}

// Advert and free packs are sorted out first and by size, so one that is also an offer or a
// mini-game does not reach those branches. A big pack without the big container does not fall back
// to the small grid: the result is null and a warning is logged.
BankPanel* BankPanels::MakePanel(BankScreen& window, int index, const Pack& pack, int generalIndex)
{
    BigBankPanels* big = bigBankPanels.Get();
    SmallBankPanels* small = smallBankPanels.Get();
    OfferBankPanels* offers = offerBankPanels.Get();
    MiniGameBankPanels* miniGames = miniGamesBankPanels.Get();
    BankPanel* panel = nullptr;
    if (pack->IsAd() || pack->IsFree()) {
        if (pack->IsBig && big != nullptr) {
            panel = pack->IsAd() ? static_cast<BankPanel*>(big->CreateBigAdBankPanel(window, index, pack, generalIndex))
                                 : big->CreateBigFreeBankPanel(window, index, pack, generalIndex);
        } else if (!pack->IsBig && small != nullptr) {
            panel = pack->IsAd() ? small->CreateSmallBankAdPanel(window, index, pack, generalIndex)
                                 : small->CreateSmallBankPanel(window, index, pack, generalIndex);
        }
    } else if (pack->IsOffer()) {
        if (offers != nullptr) {
            // The cast of a null offer gives null, so such a pack gets the plain offer panel.
            panel = std::dynamic_pointer_cast<UserOfferInviteFriends>(pack->Offer()) != nullptr
                ? static_cast<BankPanel*>(offers->CreateInviteFriendsBankPanel(window, index, pack, generalIndex))
                : offers->CreateOfferBankPanel(window, index, pack, generalIndex);
        }
    } else if (pack->IsMiniGame()) {
        if (miniGames != nullptr) {
            panel = miniGames->CreateMiniGameBankPanel(window, index, pack, generalIndex);
        }
    } else if (pack->IsBig && big != nullptr) {
        panel = big->CreateBigBankPanel(window, index, pack, generalIndex);
    } else if (!pack->IsBig && small != nullptr) {
        panel = small->CreateSmallBankPanel(window, index, pack, generalIndex);
    }
    if (panel == nullptr) {
        GameLogger::warning("[Bank] No panel for the pack " + std::to_string(pack->Id));
    }
    return panel;
}

// Null stands both for a pack that has no panel and for a panel destroyed since.
BankPanel* BankPanels::PanelAt(int index) const
{
    const auto found = bankPanelByIndex.find(index);
    return found != bankPanelByIndex.end() ? found->second.Get() : nullptr;
}

void BankPanels::HideNonGeneralAndMore()
{
    for (std::size_t index = 0; index < userBankPackItems.size(); ++index) {
        BankPanel* panel = PanelAt(static_cast<int>(index));
        // A general pack is judged by its column among the general packs, so packs hidden before
        // it do not push it out: general columns 0 to 3 remain.
        if (panel != nullptr && (!userBankPackItems[index]->General || panel->TileGeneralXPosition() >= MAX_COLUMNS)) {
            panel->DisablePanel();
        }
    }
    SmallBankPanels* small = smallBankPanels.Get();
    BankScreen* window = Window.Get();
    if (small == nullptr || window == nullptr) {
        return;
    }
    small->CreateShowMorePanel(*window);
    const engine::Handle<BankPanels> self(this);
    // Dropping the earlier subscription first keeps one signal from running OnShowMore twice.
    _showMore.Dispose();
    _showMore = small->OnShowMore.Subscribe([self](const engine::Unit&) {
        if (self) {
            self->OnShowMore();
        }
    });
}

// The rebuild goes first so that the width read next reflects the current panels. That width is
// kept for OnShowMore; the width set now is summed from the enabled panels alone.
void BankPanels::CalculateRectScrollWidth()
{
    BankPanelsRow::Rebuild(GetGameObject());
    defaultPanelWidth = engine::RectTransform::Ensure(GetGameObject()).LocalRect().width;
    std::vector<Tile> tiles;
    std::vector<float> widths;
    std::vector<bool> enabled;
    for (std::size_t index = 0; index < userBankPackItems.size(); ++index) {
        const BankPanel* panel = PanelAt(static_cast<int>(index));
        // A pack without a panel still gets an entry in all three lists, which keeps their indices
        // aligned. As it is not enabled, its zeros do not reach the sum.
        tiles.push_back({dynamic_cast<const SmallBankPanel*>(panel) != nullptr, panel != nullptr ? panel->TileXPosition() : 0});
        widths.push_back(panel != nullptr ? panel->PanelWidth : 0.0f);
        enabled.push_back(panel != nullptr && panel->PanelEnabled);
    }
    // The big, offer and mini-game rows share one spacing.
    const float rowSpacing = bigBankPanels ? bigBankPanels->Spacing() : BankPanelsRow::SPACING;
    const float smallSpacing = smallBankPanels ? smallBankPanels->Spacing() : 0.0f;
    SetScrollWidth(ScrollWidth(tiles, widths, enabled, rowSpacing, smallSpacing));
    MakeRoomForShowMore(true);
}

// The show-more panel stands past the width of the packs shown: the view moves
// left by half of it, so that the packs and the show-more panel stand centred
// in the window, and back once the panel is gone.
void BankPanels::MakeRoomForShowMore(bool room)
{
    engine::ScrollRect* scroll = scrollRect.Get();
    SmallBankPanels* small = smallBankPanels.Get();
    SmallShowMoreBankPanel* more = small != nullptr ? small->ShowMoreBankPanel() : nullptr;
    // The show-more panel is needed only to make room; the way back to the resting place works
    // without it.
    if (scroll == nullptr || (room && more == nullptr)) {
        return;
    }
    // With a panel 320 wide and a spacing of 10 the view moves by -(320 + 10) / 2 = -165.
    const float shift = room ? -(more->PanelWidth + small->Spacing()) / 2 : 0.0f;
    engine::RectTransform& rect = engine::RectTransform::Ensure(scroll->GetGameObject());
    rect.SetAnchoredPosition({_scrollHomeX + shift, rect.AnchoredPosition().y});
}

void BankPanels::SetScrollWidth(float width)
{
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(scroll->GetGameObject());
        rect.SetSizeWithCurrentAnchors(0, width);
    }
}

// The map is ordered by index, so the panels open in list order: with four shown the delays are 0,
// 0.05, 0.1 and 0.15, and the show-more panel gets 0.2. Hidden panels take up no step.
void BankPanels::PlayOpenAnim()
{
    constexpr float step = 0.05f;
    float delay = 0;
    for (const auto& [index, panel] : bankPanelByIndex) {
        if (panel && panel->PanelEnabled) {
            panel->AnimOpen(delay);
            delay += step;
        }
    }
    if (SmallShowMoreBankPanel* more = smallBankPanels ? smallBankPanels->ShowMoreBankPanel() : nullptr) {
        more->AnimOpen(delay);
    }
}

void BankPanels::OnShowMore()
{
    constexpr float step = 0.05f;
    float delay = 0;
    std::vector<Pack> revealed;
    for (const auto& [index, panel] : bankPanelByIndex) {
        if (panel && !panel->PanelEnabled) {
            panel->EnablePanelWithFade();
            panel->AnimOpen(delay);
            delay += step;
            // The map's key leads from the panel back to its pack.
            revealed.push_back(userBankPackItems[static_cast<std::size_t>(index)]);
        }
    }
    UserBankPacks* packs = Game::User != nullptr ? Game::User->BankPacks.get() : nullptr;
    BankScreen* window = Window.Get();
    // A repeated call finds nothing hidden and leaves the alarms alone.
    if (packs != nullptr && !revealed.empty()) {
        packs->RemoveAlarms(window != nullptr && window->WindowBankType == BankScreen::BankType::Crystal, revealed);
    }
    // The row is laid out again with the revealed panels, and the scroll view after it, before the
    // tween starts, so that it heads for the end of the full row.
    BankPanelsRow::Rebuild(GetGameObject());
    engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr) {
        return;
    }
    BankPanelsRow::Rebuild(scroll->GetGameObject());
    scroll->SetHorizontal(true);
    SetScrollWidth(std::clamp(defaultPanelWidth, 0.0f, MAX_SCROLL_WIDTH));
    MakeRoomForShowMore(false);
    const engine::Handle<engine::ScrollRect> view(scroll);
    // An earlier scroll has to stop first, or two tweens would set the position in turn.
    anim.Kill();
    // A normalized position of 1 is the far end. The closures hold a handle because the view can
    // be destroyed while the tween runs.
    anim = engine::Tween::To([view] { return view ? view->HorizontalNormalizedPosition() : 0.0f; },
        [view](float position) {
            if (view) {
                view->SetHorizontalNormalizedPosition(position);
            }
        },
        1.0f, SCROLL_TO_END_SECONDS);
}
