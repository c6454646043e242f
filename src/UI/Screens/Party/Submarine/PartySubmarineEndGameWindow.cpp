/*
 * Shows what a run earned and sends it flying to the HUD when the window goes. Of opens the window
 * and Init fills it, keeping one filtered item list that both the drawing and the later drop use.
 * The OK button only calls the callback it was given; closing goes through DropAndHide, which
 * waits for the lobby to finish opening if there is one. Until then the window refuses to close.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineEndGameWindow.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr float END_ITEM_SPACING = 10;

// The rectangle, picture and text look of `from` on `to`, so that a copy reads like its template.
void TakeLook(const engine::GameObject& from, engine::GameObject& to)
{
    // Each part is copied only if the template has it. Picture and text are added rather than
    // looked up, so `to` has to be a fresh object without them.
    if (const auto* rect = from.GetComponent<engine::RectTransform>()) {
        auto& copied = engine::RectTransform::Ensure(to);
        copied.SetAnchors(rect->AnchorMin(), rect->AnchorMax());
        copied.SetPivot(rect->Pivot());
        copied.SetSizeDelta(rect->SizeDelta());
        copied.SetAnchoredPosition(rect->AnchoredPosition());
    }
    if (const auto* image = from.GetComponent<engine::Image>()) {
        auto& copied = to.AddComponent<engine::Image>();
        copied.SetSprite(image->GetSprite());
        copied.SetColor(image->GetColor());
        copied.SetArtColor(image->ArtColor());
        copied.SetPreserveAspect(image->PreserveAspect());
    }
    if (const auto* text = from.GetComponent<engine::Text>()) {
        auto& copied = to.AddComponent<engine::Text>();
        // The size, alignment and colour are copied but not the words, which SetItemCount supplies
        // for the new item.
        copied.SetFontSize(text->FontSize());
        copied.SetAlignment(text->Alignment());
        copied.SetColor(text->GetColor());
    }
}

// A view like the first item's, `index` places to its right, with the first's "icon" and "count".
engine::GameObject& EndItemCopy(const engine::GameObject& first, float index, engine::GameObject& container)
{
    engine::GameObject& copy = engine::GameObject::Create(first.Name() + "_" + std::to_string(static_cast<int>(index)), &container);
    TakeLook(first, copy);
    auto& rect = engine::RectTransform::Ensure(copy);
    // The copy starts on the first view's position and moves by whole places: at width 90 and
    // spacing 10, index 2 lands 200 to the right.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{(rect.SizeDelta().x + END_ITEM_SPACING) * index, 0});
    for (const char* part : {"icon", "count"}) {
        // Both children are made even if the template lacks one; a missing original only means
        // that no look is copied.
        engine::GameObject& made = engine::GameObject::Create(part, &copy);
        if (const engine::GameObject* original = TrainLayout::Node(first, part)) {
            TakeLook(*original, made);
        }
    }
    return copy;
}

} // namespace

PartySubmarineEndGameWindow* PartySubmarineEndGameWindow::Of(UserPartySubmarine& submarine, const Items& items,
    int distance, bool isNewRecord, std::function<void()> onOk)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    // The callback owns copies of the items and of `onOk` but only refers to the submarine, which
    // has to outlive the window, as Init keeps its address.
    return windows->ScreenChange<PartySubmarineEndGameWindow>(false,
        [&submarine, items, distance, isNewRecord, onOk](PartySubmarineEndGameWindow& window) {
            window.Init(submarine, items, distance, isNewRecord, onOk);
        },
        false);
}

void PartySubmarineEndGameWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _titleText = TrainLayout::Text(root, "_titleText");
    _yourScoreText = TrainLayout::Text(root, "_yourScoreText");
    _tip2Text = TrainLayout::Text(root, "_tip2Text");
    _okBtn = TrainLayout::TextButton(root, "_okBtn");
    _upgradeItemsContainer = TrainLayout::Node(root, "_upgradeItemsContainer");
    // Shuts both ways out, the ordinary close and the back button, so that the player leaves
    // through the OK button; HideNow lifts the first.
    CanClose.SetValue(false);
    CanCloseByBackButton = false;
}

void PartySubmarineEndGameWindow::Init(UserPartySubmarine& submarine, const Items& items, int /*distance*/,
    bool /*isNewRecord*/, std::function<void()> onOk)
{
    Instance = this;
    _submarine = &submarine;
    _onOk = std::move(onOk);
    // Filtered once here, so that the views and the drop agree on the items.
    _gotItems = KnownItems(items);
    if (engine::Text* title = _titleText.Get()) {
        title->SetText(Utils::Localize(std::string(EVENT_NAME) + "_end_window_title"));
    }
    if (engine::Text* score = _yourScoreText.Get()) {
        score->SetText(Utils::Localize("wasPayment2Got"));
    }
    DrawTip();
    DrawItems();
    if (ButtonText* button = _okBtn.Get()) {
        button->SetText(Utils::Localize("take_it"));
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) {
            if (_onOk) {
                _onOk();
            }
        }));
    }
}

void PartySubmarineEndGameWindow::DrawTip()
{
    const std::string prefix = std::string(EVENT_NAME) + "_tip_";
    int count = 1;
    // Counts up to the first missing key, so tips have to be numbered from 1 without gaps: with
    // tips 1, 2 and 4 the count stops at 3 and tip 4 is never drawn.
    while (Utils::HasLocalize(prefix + std::to_string(count))) {
        ++count;
    }
    // Tips 1 … count − 1; tip 1 when there is none.
    _tipKey = prefix + std::to_string(engine::Random::IntRange(1, count));
    if (engine::Text* tip = _tip2Text.Get()) {
        tip->SetText(Utils::Localize(_tipKey));
    }
}

void PartySubmarineEndGameWindow::DrawItems() { DrawItemViews(_upgradeItemsContainer.Get(), _gotItems, _submarine); }

// Uses the container's first child as both the first cell and the template for the others. Each
// call adds copies and shifts the row again, so a container should be filled once.
void PartySubmarineEndGameWindow::DrawItemViews(
    engine::GameObject* container, std::vector<ItemCount>& items, const UserPartySubmarine* submarine)
{
    const auto children = container != nullptr ? container->Children() : std::vector<engine::GameObject*>{};
    if (children.empty()) {
        return;
    }
    engine::GameObject& first = *children.front();
    // With nothing earned the template itself is hidden, or it would stay as an empty cell.
    if (items.empty()) {
        first.SetActive(false);
        return;
    }
    if (const auto catalogue = submarine != nullptr ? submarine->Static() : nullptr) {
        // Sorts the caller's own list, so the window's later drop uses the same order as the row;
        // without a catalogue the order stays as it came.
        catalogue->SortItemCountList(items);
    }
    TrainLayout::Cell(first).SetItemCount(items[0]);
    for (std::size_t i = 1; i < items.size(); ++i) {
        TrainLayout::Cell(EndItemCopy(first, static_cast<float>(i), *container)).SetItemCount(items[i]);
    }
    // The row grows to the right of the first view: move it back so it stays centred.
    const float pitch = engine::RectTransform::Ensure(first).SizeDelta().x + END_ITEM_SPACING;
    // Half the row's growth: three items at a pitch of 100 shift by -100, so views at 0, 100 and
    // 200 end at -100, 0 and 100. A single item does not move.
    const engine::Vector2 shift{-pitch * static_cast<float>(items.size() - 1) / 2, 0};
    // The children are read again because the list taken at the start lacks the new copies.
    for (engine::GameObject* view : container->Children()) {
        auto& rect = engine::RectTransform::Ensure(*view);
        rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
    }
}

std::vector<ItemCount> PartySubmarineEndGameWindow::KnownItems(const Items& items)
{
    std::vector<ItemCount> known;
    for (const auto& [itemId, count] : items) {
        ItemCount entry(itemId, count);
        // An id without a catalogue item is left out, as there would be nothing to draw or drop
        // for it.
        if (entry.GetItem() != nullptr) {
            known.push_back(entry);
        }
    }
    return known;
}

void PartySubmarineEndGameWindow::DropAndHide()
{
    PartySubmarineWindow* lobby = PartySubmarineWindow::Instance.Get();
    // With no lobby to wait for, the window closes at once and nothing flies.
    if (lobby == nullptr) {
        HideNow();
        return;
    }
    // The wait can outlast this window, so the callback holds a handle and does nothing if the
    // window has gone.
    const engine::Handle<PartySubmarineEndGameWindow> self(this);
    lobby->OpenAnimEndPromise().Done([self] {
        if (PartySubmarineEndGameWindow* window = self.Get()) {
            // Dropped before closing, while the window and its item list are still there.
            window->DropItems();
            window->HideNow();
        }
    });
}

void PartySubmarineEndGameWindow::DropItems()
{
    HUD* hud = Game::HUD.Get();
    if (hud == nullptr || _gotItems.empty()) {
        return;
    }
    const engine::Vector3 centre{
        static_cast<float>(engine::Screen::Width()) / 2.0f, static_cast<float>(engine::Screen::Height()) / 2.0f, 0};
    const engine::Camera* camera = engine::Camera::Main();
    // The drop starts from the middle of the screen, turned into world space by the main camera;
    // without a camera the pixel position is passed as it is.
    hud->DropController().DropItems(_gotItems, camera != nullptr ? camera->ScreenToWorldPoint(centre) : centre, true);
}

void PartySubmarineEndGameWindow::HideNow()
{
    // Has to precede Close, since OnAwake barred closing.
    CanClose.SetValue(true);
    Close();
}

void PartySubmarineEndGameWindow::OnDestroy()
{
    // Cleared only if it still points here: another window of this kind may have put itself there
    // in its Init.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
