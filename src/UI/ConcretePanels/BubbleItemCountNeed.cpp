/*
 * Shows an item need and routes the button's click through the panel's callback action.
 * SetItemCountNeed subscribes to changes of the needed item, and each change runs Refresh, which
 * updates the view and the find sign. IsEnough decides both the sign and which action a click
 * runs.
 */
#include "UI/ConcretePanels/BubbleItemCountNeed.h"

#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountNeedView.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

engine::GameObject& BubbleItemCountNeed::Init(::MapObject* obj)
{
    ConcreteUiPanel::Init(obj);
    _click.Dispose();
    if (BasicButton* button = btn.Get()) {
        _click = button->onClick().Subscribe([this](const engine::Unit&) {
            if (CallbackAction()) {
                CallbackAction()();
            }
        });
    }
    // Init clears the action, so SetEnoughNotEnoughActions has to come after it. The click handler
    // looks the action up at click time.
    SetCallbackAction(nullptr);
    return GetGameObject();
}

void BubbleItemCountNeed::SetItemCountNeed(const std::optional<ItemCount>& need)
{
    // The subscription to the previous item ends even when the new need is empty.
    _needChanged.End();
    if (itemCountNeed) {
        itemCountNeed->Set(need);
    }
    std::shared_ptr<Item> item = need ? need->GetItem() : nullptr;
    if (item != nullptr) {
        _needChanged.Start(item, [this] { Refresh(); });
    }
    Refresh();
}

void BubbleItemCountNeed::SetEnoughNotEnoughActions(std::function<void()> enough, std::function<void()> notEnough)
{
    SetCallbackAction([this, enough = std::move(enough), notEnough = std::move(notEnough)] {
        // Chosen on each click, so a need met after setup runs the enough action.
        const std::function<void()>& action = IsEnough() ? enough : notEnough;
        if (action) {
            action();
        }
    });
}

bool BubbleItemCountNeed::IsEnough() const
{
    const ItemCountNeedView* view = itemCountNeed.Get();
    return view != nullptr && view->GetItem() != nullptr && view->IsEnough();
}

void BubbleItemCountNeed::OnDestroy()
{
    _needChanged.End();
    _click.Dispose();
    ConcreteUiPanel::OnDestroy();
}

void BubbleItemCountNeed::Refresh()
{
    if (itemCountNeed) {
        itemCountNeed->UpdateNeed();
    }
    if (btnFind) {
        btnFind->GetGameObject().SetActive(!IsEnough());
    }
}
