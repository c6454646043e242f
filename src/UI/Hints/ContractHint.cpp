/*
 * Fills a production contract's hint in steps: name, time, needed items, then the bottom line if
 * the flag in the data pair asks for it. SetData works out once whether the contract belongs to
 * one of the user's collectors, and that answer hides the time and the needs and chooses the
 * background. The needed items and their counter views are kept in two parallel lists, which
 * RefreshNeedViews walks again whenever the user's items report an update.
 */
#include "UI/Hints/ContractHint.h"

#include "Game.h"
#include "Static/Contracts/Contract.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "UI/General/ItemCountView.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/AnimalCollectors/UserBees.h"
#include "User/AnimalCollectors/UserHedgehogs.h"
#include "User/AnimalCollectors/UserSquirrels.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

void SetShown(engine::GameObject* object, bool shown)
{
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

int PlayerLevel()
{
    // Without a user or a level the result is 0, so anything with a positive needed level counts
    // as locked.
    return Game::User && Game::User->Level ? Game::User->Level->Id : 0;
}

template <class Collector>
bool Produces(const std::shared_ptr<Collector>& collector, const Contract& contract)
{
    // The match is by address: an equal contract held in another object does not count, and a null
    // collector gives false.
    return collector && collector->ProductionContract().get() == &contract;
}

} // namespace

void ContractHint::SetData(std::pair<std::shared_ptr<Contract>, bool> data)
{
    // This copy keeps the contract alive for the fill steps, independent of the pair that is moved
    // into the base class later.
    const std::shared_ptr<Contract> contract = data.first;
    if (!contract) {
        return;
    }
    _data = data;
    // Must be set before FillNeeds, which tests the list for emptiness and builds one counter per
    // entry.
    _itemsData = contract->InItems;
    const bool beeLike = IsBeeLike(*contract);
    if (nameText) {
        nameText->SetText(contract->Name());
    }
    FillTime(*contract, beeLike);
    FillNeeds(*contract, beeLike);
    if (data.second) {
        FillBottomLine(*contract, beeLike);
    } else {
        SwitchOffBottomLine();
    }
    _itemsSubscription.Dispose();
    if (Game::User && Game::User->Items) {
        _itemsSubscription = Game::User->Items->Updated.Subscribe([this] { RefreshNeedViews(); });
    }
    HintGeneric::SetData(std::move(data));
    if (Rect() != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Rect());
    }
}

void ContractHint::OnOnDestroy()
{
    HintGeneric::OnOnDestroy();
    // The callback captures this, so the watch must end with the hint or a later item update would
    // reach a destroyed object.
    _itemsSubscription.Dispose();
}

bool ContractHint::IsBeeLike(const Contract& contract)
{
    if (!Game::User) {
        return false;
    }
    const UserData& user = *Game::User;
    return Produces(user.Hedgehogs, contract) || Produces(user.Bees, contract) || Produces(user.Squirrels, contract)
        || Produces(user.Dogs, contract);
}

void ContractHint::FillTime(const Contract& contract, bool beeLike)
{
    // Hidden before any early return, so a refill does not keep the spacer of a contract that had
    // no time.
    SetShown(spacer.Get(), false);
    if (!timeText) {
        return;
    }
    timeText->GetGameObject().SetActive(!beeLike);
    if (beeLike) {
        return;
    }
    const int seconds = contract.GetTime(true, nullptr);
    // For a time below one second the text object stays active but empty, and the spacer is shown
    // with it.
    if (seconds < 1) {
        timeText->SetText({});
        SetShown(spacer.Get(), true);
        return;
    }
    timeText->SetText(TextFormatting::GetNumericTime(seconds));
}

void ContractHint::FillNeeds(const Contract& contract, bool beeLike)
{
    // Old counters go before the cases are told apart, so a refill that shows no needs leaves none
    // behind for the item watch to update.
    RemoveNeedViews();
    const std::optional<ItemCount> shown = contract.ShowResult();
    const std::shared_ptr<Item> result = shown ? shown->GetItem() : nullptr;
    // A contract without a result is never locked. With a needed level of 5, a player at 4 is
    // locked and a player at 5 is not.
    const bool locked = result && PlayerLevel() < result->NeedLevel;
    if (levelText) {
        levelText->GetGameObject().SetActive(locked);
        if (locked) {
            levelText->SetText(Utils::Localize("need_user_level", {std::to_string(result->NeedLevel)}));
        }
    }
    // A locked run's needs are not shown: its row goes, so the level stands in its place.
    const bool needs = !locked && !beeLike && !_itemsData.empty();
    SetShown(needContainer.Get(), needs);
    if (needs) {
        MakeNeedViews();
    }
}

void ContractHint::MakeNeedViews()
{
    if (!counter || !needContainer) {
        return;
    }
    for (const ItemCount& entry : _itemsData) {
        auto* view = counter->Instantiate(needContainer.Get()).GetComponent<ItemCountView>();
        if (view != nullptr) {
            view->SetItem(entry.GetItem()).Done();
            _instatiatedViews.emplace_back(view);
        }
    }
    // Writes the first amounts once the views exist; later ones come through the item watch.
    RefreshNeedViews();
}

void ContractHint::RemoveNeedViews()
{
    for (const auto& view : _instatiatedViews) {
        if (view) {
            engine::Object::DestroyImmediate(&view->GetGameObject());
        }
    }
    _instatiatedViews.clear();
}

void ContractHint::RefreshNeedViews()
{
    // The shorter list sets the bound, so an update that arrives while no counters are built does
    // nothing.
    const std::size_t shown = std::min(_itemsData.size(), _instatiatedViews.size());
    for (std::size_t i = 0; i < shown; ++i) {
        ItemCountView* view = _instatiatedViews[i].Get();
        const std::shared_ptr<Item> item = _itemsData[i].GetItem();
        if (view == nullptr || !view->count) {
            continue;
        }
        const int amount = item ? item->UserAmountFromAreaAndMain() : 0;
        view->count->SetText(std::to_string(amount) + "/" + std::to_string(_itemsData[i].Count));
        // Holding 3 of 5 gives "3/5" in the not-enough colour; 5 of 5 already counts as enough.
        view->count->SetColor(amount < _itemsData[i].Count ? materialNotEnough : materialEnough);
    }
}

void ContractHint::SwitchOffBottomLine()
{
    SetShown(amountBlock.Get(), false);
    if (storagePicture) {
        storagePicture->GetGameObject().SetActive(false);
    }
    SetBackgrounds(false, true, false);
}

void ContractHint::FillBottomLine(const Contract& contract, bool beeLike)
{
    SetShown(amountBlock.Get(), true);
    // Exactly one flag is true here: the first background for ordinary contracts, the third for
    // those of collectors.
    SetBackgrounds(!beeLike, false, beeLike);
    const std::optional<ItemCount> shown = contract.ShowResult();
    const std::shared_ptr<Item> result = shown ? shown->GetItem() : nullptr;
    // A missing result gives an empty type and an amount of 0, which ends in the general
    // "you_have" text.
    const std::string type = result ? result->Type : std::string();
    const std::string amount = std::to_string(result ? result->UserAmountFromAreaAndMain() : 0);
    std::optional<engine::Sprite> picture;
    std::string text;
    if (type == "shed") {
        text = Utils::Localize("in_ambar", {amount});
        picture = shedPicture;
    } else if (type == "silos") {
        text = Utils::Localize("in_silos", {amount});
        picture = siloPicture;
    } else if (type == "fishstorage") {
        text = Utils::Localize("you_have", {amount});
        picture = fishStoragePicture;
    } else if (type == "box") {
        // The key itself depends on the contract's icon name, and the amount is not passed.
        text = Utils::Localize("estate_helicopter_contract_hint_puzzle_in_box_" + contract.IconName);
    } else {
        text = Utils::Localize("you_have", {amount});
    }
    if (amountText) {
        amountText->SetText(text);
    }
    if (storagePicture) {
        storagePicture->SetPreserveAspect(true);
        // Types that set no picture, such as "box", hide the image, so a refill does not show the
        // previous storage.
        storagePicture->GetGameObject().SetActive(picture.has_value());
        storagePicture->SetSprite(picture);
    }
}

void ContractHint::SetBackgrounds(bool first, bool second, bool third)
{
    const bool shown[] = {first, second, third};
    // Flags match backgrounds by index. A shorter list is accepted, and entries after the third
    // are left untouched.
    for (std::size_t i = 0; i < backgrounds.size() && i < 3; ++i) {
        SetShown(backgrounds[i].Get(), shown[i]);
    }
}
