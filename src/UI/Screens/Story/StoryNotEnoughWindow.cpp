/*
 * Builds a column of lacking items, one row instance per ItemCount. OnAwake binds the nodes and
 * sets up the column's layout, and Init then fills the texts, picks the scale, clears old rows and
 * makes new ones from the row template. Each row's own behaviour sits in StoryItemCountNeed, which
 * is given this window and its item. Init depends on the holder bound in OnAwake and stops after
 * the texts when there is none.
 */
#include "UI/Screens/Story/StoryNotEnoughWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/Screens/Story/StoryItemCountNeed.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <optional>

namespace {

constexpr float NOT_ENOUGH_ROW_SPACING = 12;

} // namespace

void StoryNotEnoughWindow::Of(const std::vector<ItemCount>& needItems, const std::string& title, const std::string& desc)
{
    if (WindowsController* windows = Game::Windows()) {
        // The lambda borrows the arguments by reference, so it has to run before this call
        // returns.
        windows->ScreenChange<StoryNotEnoughWindow>(
            false, [&](StoryNotEnoughWindow& window) { window.Init(needItems, title, desc); }, false);
    }
}

void StoryNotEnoughWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    textTitle = WindowLayout::TextAt(root, "textTitle");
    textDesc = WindowLayout::TextAt(root, "textDesc");
    if (engine::GameObject* holder = WindowLayout::Node(root, "itemsHolder")) {
        itemsHolder = &engine::RectTransform::Ensure(*holder);
        auto& rows = holder->AddComponent<engine::VerticalLayoutGroup>();
        rows.SetSpacing(NOT_ENOUGH_ROW_SPACING);
        rows.SetChildAlignment(engine::TextAnchor::UpperCenter);
        // The rows keep their template's size: sized by the column they would
        // take their empty preferred size and lie over one another.
        rows.SetChildControlWidth(false);
        rows.SetChildControlHeight(false);
        rows.SetChildForceExpandWidth(false);
        rows.SetChildForceExpandHeight(false);
    }
    WindowLayout::AddCloser(*this);
}

void StoryNotEnoughWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundProhibited();
    }
}

void StoryNotEnoughWindow::Init(const std::vector<ItemCount>& needItems, const std::string& title, const std::string& desc)
{
    WindowLayout::SetText(textTitle, title.empty() ? Utils::Localize("story_not_enough_title") : title);
    WindowLayout::SetText(textDesc, desc.empty() ? Utils::Localize("story_entity_island_bonfire") : desc);
    engine::RectTransform* holder = itemsHolder.Get();
    if (holder == nullptr) {
        return;
    }
    // Three rows keep scale 1 and four drop to 0.68. The scale is set on the holder, so the gaps
    // shrink with the rows: 12 becomes about 8.2.
    const float scale = static_cast<int>(needItems.size()) < SMALL_ROWS_FROM ? 1.0f : SMALL_ROWS_SCALE;
    holder->SetLocalScale({scale, scale, scale});
    // Old rows go first, so a repeated Init does not stack a second list under the first.
    Utils::RemoveAllChilds(holder->GetGameObject());
    // Attach binds the row's nodes on the template's root, which is why the component can be
    // fetched from the instances below. If the template fails to load, the window stays open with
    // its texts and an empty column.
    const std::optional<engine::Template> row = WindowTemplates::Load(ROW_TEMPLATE, StoryItemCountNeed::Attach);
    if (!row) {
        return;
    }
    for (const ItemCount& need : needItems) {
        if (auto* shown = row->Instantiate(&holder->GetGameObject()).GetComponent<StoryItemCountNeed>()) {
            shown->Init(*this, need);
        }
    }
    // Places the new rows now instead of leaving them unplaced until a later layout pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*holder);
}
