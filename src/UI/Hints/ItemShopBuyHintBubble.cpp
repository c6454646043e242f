/*
 * Tells the player how many pieces are still to be delivered and offers a button to the building
 * concerned. SetData builds the icon, the button and the text from one tuple; a click closes the
 * windows first and then uses Actions either to show the producer or to open the shop. IsPreset
 * decides both the button's label and its action, so the two agree.
 */
#include "UI/Hints/ItemShopBuyHintBubble.h"

#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/HintViews.h"
#include "UI/Hints/ItemSourceHintChain.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

void ItemShopBuyHintBubble::SetData(std::tuple<std::shared_ptr<Item>, std::shared_ptr<Entity>, int, int> data)
{
    MakeTransparent();
    const auto& [item, entity, need, has] = data;
    if (!item || !entity) {
        return;
    }
    HintViews::Show(buildingPlace.Get(), true);
    if (buildingPlace) {
        _productionIconEntity.Build(*buildingPlace, *entity);
    }
    // The former click subscription ends before a new one is made, so a refilled button acts for
    // the new item only.
    _click.Dispose();
    if (button) {
        HintViews::Show(button.Get(), true);
        _click = button->onClick().Subscribe([this, item, entity](const engine::Unit&) { ClickButton(item, entity); });
        button->SetText(Utils::Localize(IsPreset(*entity) ? "go_to" : "to_shop"));
    }
    HintViews::SetText(resultDesc.Get(), GetHintDesc(*item, *entity, need, has));
    // item and entity are bound to parts of data, so the move has to come after their last use.
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

void ItemShopBuyHintBubble::ClickButton(std::shared_ptr<Item> item, std::shared_ptr<Entity> entity)
{
    // The closing may take this hint with it, so the callback captures a weak reference to the
    // actions and its own item and entity, never this.
    const std::weak_ptr<IItemSourceActions> actions = Actions;
    ItemSourceHintChain::CloseAllWindows(HINTBUBBLE_TAG)
        .Then([actions, item, entity] {
            const auto live = actions.lock();
            if (!live || !item || !entity) {
                return;
            }
            if (IsPreset(*entity)) {
                live->ShowProducer(*item, true);
            } else {
                live->OpenShop(*entity);
            }
        })
        .Done();
}

std::string ItemShopBuyHintBubble::GetHintDesc(const Item& item, const Entity& entity, int need, int has)
{
    const std::string remaining = std::to_string(need - has);
    const std::string model = "need_to_deliver_" + entity.ModelId;
    const std::string type = "need_to_deliver_" + entity.Type;
    // Candidates run from the most specific key to the most general, and the first one with a
    // translation wins. For ModelId "Mine", need 5 and has 2, the first tried is
    // "need_to_deliver_Mine_3", then "need_to_deliver_Mine", then the same pair for the type. Keys
    // ending in the remaining number are tried only once at least one piece is there.
    std::vector<std::string> keys;
    if (has >= 1) {
        keys.push_back(model + "_" + remaining);
    }
    keys.push_back(model);
    if (has >= 1) {
        keys.push_back(type + "_" + remaining);
    }
    keys.push_back(type);
    if (has >= 1) {
        keys.push_back("need_to_deliver_" + remaining);
    }
    // The plain key is the fallback when no candidate has a translation.
    std::string key = "need_to_deliver";
    for (const std::string& candidate : keys) {
        if (Utils::HasLocalize(candidate)) {
            key = candidate;
            break;
        }
    }
    return Utils::Localize(key, {entity.Name(), remaining, item.Name()});
}

bool ItemShopBuyHintBubble::IsPreset(const Entity& entity) { return entity.ModelId == "career" || entity.ModelId == "Mine"; }

void ItemShopBuyHintBubble::OnOnDestroy()
{
    HintGeneric::OnOnDestroy();
    _click.Dispose();
}
