/*
 * Opens a help popup about needed items and fills it. Of asks the windows controller for the
 * window and hands it Init as the setup step. OnAwake binds the nodes and loads the icon template,
 * and Init depends on that: it stores the items, wires the OK button, sets the texts and portrait,
 * then ends with FillItems and AnimateBubble. A part whose node was not found is skipped.
 */
#include "UI/Screens/Storage/StorageUpgradeHelpWindow.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Storage/IconTextView.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace {

constexpr const char* HELP_PERS_PATH = "img/storage/help/pers";
// The colour of the guide's portrait while it has no art.
constexpr const char* HELP_PERS_KIND = "helper";
constexpr float HELP_ITEM_SPACING = 16;

// Gives the loaded template the IconTextView that FillItems asks for after instantiating it.
void AttachHelpItem(engine::GameObject& root) { root.AddComponent<IconTextView>(); }

} // namespace

StorageUpgradeHelpWindow* StorageUpgradeHelpWindow::Of(const std::vector<ItemCount>& items)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, items) : nullptr;
}

StorageUpgradeHelpWindow* StorageUpgradeHelpWindow::Of(WindowsController& windows, const std::vector<ItemCount>& items)
{
    // The list is captured by value, so the setup step does not depend on the caller's vector
    // still existing when it runs.
    return windows.ScreenChange<StorageUpgradeHelpWindow>(
        false, [items](StorageUpgradeHelpWindow& window) { window.Init(items); }, false);
}

void StorageUpgradeHelpWindow::OnAwake()
{
    ScaleOnAppear = false;
    const engine::GameObject& root = GetGameObject();
    header = TrainLayout::Text(root, "header");
    itemContainer = TrainLayout::Node(root, "itemContainer");
    if (itemContainer != nullptr) {
        // The row layout places the icons, so FillItems only adds children and sets no positions.
        engine::HorizontalLayoutGroup::AddCentredRow(*itemContainer, HELP_ITEM_SPACING);
    }
    itemTemplate = WindowTemplates::Load("Windows/IconTextView", AttachHelpItem);
    persAvatarImage = TrainLayout::Image(root, "persAvatarImage");
    okBtn = TrainLayout::TextButton(root, "okBtn");
    if (engine::GameObject* bubble = TrainLayout::Node(root, "bubbleCanvasGroup")) {
        auto* group = bubble->GetComponent<engine::CanvasGroup>();
        // A CanvasGroup already on the bubble is reused; one is added only when there is none,
        // since AnimateBubble needs it for the fade and for blocking taps.
        bubbleCanvasGroup = group != nullptr ? group : &bubble->AddComponent<engine::CanvasGroup>();
    }
    desc = TrainLayout::Text(root, "desc");
}

void StorageUpgradeHelpWindow::Init(const std::vector<ItemCount>& items)
{
    _items = items;
    _okClick.Dispose();
    if (ButtonText* ok = okBtn.Get()) {
        // Old listeners go before the new one is added, so after a repeated Init one tap still
        // calls Close once.
        ok->onClick().Clear();
        _okClick = ok->onClick().Subscribe([this](const engine::Unit&) { Close(); });
        ok->SetText(Utils::Localize("ok"));
    }
    if (engine::Text* text = header.Get()) {
        text->SetText(Utils::Localize("storage_upgrade_help_title"));
    }
    if (engine::Image* pers = persAvatarImage.Get()) {
        IconPlacer::LoadOrStandIn(pers, HELP_PERS_PATH, IconStandIn::PortraitOf(HELP_PERS_KIND, Utils::Localize("character"), "pers"))
            .Done();
    }
    FillItems();
    AnimateBubble();
}

void StorageUpgradeHelpWindow::FillItems()
{
    if (itemContainer != nullptr) {
        // Loops over a copy of the child list, because destroying children could change the
        // container's own list during the walk.
        for (engine::GameObject* child : std::vector<engine::GameObject*>(itemContainer->Children())) {
            engine::Object::Destroy(child);
        }
    }
    std::shared_ptr<Item> firstGood;
    for (const ItemCount& need : _items) {
        const std::shared_ptr<Item> item = need.GetItem();
        // Money and unresolved items get no icon and cannot supply the description. For needs of
        // coins, planks and nails, the icons are planks and nails, and the text is the one for
        // planks.
        if (item == nullptr || item->IsMoney()) {
            continue;
        }
        // Chosen before the template check, so the description is filled even when no icon can be
        // created.
        if (firstGood == nullptr) {
            firstGood = item;
        }
        if (!itemTemplate || itemContainer == nullptr) {
            continue;
        }
        auto* view = itemTemplate->Instantiate(itemContainer).GetComponent<IconTextView>();
        if (view != nullptr && view->Image() != nullptr) {
            IconPlacer::LoadItemImage(view->Image(), *item).Done();
        }
    }
    if (engine::Text* text = desc.Get()) {
        // When no good was found, the empty string also clears text left by an earlier call.
        text->SetText(firstGood != nullptr ? firstGood->GetDescWhereCanGet() : std::string());
    }
}

// The bubble slides in from the left while it fades in, and takes taps once it is in place.
void StorageUpgradeHelpWindow::AnimateBubble()
{
    engine::CanvasGroup* group = bubbleCanvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(0);
    group->SetInteractable(false);
    engine::RectTransform& rect = engine::RectTransform::Ensure(group->GetGameObject());
    // The current position is the end point of the slide. With x at 200 and the offset of -120,
    // the bubble starts at 80 and returns to 200, while y stays the same.
    const engine::Vector2 place = rect.AnchoredPosition();
    rect.SetAnchoredPosition({place.x + bubbleStartOffset.x, place.y + bubbleStartOffset.y});
    // The tween callbacks capture handles and test them, so a step that runs after the bubble is
    // gone does nothing.
    engine::Handle<engine::CanvasGroup> bubble(group);
    engine::Handle<engine::RectTransform> bubbleRect(&rect);
    // A sequence left from an earlier call would otherwise keep writing the same position and
    // alpha.
    _bubbleTween.Kill();
    _bubbleTween = engine::Sequence::Create();
    // Join runs the fade beside the slide, both for BUBBLE_DURATION, and the appended callback
    // follows them, so taps are accepted after 0.75 seconds.
    _bubbleTween
        .Append(engine::Tween::To([bubbleRect] { return bubbleRect ? bubbleRect->AnchoredPosition() : engine::Vector2{}; },
            [bubbleRect](engine::Vector2 value) {
                if (bubbleRect) {
                    bubbleRect->SetAnchoredPosition(value);
                }
            },
            place, BUBBLE_DURATION))
        .Join(engine::Tween::To([bubble] { return bubble ? bubble->Alpha() : 1.0f; },
            [bubble](float value) {
                if (bubble) {
                    bubble->SetAlpha(value);
                }
            },
            1.0f, BUBBLE_DURATION))
        .AppendCallback([bubble] {
            if (bubble) {
                bubble->SetInteractable(true);
            }
        });
    _bubbleTween.SetLink(GetGameObject().LifeToken());
}

void StorageUpgradeHelpWindow::OnDestroy()
{
    _okClick.Dispose();
    _bubbleTween.Kill();
    AbstractWindow::OnDestroy();
}
