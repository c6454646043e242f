/*
 * Lays out the small tiles in a grid and plays the "show more" step. The creation methods add a
 * tile, count it and work out the column it falls in, two tiles to a column. A tap on the
 * show-more tile slides and fades the whole grid; when that ends, the tiles are disabled, the
 * layout is restored, the extra tile is destroyed and OnShowMore tells the listeners.
 */
#include "UI/Screens/Bank/SmallBankPanels.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/Screens/Bank/BankPanelsRow.h"
#include "UI/Screens/Bank/SmallBankPanel.h"
#include "UI/Screens/Bank/SmallShowMoreBankPanel.h"
#include "UI/Utils/TweenUtils.h"
#include "User/BankPacks/UserBankPackItem.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

// The layout element and canvas group are reused if the object already has them and added
// otherwise; the show-more animation relies on both.
void SmallBankPanels::Awake()
{
    engine::GameObject& root = GetGameObject();
    BankPanelsRow::MakeGrid(root);
    layoutElement = root.GetComponent<engine::LayoutElement>();
    if (!layoutElement) {
        layoutElement = &root.AddComponent<engine::LayoutElement>();
    }
    canvasGroup = root.GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) {
        canvasGroup = &root.AddComponent<engine::CanvasGroup>();
    }
}

// Zero when the object has no grid group.
float SmallBankPanels::Spacing() const
{
    const auto* grid = GetGameObject().GetComponent<engine::GridLayoutGroup>();
    return grid != nullptr ? grid->Spacing().x : 0.0f;
}

SmallBankPanel* SmallBankPanels::CreateSmallBankPanel(
    BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex)
{
    return Create(smallBankPanelPrefab, window, index, userBankPackItem, generalIndex);
}

SmallBankPanel* SmallBankPanels::CreateSmallBankAdPanel(
    BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex)
{
    return Create(smallBankPanelAdPrefab, window, index, userBankPackItem, generalIndex);
}

// Both prefabs end in the same SmallBankPanel type; only the path differs. A prefab that fails to
// load returns null before anything is counted, so later columns do not shift.
SmallBankPanel* SmallBankPanels::Create(
    const char* path, BankScreen& window, int index, const Pack& pack, int generalIndex)
{
    engine::GameObject& grid = GetGameObject();
    engine::GameObject* node = BankPanelsRow::MakeUnder(grid, path);
    if (node == nullptr) {
        return nullptr;
    }
    auto& panel = node->AddComponent<SmallBankPanel>();
    smallBankPanels.push_back(&panel);
    BankPanelsRow::Rebuild(grid);
    // Two small panels share a column: each pair made so far saves one.
    const int made = static_cast<int>(smallBankPanels.size());
    // General packs are counted apart from the rest, by the same pairing: general indexes 0, 1, 2,
    // 3 give columns 0, 0, 1, 1. Other packs, and a null one, keep -1 and leave the counter alone.
    int generalColumn = -1;
    if (pack != nullptr && pack->General) {
        ++generalBankPanelCount;
        generalColumn = generalIndex - generalBankPanelCount / 2;
    }
    // The new tile is already in the list, so made includes it. With indexes 5, 6, 7, 8 and made 1
    // to 4, the columns are 5-0, 6-1, 7-1 and 8-2: 5, 5, 6, 6.
    panel.Init(window, pack, index - made / 2, generalColumn);
    return &panel;
}

SmallShowMoreBankPanel* SmallBankPanels::CreateShowMorePanel(BankScreen& window)
{
    // The callback holds a handle instead of this, so a tap after the grid is destroyed does
    // nothing.
    const engine::Handle<SmallBankPanels> self(this);
    SmallShowMoreBankPanel* panel = SmallShowMoreBankPanel::CreateUnder(GetGameObject(), [self] {
        if (self) {
            self->OnShowMoreButton();
        }
    });
    if (panel != nullptr) {
        // This tile has no pack; TILE stands in for both positions.
        panel->Init(window, nullptr, SmallShowMoreBankPanel::TILE, SmallShowMoreBankPanel::TILE);
    }
    showMoreBankPanel = panel;
    return panel;
}

void SmallBankPanels::OnShowMoreButton()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
    if (engine::LayoutElement* element = layoutElement.Get()) {
        // Takes the grid out of its parent's layout, which would otherwise set the position the
        // tween is moving. AfterShowMore puts it back.
        element->SetIgnoreLayout(true);
    }
    engine::GameObject& grid = GetGameObject();
    const engine::Handle<engine::GameObject> owner(&grid);
    const engine::Vector3 from = grid.GetTransform().LocalPosition();
    const engine::Vector3 to{from.x + SHOW_MORE_SHIFT, from.y, from.z};
    // Reader and writer both go through the handle, so a grid destroyed during the slide is no
    // longer touched.
    auto move = engine::Tween::To([owner] { return owner ? owner->GetTransform().LocalPosition() : engine::Vector3{}; },
        [owner](engine::Vector3 value) {
            if (owner) {
                owner->GetTransform().SetLocalPosition(value);
            }
        },
        to, SHOW_MORE_SECONDS);
    // A second tap stops the running animation before a new one replaces it, so two never move the
    // grid together.
    anim.Kill();
    anim = engine::Sequence::Create().Append(move);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Join runs the fade alongside the slide; both last SHOW_MORE_SECONDS.
        anim.Join(TweenUtils::FadeTo(*group, 0.0f, SHOW_MORE_SECONDS, engine::Ease::Linear));
    }
    BankPanelsRow::Rebuild(grid);
    const engine::Handle<SmallBankPanels> self(this);
    anim.OnComplete([self] {
        if (self) {
            self->AfterShowMore();
        }
    });
}

// Runs once the slide is over. The tiles are disabled before the alpha returns to 1, so they do
// not show up again at full strength.
void SmallBankPanels::AfterShowMore()
{
    for (const auto& panel : smallBankPanels) {
        if (panel) {
            panel->DisablePanel();
        }
    }
    if (engine::LayoutElement* element = layoutElement.Get()) {
        element->SetIgnoreLayout(false);
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
    if (SmallShowMoreBankPanel* more = showMoreBankPanel.Get()) {
        // Destroyed at once rather than later, so the tile is already gone when the listeners
        // below run.
        engine::Object::DestroyImmediate(&more->GetGameObject());
    }
    showMoreBankPanel = nullptr;
    // Sent last, when layout, alpha and the show-more handle are all settled, since listeners may
    // rebuild the row from here.
    OnShowMore.OnNext(engine::Unit{});
}
