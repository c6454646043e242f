/*
 * Edits an emblem in place and can undo the edit from a copy. On builds the screen once and wires
 * its buttons; Init then binds an emblem, clones it into Backup and fills the preview and both
 * picture rows. A tapped swatch or a turned page ends in one of four methods that write one field
 * of the emblem and refresh the matching part of the preview. Back copies Backup over the emblem,
 * while save sends the player's own community and leaves the screen once that succeeds.
 */
#include "UI/Screens/Community/CommunityEditEmblemView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Community/CommunityColorSelector.h"
#include "UI/Screens/Community/CommunityEmblemSelector.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/UserCommunities.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <exception>
#include <functional>
#include <string>

namespace {

void EmblemEditorSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

// Binds the row's children to the colour table by position. With 3 colours and 5 children, the
// first three report 0, 1 and 2 and the last two are hidden without an entry. An index into
// swatches is therefore also a colour index, which EmblemEditorMark relies on.
void EmblemEditorSwatches(engine::GameObject* row, std::vector<engine::Handle<CommunityColorSelector>>& swatches,
    engine::CompositeDisposable& clicks, const std::function<void(int)>& choose)
{
    if (row == nullptr) {
        return;
    }
    int index = 0;
    for (engine::GameObject* node : row->Children()) {
        if (index >= static_cast<int>(CommunitiesEmblem::Colors.size())) {
            node->SetActive(false);
            continue;
        }
        CommunityColorSelector* swatch = CommunityColorSelector::On(node);
        swatch->SetColor(CommunitiesEmblem::Colors[index]);
        if (BasicButton* button = swatch->button.Get()) {
            clicks.Add(button->onClick().Subscribe([choose, index](engine::Unit) {
                EmblemEditorSound();
                choose(index);
            }));
        }
        swatches.emplace_back(swatch);
        ++index;
    }
}

// Sets every live swatch, not just the new one, so the former choice loses its mark; an index
// outside the row leaves none marked.
void EmblemEditorMark(std::vector<engine::Handle<CommunityColorSelector>>& swatches, int chosen)
{
    for (int j = 0; j < static_cast<int>(swatches.size()); ++j) {
        if (CommunityColorSelector* swatch = swatches[j].Get()) {
            swatch->SetSelected(j == chosen);
        }
    }
}

void EmblemEditorLabel(ButtonText* button, const char* key)
{
    if (button != nullptr) {
        button->SetText(Utils::Localize(key));
    }
}

} // namespace

// Returns null without a node. The click handlers refer to the component itself, so _clicks has to
// be disposed when it goes away.
CommunityEditEmblemView* CommunityEditEmblemView::On(engine::GameObject* node, CommunityWindow* window)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<CommunityEditEmblemView>();
    view.Window = window;
    view.title = WindowLayout::TextAt(*node, "title");
    view.emblemView = CommunityEmblemView::On(WindowLayout::Node(*node, "emblemView"));
    view.backSelector = CommunityEmblemSelector::On(WindowLayout::Node(*node, "backSelector"));
    view.iconSelector = CommunityEmblemSelector::On(WindowLayout::Node(*node, "iconSelector"));
    view.btnRandom = WindowLayout::ButtonAt(*node, "btnRandom");
    view.btnSave = WindowLayout::ButtonAt(*node, "btnSave");
    view.btnBack = WindowLayout::ButtonAt(*node, "btnBack");
    EmblemEditorSwatches(WindowLayout::Node(*node, "mainColors"), view.mainColors, view._clicks,
        [&view](int j) { view.OnMainColorChoose(j); });
    EmblemEditorSwatches(WindowLayout::Node(*node, "iconColors"), view.iconColors, view._clicks,
        [&view](int j) { view.OnIconColorChoose(j); });
    WindowLayout::SetText(view.title, Utils::Localize("community_emblem"));
    EmblemEditorLabel(view.btnBack.Get(), "back");
    EmblemEditorLabel(view.btnSave.Get(), "save");
    EmblemEditorLabel(view.btnRandom.Get(), "community_edit_random");
    const std::pair<engine::Handle<ButtonText>*, void (CommunityEditEmblemView::*)()> actions[] = {
        {&view.btnRandom, &CommunityEditEmblemView::OnRandom},
        {&view.btnBack, &CommunityEditEmblemView::OnBack},
        {&view.btnSave, &CommunityEditEmblemView::OnSave},
    };
    for (const auto& [button, action] : actions) {
        if (ButtonText* pressed = button->Get()) {
            view._clicks.Add(pressed->onClick().Subscribe([&view, action](engine::Unit) { (view.*action)(); }));
        }
    }
    return &view;
}

// The emblem is not owned, so the pointer must stay valid while the editor can be used. With null
// the choose and select methods do nothing.
void CommunityEditEmblemView::Init(CommunitiesEmblem* emblem)
{
    Emblem = emblem;
    if (Emblem == nullptr) {
        return;
    }
    // The copy is taken before any control can write to this emblem, so it holds the state that
    // OnBack restores.
    Backup = Emblem->Clone();
    if (CommunityEmblemView* preview = emblemView.Get()) {
        preview->Init(Emblem);
    }
    if (CommunityEmblemSelector* backs = backSelector.Get()) {
        backs->Init(Emblem, CommunitiesEmblem::backArr, std::string(CommunitiesEmblem::BACK_PREFIX),
            [this](int index) { OnMainImageSelect(index); });
    }
    if (CommunityEmblemSelector* iconsRow = iconSelector.Get()) {
        iconsRow->Init(Emblem, CommunitiesEmblem::iconArr, std::string(CommunitiesEmblem::ICON_PREFIX),
            [this](int index) { OnIconImageSelect(index); });
    }
    // The colours stay the same; these calls are made for the swatch marks and the preview.
    OnMainColorChoose(Emblem->BackColor);
    OnIconColorChoose(Emblem->IconColor);
}

void CommunityEditEmblemView::OnMainColorChoose(int colorIndex)
{
    if (Emblem == nullptr) {
        return;
    }
    Emblem->BackColor = colorIndex;
    EmblemEditorMark(mainColors, colorIndex);
    if (CommunityEmblemView* preview = emblemView.Get()) {
        preview->UpdateBackColor();
    }
}

void CommunityEditEmblemView::OnIconColorChoose(int colorIndex)
{
    if (Emblem == nullptr) {
        return;
    }
    Emblem->IconColor = colorIndex;
    EmblemEditorMark(iconColors, colorIndex);
    if (CommunityEmblemView* preview = emblemView.Get()) {
        preview->UpdateIconColor();
    }
}

void CommunityEditEmblemView::OnMainImageSelect(int index)
{
    if (Emblem == nullptr) {
        return;
    }
    Emblem->BackId = index;
    if (CommunityEmblemView* preview = emblemView.Get()) {
        preview->UpdateBackImage();
    }
}

void CommunityEditEmblemView::OnIconImageSelect(int index)
{
    if (Emblem == nullptr) {
        return;
    }
    Emblem->IconId = index;
    if (CommunityEmblemView* preview = emblemView.Get()) {
        preview->UpdateIconImage();
    }
}

// Replays the emblem's present values through the four handlers, so the preview and marks follow a
// change of the whole emblem. The picture rows move last and do not report back, as
// UpdateSnapByEmblem mutes them. Emblem must not be null; OnRandom checks it first.
void CommunityEditEmblemView::ApplyChoices()
{
    OnMainImageSelect(Emblem->BackId);
    OnIconImageSelect(Emblem->IconId);
    OnMainColorChoose(Emblem->BackColor);
    OnIconColorChoose(Emblem->IconColor);
    for (CommunityEmblemSelector* row : {backSelector.Get(), iconSelector.Get()}) {
        if (row != nullptr) {
            row->UpdateSnapByEmblem();
        }
    }
}

void CommunityEditEmblemView::OnRandom()
{
    if (Emblem == nullptr) {
        return;
    }
    EmblemEditorSound();
    // Copies into the existing object because the picture rows hold the same pointer; a new object
    // would leave them on the old one.
    Emblem->CopyFrom(CommunitiesEmblem::GetRandom());
    ApplyChoices();
}

void CommunityEditEmblemView::OnBack()
{
    EmblemEditorSound();
    if (Emblem != nullptr) {
        Emblem->CopyFrom(Backup);
    }
    if (Window != nullptr) {
        Window->ShowEditUserCommunity();
    }
}

void CommunityEditEmblemView::OnSave()
{
    EmblemEditorSound();
    UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    const auto own = communities != nullptr ? communities->Community() : nullptr;
    // Without an own community there is nothing to send. The edits already sit in the emblem, so
    // the screen just goes back.
    if (own == nullptr) {
        if (Window != nullptr) {
            Window->ShowEditUserCommunity();
        }
        return;
    }
    // The reply may come after the editor is destroyed, so the callback holds a handle instead of
    // this. A failure does not leave the screen, and Backup still lets OnBack undo.
    engine::Handle<CommunityEditEmblemView> self(this);
    communities->UpdateCommunity(*own).Done(
        [self] {
            if (CommunityEditEmblemView* view = self.Get(); view != nullptr && view->Window != nullptr) {
                view->Window->ShowEditUserCommunity();
            }
        },
        [](const std::exception_ptr&) {});
}

void CommunityEditEmblemView::OnDestroy() { _clicks.Dispose(); }
