#include "UI/Screens/Bank/BankPanels.h"

#include "Game.h"
#include "GameLogger.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Bank/BigBankPanel.h"
#include "UI/Screens/Bank/BigFreeBankPanel.h"
#include "UI/Screens/Bank/SmallBankPanel.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace {

bool BankAdvertShown(const UserBankPackItem& pack)
{
    const Settings* settings = Game::Static != nullptr ? Game::Static->Settings.get() : nullptr;
    if (settings != nullptr && settings->AD_USE_MAX) {
        const UserAds* ads = Game::User != nullptr ? Game::User->Ads.get() : nullptr;
        const auto point = ads != nullptr ? ads->GetUserAdPoint(pack.AdvertId) : nullptr;
        return point != nullptr && point->Max != 0;
    }
    const AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsBankPackAdvAvailable(pack.AdvertId);
}

// Big, offer and mini-game packs take a column of their own; the rest are small.
bool BankPackIsSmall(const UserBankPackItem& pack)
{
    return !pack.IsBig && !pack.IsOffer() && !pack.IsMiniGame();
}

void RebuildBankLayout(engine::GameObject* node)
{
    if (node != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*node));
    }
}

void FitBankWidth(engine::GameObject& node)
{
    node.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}

void FitBankRow(engine::HorizontalLayoutGroup& row, engine::GameObject& node, float spacing)
{
    row.SetSpacing(spacing);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    FitBankWidth(node);
}

} // namespace

BankPanels::Packs BankPanels::WithoutHiddenAdverts(const Packs& packs)
{
    Packs shown;
    std::copy_if(packs.begin(), packs.end(), std::back_inserter(shown),
        [](const Pack& pack) { return pack != nullptr && (!pack->IsAd() || BankAdvertShown(*pack)); });
    return shown;
}

std::vector<BankPanels::Tile> BankPanels::Columns(const Packs& packs)
{
    std::vector<Tile> tiles;
    int generalIndex = 0;
    int smallCount = 0;
    int generalSmallCount = 0;
    for (std::size_t index = 0; index < packs.size(); ++index) {
        const UserBankPackItem& pack = *packs[index];
        const int i = static_cast<int>(index);
        Tile tile;
        tile.Small = BankPackIsSmall(pack);
        if (tile.Small) {
            ++smallCount;
            tile.X = i - smallCount / 2;
            if (pack.General) {
                ++generalSmallCount;
                tile.GeneralX = generalIndex - generalSmallCount / 2;
            }
        } else {
            tile.X = i;
            tile.GeneralX = pack.General ? generalIndex : -1;
        }
        if (pack.General) {
            ++generalIndex;
        }
        tiles.push_back(tile);
    }
    return tiles;
}

float BankPanels::ScrollWidth(const std::vector<Tile>& tiles, const std::vector<float>& widths,
    const std::vector<bool>& enabled, float bigSpacing, float smallSpacing)
{
    float widthSum = 0;
    int lastTile = -1;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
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
    return std::clamp(widthSum - smallSpacing, 0.0f, MAX_SCROLL_WIDTH);
}

void BankPanels::Awake()
{
    engine::GameObject& root = GetGameObject();
    bigBankPanels = WindowLayout::Node(root, "bigBankPanels");
    smallBankPanels = WindowLayout::Node(root, "smallBankPanels");
    // The containers stand side by side and each grows with its panels.
    FitBankRow(root.AddComponent<engine::HorizontalLayoutGroup>(), root, BIG_SPACING);
    if (engine::GameObject* big = bigBankPanels.Get()) {
        FitBankRow(big->AddComponent<engine::HorizontalLayoutGroup>(), *big, BIG_SPACING);
    }
    if (engine::GameObject* small = smallBankPanels.Get()) {
        auto& grid = small->AddComponent<engine::GridLayoutGroup>();
        grid.SetCellSize(SMALL_CELL);
        grid.SetSpacing({SMALL_SPACING, SMALL_SPACING});
        grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
        grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
        grid.SetConstraintCount(2);
        FitBankWidth(*small);
    }
}

void BankPanels::Init(BankScreen& window, const Packs& packs)
{
    Window = &window;
    scrollRect = window._scrollRect;
    userBankPackItems = WithoutHiddenAdverts(packs);
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetHorizontal(false);
    }
    DrawAllItems();
    const bool overflow = std::any_of(
        _tiles.begin(), _tiles.end(), [](const Tile& tile) { return tile.X >= MAX_COLUMNS; });
    if (overflow) {
        HideNonGeneralAndMore();
    }
    CalculateRectScrollWidth();
    PlayOpenAnim();
}

void BankPanels::DrawAllItems()
{
    _tiles = Columns(userBankPackItems);
    for (std::size_t index = 0; index < userBankPackItems.size(); ++index) {
        const Pack& pack = userBankPackItems[index];
        const Tile& tile = _tiles[index];
        const int i = static_cast<int>(index);
        BankPanel* panel = nullptr;
        if (!tile.Small && pack->IsFree()) {
            panel = MakePanel(bigBankPanels.Get(), BIG_FREE_PANEL_TEMPLATE, pack, i, tile);
        } else if (!tile.Small && !pack->IsAd() && !pack->IsOffer() && !pack->IsMiniGame()) {
            panel = MakePanel(bigBankPanels.Get(), BIG_PANEL_TEMPLATE, pack, i, tile);
        } else if (tile.Small) {
            panel = MakePanel(smallBankPanels.Get(), pack->IsAd() ? SMALL_AD_PANEL_TEMPLATE : SMALL_PANEL_TEMPLATE,
                pack, i, tile);
        } else {
            GameLogger::warning("[Bank] No panel for the pack " + std::to_string(pack->Id) + " of type " + pack->type);
        }
        if (panel != nullptr) {
            bankPanelByIndex[i] = panel;
        }
    }
}

BankPanel* BankPanels::MakePanel(
    engine::GameObject* container, const char* path, const Pack& pack, int index, const Tile& tile)
{
    const auto source = container != nullptr ? WindowTemplates::Load(path) : std::nullopt;
    BankScreen* window = Window.Get();
    if (!source || window == nullptr) {
        GameLogger::warning(std::string("[Bank] No panel template ") + path);
        return nullptr;
    }
    engine::GameObject& node = source->Instantiate(container);
    BankPanel* panel = nullptr;
    if (tile.Small) {
        panel = &node.AddComponent<SmallBankPanel>();
    } else {
        panel = pack->IsFree() ? static_cast<BankPanel*>(&node.AddComponent<BigFreeBankPanel>())
                               : &node.AddComponent<BigBankPanel>();
        node.SetSiblingIndex(std::min(index, static_cast<int>(container->ChildCount()) - 1));
    }
    RebuildBankLayout(container);
    panel->Init(*window, pack, tile.X, tile.GeneralX);
    return panel;
}

BankPanel* BankPanels::PanelAt(int index) const
{
    const auto found = bankPanelByIndex.find(index);
    return found != bankPanelByIndex.end() ? found->second.Get() : nullptr;
}

void BankPanels::HideNonGeneralAndMore()
{
    for (std::size_t index = 0; index < userBankPackItems.size(); ++index) {
        BankPanel* panel = PanelAt(static_cast<int>(index));
        if (panel != nullptr && (!userBankPackItems[index]->General || panel->TileGeneralXPosition() >= MAX_COLUMNS)) {
            panel->DisablePanel();
        }
    }
    CreateShowMorePanel();
}

void BankPanels::CreateShowMorePanel()
{
    const auto source = smallBankPanels ? WindowTemplates::Load(SHOW_MORE_TEMPLATE) : std::nullopt;
    if (!source) {
        GameLogger::warning(std::string("[Bank] No panel template ") + SHOW_MORE_TEMPLATE);
        return;
    }
    engine::GameObject& node = source->Instantiate(smallBankPanels.Get());
    showMoreBankPanel = &node;
    WindowLayout::SetText(WindowLayout::TextAt(node, "showMoreTextField"), Utils::Localize("bank_show_next"));
    const engine::Handle<BankPanels> self(this);
    if (BasicButton* button = WindowLayout::BasicButtonAt(node, "showMoreButton")) {
        button->onClick().Subscribe([self](const engine::Unit&) {
            if (self) {
                self->OnShowMore();
            }
        });
    }
    RebuildBankLayout(smallBankPanels.Get());
}

void BankPanels::CalculateRectScrollWidth()
{
    RebuildBankLayout(&GetGameObject());
    defaultPanelWidth = engine::RectTransform::Ensure(GetGameObject()).LocalRect().width;
    std::vector<float> widths;
    std::vector<bool> enabled;
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        const BankPanel* panel = PanelAt(static_cast<int>(index));
        widths.push_back(panel != nullptr ? panel->PanelWidth : 0.0f);
        enabled.push_back(panel != nullptr && panel->PanelEnabled);
    }
    SetScrollWidth(ScrollWidth(_tiles, widths, enabled, BIG_SPACING, SMALL_SPACING));
}

void BankPanels::SetScrollWidth(float width)
{
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(scroll->GetGameObject());
        rect.SetSizeWithCurrentAnchors(0, width);
    }
}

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
}

void BankPanels::OnShowMore()
{
    std::vector<Pack> revealed;
    for (const auto& [index, panel] : bankPanelByIndex) {
        if (panel && !panel->PanelEnabled) {
            panel->EnablePanel();
            revealed.push_back(userBankPackItems[static_cast<std::size_t>(index)]);
        }
    }
    if (engine::GameObject* more = showMoreBankPanel.Get()) {
        engine::Object::Destroy(more);
        showMoreBankPanel = nullptr;
    }
    UserBankPacks* packs = Game::User != nullptr ? Game::User->BankPacks.get() : nullptr;
    BankScreen* window = Window.Get();
    if (packs != nullptr && !revealed.empty()) {
        packs->RemoveAlarms(window != nullptr && window->WindowBankType == BankScreen::BankType::Crystal, revealed);
    }
    RebuildBankLayout(&GetGameObject());
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetHorizontal(true);
    }
    SetScrollWidth(std::clamp(defaultPanelWidth, 0.0f, MAX_SCROLL_WIDTH));
}
