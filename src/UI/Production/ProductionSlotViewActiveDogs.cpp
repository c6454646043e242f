/*
 * Reuses the large cell for houses whose progress is a count and not a slot's time. SetSlot runs
 * the base set-up and then puts the collector's picture, hint and speed-up in place. UpdateTime
 * replaces the base version altogether and reads the collector through the view each time, while
 * derived cells change only Fill to supply other numbers.
 */
#include "UI/Production/ProductionSlotViewActiveDogs.h"

#include "Static/Contracts/Contract.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/ContractHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/IconPlacer.h"
#include "UI/Production/ProductionViewDogs.h"
#include "UI/Utils/Util.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr float GATHERING_HINT_X = 0.7f;
constexpr float GATHERING_HINT_Y = 0.5f;

} // namespace

void ProductionSlotViewActiveDogs::SetSlot(UserMapObjectSlotAbstract* slot, ProductionViewBase* view)
{
    ProductionSlotViewActive::SetSlot(slot, view);
    // A view of another type leaves this empty, and the steps that need a collector are then
    // skipped.
    _view = dynamic_cast<ProductionViewDogs*>(view);
    // The base shows this caption when the slot has no contract, but here the gathering comes from
    // the collector.
    Util::SetActive(emptyText.Get(), false);
    std::shared_ptr<UserAnimalCollectorBase> collector = _view ? _view->Collector() : nullptr;
    if (collector != nullptr) {
        ShowGathering(*collector);
    }
    // The base SetSlot has already called this override, but before _view was set, so the count
    // and price are brought up to date here.
    UpdateTime();
    BasicButton* button = speedupButton.Get();
    if (button == nullptr) {
        return;
    }
    // Comes after the base set-up so that this action is the one left on the button.
    engine::Handle<ProductionViewDogs> target = _view;
    button->SetOnDoubleClick([target] {
        if (ProductionViewDogs* alive = target.Get()) {
            alive->SpeedUpContract();
        }
    });
}

void ProductionSlotViewActiveDogs::ShowGathering(UserAnimalCollectorBase& collector)
{
    std::shared_ptr<::Contract> gathering = collector.ProductionContract();
    engine::Image* image = contractImage.Get();
    if (gathering == nullptr || image == nullptr) {
        return;
    }
    // The base hides the image when the slot has no contract, so it is switched on again.
    image->GetGameObject().SetActive(true);
    IconPlacer::LoadContractImage(image, *gathering).Done();
    // Set up again, the image's hint display shows this gathering from now on.
    auto& display = HintBuilder::SetupHintShower<HintDisplayMouseDown, ContractHint>(
        "ContractHint", image->GetGameObject(), [gathering](ContractHint& hint) { hint.SetData({gathering, true}); });
    display.SetDelayAppear(true).SetDisplayOffset(GATHERING_HINT_X, GATHERING_HINT_Y);
}

void ProductionSlotViewActiveDogs::UpdateTime()
{
    std::shared_ptr<UserAnimalCollectorBase> collector = _view ? _view->Collector() : nullptr;
    if (collector == nullptr) {
        return;
    }
    const auto [current, most] = Fill(*collector);
    if (engine::Text* text = timerText.Get()) {
        // With 3 gathered out of 10 the text reads "3/10".
        text->SetText(std::to_string(current) + "/" + std::to_string(most));
    }
    const int price = collector->GetMoney2ForSpeedUp();
    if (price != lastPrice) {
        lastPrice = price;
        if (engine::Text* text = speedupText.Get()) {
            text->SetText(std::to_string(price));
        }
    }
}

std::pair<int, int> ProductionSlotViewActiveDogs::Fill(UserAnimalCollectorBase& collector) const
{
    // A collector of another type gives the pair 0 and 0, which UpdateTime shows as "0/0".
    auto* dogs = dynamic_cast<UserAnimalCollector*>(&collector);
    return dogs != nullptr ? std::pair{dogs->GetCurrentContractValue(), dogs->MaxContractValue()} : std::pair{0, 0};
}
