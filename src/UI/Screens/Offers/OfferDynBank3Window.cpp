/*
 * Lets the player fill a row of slots from a list of choices and then buy the pack. OnAwake finds
 * the views and wires the fixed buttons, then Init takes the offer, builds a clickable view per
 * choice and restores an earlier selection. The selected vector is the source for the slots:
 * clicks change it, and Redraw copies it onto the slot views and the buy button. Buy and Close
 * both send it to the offer as list positions, with buyMode keeping them from sending it twice.
 */
#include "UI/Screens/Offers/OfferDynBank3Window.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Bank/UserBank.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/TextHintBubble.h"
#include "UI/Hints/TextImageHintBubble.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/DynBank3ItemView.h"
#include "UI/Screens/Offers/OfferDynBank3HelpWindow.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferDynBank3.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace {

// Margin that keeps the normalized scroll position strictly between 0 and 1 when a scroll button
// is pressed.
constexpr float SCROLL_EDGE = 0.0001f;
// Horizontal distance between the left offsets of neighbouring choices, also used to size the
// scrolled content.
constexpr float CHOICE_STEP = 180;

void AttachItemHint(engine::GameObject& view, const ItemCount& itemCount)
{
    // An item count that resolves to no item gets no hint, and its view still works as a choice.
    const std::shared_ptr<Item> item = itemCount.GetItem();
    if (item == nullptr) {
        return;
    }
    // Name and description are stored in the callback by value when the hint is attached, so
    // showing it later doesn't look the item up again.
    HintBuilder::SetupOnClick<TextHintBubble>(view,
        [data = std::pair{item->Name(), item->GetDescNeedFor()}](TextHintBubble& hint) { hint.SetData(data); }, nullptr,
        "TextHintBubble")
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, -0.2f);
}

} // namespace

OfferDynBank3Window* OfferDynBank3Window::Of(std::shared_ptr<UserOfferDynBank3> userOfferDynBank3)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(userOfferDynBank3)) : nullptr;
}

OfferDynBank3Window* OfferDynBank3Window::Of(WindowsController& windows, std::shared_ptr<UserOfferDynBank3> userOfferDynBank3)
{
    // The callback moves from this function's own parameter through a reference, so it has to run
    // before ScreenChange returns.
    return windows.ScreenChange<OfferDynBank3Window>(
        false, [&userOfferDynBank3](OfferDynBank3Window& window) { window.Init(std::move(userOfferDynBank3)); });
}

void OfferDynBank3Window::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    title = TrainLayout::Text(root, "title");
    desc = TrainLayout::Text(root, "desc");
    timer = TrainLayout::Text(root, "timer");
    buyBtn = TrainLayout::TextIconButton(root, "buyBtn");
    for (engine::GameObject* slot : TrainLayout::Children(root, "slotsItems")) {
        slotsItems.emplace_back(&DynBank3ItemView::On(*slot));
    }
    itemContainer = TrainLayout::Node(root, "itemContainer");
    rewardContainer = OfferViews::Rect(root, "rewardContainer");
    rewardHintBtn = TrainLayout::PlainButton(root, "rewardHintBtn");
    helpBtn = TrainLayout::PlainButton(root, "helpBtn");
    // The scroll component is added in code and moves itemContainer sideways only. Without the
    // list or the container scrollRect stays empty, and Scroll then does nothing.
    if (engine::GameObject* list = TrainLayout::Node(root, "scrollRect"); list != nullptr && itemContainer) {
        auto& scroll = list->AddComponent<engine::ScrollRect>();
        scroll.SetContent(&engine::RectTransform::Ensure(*itemContainer));
        scroll.SetVertical(false);
        scrollRect = &scroll;
    }
    scrollLeftBtn = TrainLayout::PlainButton(root, "scrollLeftBtn");
    scrollRightBtn = TrainLayout::PlainButton(root, "scrollRightBtn");
    dynBank3ItemPf = WindowTemplates::Load(ITEM_PATH);

    for (std::size_t slot = 0; slot < slotsItems.size(); ++slot) {
        if (DynBank3ItemView* view = slotsItems[slot].Get()) {
            // The handler keeps the slot's index and not its item, because the item in a slot
            // changes as the selection shifts.
            view->OnClick([this, slot] { OnSlotClick(slot); });
        }
    }
    if (BasicButton* help = helpBtn.Get()) {
        _clicks.Add(help->onClick().Subscribe([this](engine::Unit) { ShowTutor(); }));
    }
    // Left gets the positive speed and right the negative one, as the velocity moves the content:
    // pushing it right brings earlier choices into view.
    for (auto [button, velocity] : {std::pair{scrollLeftBtn.Get(), BTN_SCROLL_SPEED}, std::pair{scrollRightBtn.Get(), -BTN_SCROLL_SPEED}}) {
        if (button != nullptr) {
            _clicks.Add(button->onClick().Subscribe([this, velocity](engine::Unit) { Scroll(velocity); }));
        }
    }
    // Nothing is selected yet, so this empties the slot views and disables the buy button if there
    // are slots to fill.
    Redraw();
}

void OfferDynBank3Window::Init(std::shared_ptr<UserOfferDynBank3> offer)
{
    userOfferDynBank3 = std::move(offer);
    // The window stays open without an offer. OnChoiceClick, Buy and Close therefore check for
    // null themselves, while ShowReward and SelectedPositions rely on their callers having done
    // so.
    if (userOfferDynBank3 == nullptr) {
        GameLogger::error(ClassName() + " init failed UserOfferDynBank3 is null");
        return;
    }
    WindowLayout::SetText(title, userOfferDynBank3->Title());
    WindowLayout::SetText(desc, userOfferDynBank3->Desc());
    WindowLayout::SetText(timer, TextFormatting::GetCharNumericTime(userOfferDynBank3->TimeLeft(), false));
    if (ButtonTextIcon* button = buyBtn.Get()) {
        UserBank::MakeBuyButton(button, userOfferDynBank3->BankItem.get(), [this] { Buy(); });
    }
    const std::vector<ItemCount>& forSelect = userOfferDynBank3->ItemsForSelect;
    if (dynBank3ItemPf && itemContainer) {
        for (std::size_t choice = 0; choice < forSelect.size(); ++choice) {
            // Each choice has its own instance, and its index in ItemsForSelect is what the click
            // handler passes on, so the list's order must not change while the window is open.
            engine::GameObject& made = dynBank3ItemPf->Instantiate(itemContainer.Get());
            DynBank3ItemView& view = DynBank3ItemView::On(made);
            view.Init(forSelect[choice]);
            view.OnClick([this, choice] { OnChoiceClick(choice); });
            AttachItemHint(made, forSelect[choice]);
            choices.emplace_back(&view);
            // Offsets start at 10 and grow by the step: choices 0, 1 and 2 sit at 10, 190 and 370.
            engine::RectTransform::Ensure(made).SetAnchoredPosition({CHOICE_STEP * static_cast<float>(choice) + 10, 0});
        }
        engine::RectTransform& content = engine::RectTransform::Ensure(*itemContainer);
        // The width follows the number of choices, so three of them give 3 * 180 + 10 = 550. The
        // height is kept as it was laid out.
        content.SetSizeDelta({CHOICE_STEP * static_cast<float>(forSelect.size()) + 10, content.SizeDelta().y});
    }
    // The saved positions are turned back into item counts, the form the slots show. An offer with
    // no saved choice yields an empty list, and the slots start empty.
    selected.clear();
    for (int position : userOfferDynBank3->SelectedItemsPositions.value_or(std::vector<int>{})) {
        // A position past the list names nothing the player could have chosen.
        if (position >= 0 && static_cast<std::size_t>(position) < forSelect.size()) {
            selected.push_back(forSelect[static_cast<std::size_t>(position)]);
        }
    }
    ShowReward();
    Redraw();
}

// The fixed reward: the entity its first item count names, with its hint.
void OfferDynBank3Window::ShowReward()
{
    const std::vector<ItemCount>& reward = userOfferDynBank3->Reward;
    if (!reward.empty() && rewardContainer && Game::Static != nullptr && Game::Static->Entities != nullptr) {
        if (const auto entity = Game::Static->Entities->Get(reward.front().ItemId)) {
            IconPlacer::InstantiateEntityIconInsideRect(*rewardContainer, entity.get(), 1, 5)
                .Done([](const auto&) {}, [](const std::exception_ptr&) {});
        }
    }
    if (BasicButton* hint = rewardHintBtn.Get()) {
        // The offer's id completes both the text key and the image path: id 12 gives
        // "offer_hint_desc_12" and "img/offers/hints/offer_hint_12".
        const std::string id = std::to_string(userOfferDynBank3->Id);
        HintBuilder::SetupOnClick<TextImageHintBubble>(hint->GetGameObject(),
            [data = std::pair{Utils::Localize(HINT_DESC + id), HINT_IMG_PATH + id}](TextImageHintBubble& bubble) {
                bubble.SetData(data);
            },
            nullptr, "TextImageHintBubble")
            .SetPosition(DisplayPosition::TransformGlobal)
            .SetDisplayPivot(0.5f, -0.1f);
    }
}

void OfferDynBank3Window::OnSlotClick(std::size_t slot)
{
    // Filled slots are always the first ones, so an index at or past the selection's size is an
    // empty slot and the click is ignored.
    if (slot >= selected.size()) {
        return;
    }
    slotsItems[slot]->Clear();
    // Erasing moves later items one slot forward. With A, B, C chosen, a click on slot 1 leaves A,
    // C, and Redraw then shows C in slot 1 and clears slot 2.
    selected.erase(selected.begin() + static_cast<std::ptrdiff_t>(slot));
    Redraw();
}

void OfferDynBank3Window::OnChoiceClick(std::size_t choice)
{
    if (userOfferDynBank3 == nullptr || choice >= userOfferDynBank3->ItemsForSelect.size()) {
        return;
    }
    // Two conditions must hold for a choice to be added: some slot view is empty, and the
    // selection is shorter than the row. The same choice may be taken more than once, since
    // nothing here looks for duplicates.
    const auto empty = std::find_if(slotsItems.begin(), slotsItems.end(),
        [](const engine::Handle<DynBank3ItemView>& slot) { return slot && slot->IsEmpty(); });
    if (empty == slotsItems.end() || selected.size() >= slotsItems.size()) {
        return;
    }
    const ItemCount& chosen = userOfferDynBank3->ItemsForSelect[choice];
    selected.push_back(chosen);
    (*empty)->Init(chosen);
    Redraw();
}

// Rebuilds the slot views from selected, so any change to that vector must be followed by this
// call. A missing view is skipped but still counts as a slot.
void OfferDynBank3Window::Redraw()
{
    for (std::size_t slot = 0; slot < slotsItems.size(); ++slot) {
        DynBank3ItemView* view = slotsItems[slot].Get();
        if (view == nullptr) {
            continue;
        }
        if (slot < selected.size()) {
            view->Init(selected[slot]);
        } else {
            view->Clear();
        }
    }
    if (ButtonTextIcon* button = buyBtn.Get()) {
        // The button is enabled only for a full row, the same condition that Buy checks again.
        button->SetButtonEnabled(selected.size() == slotsItems.size());
    }
}

void OfferDynBank3Window::Scroll(float velocity)
{
    if (engine::ScrollRect* list = scrollRect.Get()) {
        // The position is pulled just inside the ends before the speed is set: 0 becomes 0.0001
        // and 1 becomes 0.9999.
        list->SetHorizontalNormalizedPosition(std::clamp(list->HorizontalNormalizedPosition(), SCROLL_EDGE, 1 - SCROLL_EDGE));
        list->SetVelocity({velocity, 0});
    }
}

std::vector<int> OfferDynBank3Window::SelectedPositions() const
{
    std::vector<int> positions;
    const std::vector<ItemCount>& forSelect = userOfferDynBank3->ItemsForSelect;
    for (const ItemCount& chosen : selected) {
        // Entries of selected come from ItemsForSelect, so the search finds a match. Id and count
        // are compared together, which tells apart two choices of the same item in different
        // amounts.
        const auto found = std::find_if(forSelect.begin(), forSelect.end(),
            [&chosen](const ItemCount& choice) { return choice.ItemId == chosen.ItemId && choice.Count == chosen.Count; });
        positions.push_back(static_cast<int>(found - forSelect.begin()));
    }
    return positions;
}

void OfferDynBank3Window::Buy()
{
    if (userOfferDynBank3 == nullptr || selected.size() != slotsItems.size()) {
        return;
    }
    // Must be set before Close below, which would otherwise send the selection a second time.
    buyMode = true;
    // The chain holds its own reference to the offer, because the window is closed before the
    // server has answered.
    std::shared_ptr<UserOfferDynBank3> offer = userOfferDynBank3;
    // The purchase is started only after the selection has been accepted. If saving fails, the
    // chain skips the purchase and the error is dropped.
    offer->SelectItems(SelectedPositions())
        .Then([offer] { offer->BuyBankItem(offer->BankItem.get(), nullptr, nullptr); })
        .Done([] {}, [](const std::exception_ptr&) {});
    Close();
}

void OfferDynBank3Window::Close()
{
    // Leaving without buying saves even a partly filled row. WasClose keeps a repeated Close from
    // sending it again.
    if (!buyMode && userOfferDynBank3 != nullptr && !WasClose()) {
        userOfferDynBank3->SelectItems(SelectedPositions()).Done([] {}, [](const std::exception_ptr&) {});
    }
    AbstractWindow::Close();
}

void OfferDynBank3Window::ShowTutor()
{
    OfferDynBank3HelpWindow::Of().Done([](OfferDynBank3HelpWindow*) {}, [](const std::exception_ptr&) {});
}

UserOffer* OfferDynBank3Window::Offer() const { return userOfferDynBank3.get(); }
