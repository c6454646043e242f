/*
 * Draws an upgrade row for each element the player has a level of, along with the owned parts, and
 * runs upgrades through an action supplied by the caller. Of opens the window and hands over that
 * action; OnAwake finds the layout nodes and builds the scroll view that Init relies on. Once the
 * opening animation ends, the list scrolls to the row of the level the controller reported as
 * upgradable. A tap travels from the row to OnClickByItem, which passes the next level to the
 * action and closes the window when the returned promise resolves.
 */
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeWindow.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/MiniGames/SubmarineStatic.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/UpgradeBar.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemNameHint.h"
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeItemClip.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace {

// The row's fields from its template's nodes, named after them.
void UpgradeBindRow(engine::GameObject& root)
{
    // The component is added in code and its handles are filled by node name, so renaming a node
    // in the template leaves the matching handle without a target.
    auto& row = root.AddComponent<SubmarineUpgradeItemClip>();
    row.image = TrainLayout::Image(root, "image");
    row.nameText = TrainLayout::Text(root, "nameText");
    row.progressText = TrainLayout::Text(root, "progressText");
    row.progressNext = TrainLayout::Text(root, "progressNext");
    row.hasMaxText = TrainLayout::Text(root, "hasMaxText");
    row.descText = TrainLayout::Text(root, "descText");
    row.arrow = TrainLayout::Node(root, "arrow");
    row.alarm = TrainLayout::Node(root, "alarm");
    row.button = TrainLayout::PlainButton(root, "button");
    if (BasicButton* button = row.button.Get()) {
        for (engine::GameObject* child : button->GetGameObject().Children()) {
            // Searching backwards from position 0 makes this a prefix test: "cost1" matches,
            // "lowcost" doesn't. Cell gives the node the ItemCountView that the row's
            // DrawCostLines later looks for under the button.
            if (child->Name().rfind("cost", 0) == 0) {
                TrainLayout::Cell(*child);
            }
        }
    }
    if (engine::GameObject* pips = TrainLayout::Node(root, "upgradeBar")) {
        row.upgradeBar = &pips->AddComponent<UpgradeBar>();
    }
}

void UpgradeBindPart(engine::GameObject& root) { TrainLayout::Cell(root); }

// Gives null while the static data isn't loaded. Callers take null as nothing to draw and return
// early.
std::shared_ptr<SubmarineStatic> UpgradeEventStatic()
{
    if (Game::Static == nullptr || Game::Static->MiniGamesData == nullptr) {
        return nullptr;
    }
    return Game::Static->MiniGamesData->GetSubmarine(SubmarineEventController::EVENT_NAME());
}

} // namespace

// The action is captured by reference and moved from, so ScreenChange has to run the initialiser
// before this method returns, and no more than once.
SubmarineUpgradeWindow* SubmarineUpgradeWindow::Of(UpgradeAction onUpgradeElement)
{
    WindowsController* windows = Game::Windows();
    SubmarineUpgradeWindow* window = windows == nullptr ? nullptr
        : windows->ScreenChange<SubmarineUpgradeWindow>(false,
              [&onUpgradeElement](SubmarineUpgradeWindow& opened) { opened.Init(std::move(onUpgradeElement)); }, true);
    if (window == nullptr) {
        GameLogger::warning("[SubmarineUpgradeWindow] The window was refused");
    }
    return window;
}

void SubmarineUpgradeWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleText = TrainLayout::Text(root, "titleText");
    if (engine::GameObject* view = TrainLayout::Node(root, "scrollRect")) {
        // The mask clips rows that lie outside the view while the content slides beneath it.
        view->AddComponent<engine::RectMask2D>();
        auto& scroll = view->AddComponent<engine::ScrollRect>();
        scroll.SetHorizontal(false);
        scroll.SetVertical(true);
        // The view node is its own viewport, so ScrollTo takes the visible height from it.
        scroll.SetViewport(&engine::RectTransform::Ensure(*view));
        scrollRect = &scroll;
    }
    if (engine::GameObject* content = TrainLayout::Node(root, "scrollContent")) {
        scrollContent = &engine::RectTransform::Ensure(*content);
        // The content can be attached only after both nodes were found, which is why this comes
        // after the scroll view is built.
        if (engine::ScrollRect* scroll = scrollRect.Get()) {
            scroll->SetContent(scrollContent.Get());
        }
    }
    itemsContainer = TrainLayout::Node(root, "itemsContainer");
    TrainLayout::WireClose(*this, _clicks);
}

void SubmarineUpgradeWindow::Init(UpgradeAction onUpgradeElement)
{
    MiniGameDefaultWindow::Init();
    _onUpgradeElement = std::move(onUpgradeElement);
    // Stored now but used after the opening animation, when the matching row is looked up by this
    // same pointer.
    _canUpgradeElementLevel = SubmarineEventController::CanUpgradeAnyElement();
    if (engine::Text* title = titleText.Get()) {
        title->SetText(Utils::Localize(SubmarineEventController::EVENT_NAME() + "_upgrade_title"));
    }
    DrawRows();
    DrawParts();
    // Clearing first keeps a repeated Init from subscribing twice. The rows subscribe to item
    // updates by themselves, so the window refreshes just the owned parts.
    _subscriptions.Clear();
    _subscriptions.Add(GlobalMiniGames::SubmarineElementUpgrade.Subscribe([this](UserOfferMiniGame*) { RedrawParts(); }));
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _subscriptions.Add(Game::User->Items->Updated.Subscribe([this] { RedrawParts(); }));
    }
    // The animation or the scroll may end after the window is gone, so both callbacks go through a
    // handle and not through this.
    const engine::Handle<SubmarineUpgradeWindow> self(this);
    OpenAnimEndPromise().Done([self] {
        SubmarineUpgradeWindow* window = self.Get();
        SubmarineUpgradeItemClip* row = window != nullptr ? window->GetItemClipByElementLevel(window->_canUpgradeElementLevel) : nullptr;
        if (row == nullptr) {
            return;
        }
        window->ScrollTo(*row).Done([self] {
            // A promise can be settled once, so the check guards against resolving it again if
            // this callback runs when it is already done.
            if (SubmarineUpgradeWindow* open = self.Get(); open != nullptr && open->_scrollPromise.IsPending()) {
                open->_scrollPromise.Resolve();
            }
        });
    });
}

// Needs the event's static record, the player's submarine, the row template and the scroll
// content; if one is missing, the list stays as it is.
void SubmarineUpgradeWindow::DrawRows()
{
    const auto record = UpgradeEventStatic();
    const auto room = SubmarineEventController::Current();
    const auto me = room != nullptr ? room->CurUserSubmarineData() : nullptr;
    const std::optional<engine::Template> rowTemplate = WindowTemplates::Load(ROW_TEMPLATE_PATH, &UpgradeBindRow);
    engine::RectTransform* content = scrollContent.Get();
    if (record == nullptr || me == nullptr || !rowTemplate || content == nullptr) {
        return;
    }
    float y = 0;
    for (const auto& element : record->Elements) {
        const auto level = me->GetUpgradeElementLevel(element->Id);
        // An element without a level is skipped before y moves, so it leaves no gap between the
        // rows.
        if (level == nullptr) {
            continue;
        }
        engine::GameObject& node = rowTemplate->Instantiate(&content->GetGameObject());
        engine::RectTransform::Ensure(node).SetAnchoredPosition({0, y});
        // Rows run downwards from 0, so the offsets are 0, -190, -380. After three rows y is -570,
        // and the content height set below is 570.
        y -= ROW_HEIGHT;
        auto* row = node.GetComponent<SubmarineUpgradeItemClip>();
        if (row == nullptr) {
            continue;
        }
        // The handler captures the window by raw pointer, so a row must not deliver taps once the
        // window is destroyed.
        row->Init(level, [this](SubmarineUpgradeItemClip& tapped) { OnClickByItem(tapped); });
        _rows.emplace_back(row);
    }
    content->SetSizeDelta({content->SizeDelta().x, -y});
}

void SubmarineUpgradeWindow::DrawParts()
{
    const auto record = UpgradeEventStatic();
    const std::optional<engine::Template> partTemplate = WindowTemplates::Load(PART_TEMPLATE_PATH, &UpgradeBindPart);
    engine::GameObject* container = itemsContainer.Get();
    if (record == nullptr || !record->UpgradeItems || !partTemplate || container == nullptr) {
        return;
    }
    // Centres the parts around x = 0. Three items give middle 1 and positions -200, 0, 200; two
    // give 0.5 and positions -100, 100. The size becomes a float before 1 is taken away, so an
    // empty list can't wrap around as an unsigned number would.
    const float middle = (static_cast<float>(record->UpgradeItems->size()) - 1) / 2;
    for (std::size_t i = 0; i < record->UpgradeItems->size(); ++i) {
        const auto item = (*record->UpgradeItems)[i];
        engine::GameObject& node = partTemplate->Instantiate(container);
        engine::RectTransform::Ensure(node).SetAnchoredPosition({(static_cast<float>(i) - middle) * PART_STEP, 0});
        if (item == nullptr) {
            continue;
        }
        ItemCountView& view = TrainLayout::Cell(node);
        // The amount comes from the same call that the rows use to decide whether a level can be
        // paid, so both agree on what is owned.
        view.SetItemCount(ItemCount(item, item->UserAmountFromAreaAndMain()));
        // The hint is filled when it opens, long after the loop has moved on, so the lambda keeps
        // its own copy of item.
        HintBuilder::SetupOnMouseEnterOrDownHint<ItemNameHint>(
            node, [item](ItemNameHint& hint) { hint.SetData(item); }, nullptr, "ItemNameHint");
        _partViews.emplace_back(&view);
    }
}

// Reuses the views made by DrawParts instead of creating nodes again, since this runs on each
// inventory update and element upgrade.
void SubmarineUpgradeWindow::RedrawParts()
{
    const auto record = UpgradeEventStatic();
    if (record == nullptr || !record->UpgradeItems) {
        return;
    }
    for (std::size_t i = 0; i < _partViews.size() && i < record->UpgradeItems->size(); ++i) {
        ItemCountView* view = _partViews[i].Get();
        const auto item = (*record->UpgradeItems)[i];
        if (view == nullptr || item == nullptr) {
            continue;
        }
        if (view->GetItem() == item) {
            view->SetCount(item->UserAmountFromAreaAndMain());
        } else {
            view->SetItemCount(ItemCount(item, item->UserAmountFromAreaAndMain()));
        }
    }
}

// Compares pointers and not level numbers, so the argument must be the very object the row holds.
// Null finds nothing, and rows already destroyed are passed over.
SubmarineUpgradeItemClip* SubmarineUpgradeWindow::GetItemClipByElementLevel(
    const std::shared_ptr<SubmarineElementLevel>& level) const
{
    if (level == nullptr) {
        return nullptr;
    }
    for (const auto& handle : _rows) {
        if (SubmarineUpgradeItemClip* row = handle.Get(); row != nullptr && row->ElementLevel == level) {
            return row;
        }
    }
    return nullptr;
}

// Switches the scroll view's vertical movement on or off. ScrollTo writes the content position
// itself and doesn't consult this flag.
void SubmarineUpgradeWindow::LockUnlockScroll(bool enabled)
{
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetVertical(enabled);
    }
}

engine::Promise<void> SubmarineUpgradeWindow::ScrollTo(const SubmarineUpgradeItemClip& row)
{
    engine::RectTransform* content = scrollContent.Get();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (content == nullptr || scroll == nullptr) {
        // With nothing to scroll, the promise comes back already resolved, so a caller waiting on
        // it isn't held up.
        return engine::Promise<void>::Resolved();
    }
    const float y = engine::RectTransform::Ensure(row.GetGameObject()).AnchoredPosition().y + content->AnchoredPosition().y;
    // This is how far the content can move. A list shorter than the viewport gives a negative
    // difference, which becomes 0 and keeps the list at the top.
    const float range = std::max(0.0f, content->Size().y - scroll->Viewport().Size().y);
    // With the content at 0, a row at -380 asks for 380. If the content is 950 high and the
    // viewport 600, the range is 350, so the target stops there and no empty space shows below the
    // last row.
    const float target = y > 0 ? 0 : std::min(-y, range);
    engine::Promise<void> done;
    const engine::Handle<engine::RectTransform> moved(content);
    // Two tweens running at once would both write the content's y, so the earlier one is stopped
    // before the new one starts.
    _scrollTween.Kill();
    _scrollTween = engine::Tween::To([moved] { return moved ? moved->AnchoredPosition().y : 0.0f; },
        [moved](float value) {
            if (engine::RectTransform* live = moved.Get()) {
                live->SetAnchoredPosition({live->AnchoredPosition().x, value});
            }
        },
        target, SCROLL_TIME)
                       .OnComplete([done]() mutable {
                           // The lambdas carry copies of done that settle the same promise as the
                           // one returned, so it resolves after the tween and the extra wait.
                           engine::Waits::Seconds(SCROLL_WAIT).Done([done]() mutable { done.Resolve(); });
                       });
    return done;
}

// Doesn't check the price: the row's OnClick has done so before calling its handler, and code that
// calls this method directly skips that check.
void SubmarineUpgradeWindow::OnClickByItem(SubmarineUpgradeItemClip& row)
{
    if (!_onUpgradeElement || row.ElementLevel == nullptr) {
        return;
    }
    const auto next = row.ElementLevel->NextLevel();
    if (next == nullptr) {
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
    // The action may finish after the row or the window is gone, so each is held by a handle and
    // tested separately. When the action fails, the empty handler leaves the window open and the
    // row at its old level.
    const engine::Handle<SubmarineUpgradeWindow> self(this);
    const engine::Handle<SubmarineUpgradeItemClip> tapped(&row);
    // The row moves on only once the upgrade went through, so a refused one is asked for again.
    _onUpgradeElement(next).Done(
        [self, tapped, next] {
            if (SubmarineUpgradeItemClip* live = tapped.Get()) {
                // From here on the row can be found by its new level, and its costs are those of
                // the level after that.
                live->ElementLevel = next;
            }
            if (SubmarineUpgradeWindow* window = self.Get()) {
                window->Close();
            }
        },
        [](const std::exception_ptr&) {});
}

void SubmarineUpgradeWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void SubmarineUpgradeWindow::OnDestroy()
{
    // The tween and the subscriptions are stopped before the base class tears down, so none of
    // their callbacks runs on a window that is half destroyed.
    _scrollTween.Kill();
    _subscriptions.Clear();
    _clicks.Clear();
    MiniGameDefaultWindow::OnDestroy();
}
