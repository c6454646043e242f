/*
 * Fills the big guest bubble from a task and turns its buttons into one-shot actions. Attach finds
 * the parts, Init sets the content and click handlers, and OnStart adds the watch for presses
 * outside. Every way out goes through Close, which ends that watch, starts the base's scale-out
 * and hands control back through OnClose.
 */
#include "UI/Floating/Party/GuestBubbleBig.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Storage/IconTextView.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/ObservableUtils.h"
#include "User/Offers/Party/GuestTask.h"
#include "User/Offers/Party/PartyGuest.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

void GuestBubbleBig::Attach(engine::GameObject& root)
{
    auto& bubble = root.AddComponent<GuestBubbleBig>();
    bubble.reward = TrainLayout::Cell(root, "reward");
    if (engine::GameObject* node = TrainLayout::Node(root, "price")) {
        bubble.price = &node->AddComponent<IconTextView>();
    }
    bubble.icon = TrainLayout::Image(root, "icon");
    bubble.search = TrainLayout::PlainButton(root, "search");
    bubble.button = TrainLayout::PlainButton(root, "button");
    bubble.glow = TrainLayout::Node(root, "glow");
}

// Sets content only; binding to the map object is the base's Init, which this overload hides from
// calls made on this type.
void GuestBubbleBig::Init(std::shared_ptr<GuestTask> subTask, std::function<void()> onApply,
    std::function<void()> onSearch, std::function<void()> onClose)
{
    _task = std::move(subTask);
    _onApply = std::move(onApply);
    _onSearch = std::move(onSearch);
    OnClose = std::move(onClose);
    // Drops the previous call's subscriptions first, so a second Init doesn't run an action twice
    // per click. With a null task the bubble is left without them.
    _clicks.Clear();
    if (_task == nullptr) {
        return;
    }
    const bool clothes = _task->IsClothesTask();
    if (glow) {
        glow->SetActive(_task->PartyGuest != nullptr && _task->PartyGuest->IsMainGuest);
    }
    // Clothes are never locked here. Goods need every price entry covered: with two entries and
    // one short the button locks, while an empty price counts as covered.
    const bool usable = clothes
        || std::all_of(_task->Price.begin(), _task->Price.end(), [](const ItemCount& entry) { return entry.EnoughInUser(); });
    if (icon) {
        LoadTaskIcon(icon.Get(), *_task).Catch([](const std::exception_ptr&) {});
    }
    if (reward) {
        reward->SetCount(_task->Stars);
    }
    if (price) {
        price->SetText(Utils::Localize(clothes ? "change_clothes" : "give"));
        price->SetImageVisible(false);
    }
    if (button) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(button->GetGameObject()));
        button->SetLock(!usable, false, true);
        button->RemoveAllClickListeners();
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { Apply(); }));
    }
    if (search) {
        search->RemoveAllClickListeners();
        // Clothes have nothing to search for, so the button is hidden and gets no handler.
        search->GetGameObject().SetActive(!clothes);
        if (!clothes) {
            _clicks.Add(search->onClick().Subscribe([this](const engine::Unit&) { Search(); }));
        }
    }
}

void GuestBubbleBig::Apply()
{
    if (_onApply) {
        _onApply();
    }
    // Closing comes after the action, so the action still finds the bubble open.
    Close();
}

void GuestBubbleBig::Search()
{
    if (_onSearch) {
        _onSearch();
    }
    Close();
}

void GuestBubbleBig::OnStart()
{
    GuestBubble::OnStart();
    auto* canvas = GetComponent<engine::Canvas>();
    if (canvas != nullptr) {
        canvas->SetSortingOrder(SORTING_ORDER);
    }
    const MapBase* map = Game::Map();
    // The press is tested with the map view's camera, or the main camera when there is no map or
    // view port.
    engine::Camera* camera = map != nullptr && map->ViewPort ? map->ViewPort->Camera() : engine::Camera::Main();
    _outside = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
        &engine::RectTransform::Ensure(GetGameObject()), camera, [this] { Close(); });
}

void GuestBubbleBig::Close()
{
    // Disposed before anything else, so a further outside press can't call Close again.
    _outside.Dispose();
    if (IsClosing()) {
        return;
    }
    GuestBubble::Close();
    // Emptied before it is called, so a repeated or nested Close finds nothing to run. It runs
    // once the scale-out has been started, without waiting for its end.
    if (auto onClose = std::exchange(OnClose, nullptr)) {
        onClose();
    }
}

void GuestBubbleBig::OnDestroy()
{
    // Covers a bubble destroyed without Close; the callbacks hold a plain this.
    _outside.Dispose();
    _clicks.Dispose();
    GuestBubble::OnDestroy();
}
