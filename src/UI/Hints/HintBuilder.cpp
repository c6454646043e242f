/*
 * Turns a display's request into a live hint and closes the one before it. The setups only store a
 * closure on the display; when the display opens, that closure finds the builder, and Show
 * instantiates the prefab, fills it and records it in currentHint. Setup has to supply the list
 * first, since without it no entry is found. Hiding goes through the hint's Close, and
 * OnHideAction runs when a display gives its hint back.
 */
#include "UI/Hints/HintBuilder.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Hints/ItemSourceActions.h"
#include "UI/Hints/ItemWhereCanGetHintBubble.h"
#include "UI/Hints/TextHint.h"
#include "Utils/TypeName.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

// Asked for at each showing, not at setup, so displays can be set up before the HUD exists.
HintBuilder* HintBuilder::Current() { return Game::HUD ? Game::HUD->builder.Get() : nullptr; }

void HintBuilder::Setup(HintsList* hintsList, engine::RectTransform* plane)
{
    list = hintsList;
    hintPlane = plane;
}

void HintBuilder::HideHint(HintBase* hint)
{
    // A display whose hint has already been replaced must not close the newer one or run its hide
    // action.
    if (hint == nullptr || hint != currentHint.Get()) {
        return;
    }
    hint->Close(false);
    if (OnHideAction) {
        OnHideAction();
    }
}

void HintBuilder::HideHint()
{
    if (HintBase* hint = currentHint.Get()) {
        hint->Close(true);
    }
}

HintDisplayClick& HintBuilder::EntityNameHint(engine::GameObject& displayObject, std::shared_ptr<Entity> entity)
{
    // The captured pointer keeps the entity alive as long as the display holds the function, and
    // the name is read at each showing.
    return SetupOnClick<TextHint>(displayObject, [entity](TextHint& hint) {
        hint.SetData(entity ? entity->Name() : std::string());
    });
}

HintDisplayClick& HintBuilder::ItemProductionHint(engine::GameObject& displayObject, std::shared_ptr<Item> item)
{
    return SetupOnClick<::ItemProductionHint>(displayObject, [item](::ItemProductionHint& hint) { hint.SetData(item); });
}

HintDisplayClick& HintBuilder::ItemDescriptionHintBubble(
    engine::GameObject& displayObject, std::shared_ptr<Item> item, bool needWhereCanGet)
{
    return SetupOnClick<::ItemDescriptionHintBubble>(displayObject,
        [item, needWhereCanGet](::ItemDescriptionHintBubble& hint) { hint.SetData(item, needWhereCanGet); });
}

HintDisplayClick& HintBuilder::ItemWhereCanGetHintBubble(
    engine::GameObject& displayObject, std::shared_ptr<Item> item, std::shared_ptr<IItemSourceActions> actions)
{
    if (!actions) {
        // Made once at setup, so all hints this display opens share the same actions object.
        actions = std::make_shared<ItemSourceActions>();
    }
    return SetupOnClick<::ItemWhereCanGetHintBubble>(displayObject, [item, actions](::ItemWhereCanGetHintBubble& hint) {
        hint.Actions = actions;
        hint.SetData(item);
    });
}

std::string HintBuilder::NameOf(const std::type_info& type) { return ShortTypeName(type); }

HintBase* HintBuilder::Show(const std::type_info& type, const HintsList::Entry* entry,
    HideAction onHideAction, HintDisplayBase* display, bool openOnlyIfNoCurrentHint, const TypeList* ignoreHintTypes,
    const std::function<void(HintBase&)>& initAction)
{
    // A refused request returns before anything is closed. A null list lets any current hint block
    // the new one; otherwise the current hint gives way only if its exact dynamic type is listed.
    if (openOnlyIfNoCurrentHint && currentHint) {
        const std::type_index shownType(typeid(*currentHint.Get()));
        if (ignoreHintTypes == nullptr
            || std::find(ignoreHintTypes->begin(), ignoreHintTypes->end(), shownType) == ignoreHintTypes->end()) {
            return nullptr;
        }
    }
    // This must come before OnHideAction is replaced: the old hint's display, told through
    // OnClose, calls back into HideHint and runs the action still stored there.
    HideHint();
    OnHideAction = std::move(onHideAction);
    if (entry == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "Can't find hint of type " + NameOf(type) + " in hint list");
        currentHint = {};
        return nullptr;
    }
    engine::GameObject* plane = hintPlane ? &hintPlane->GetGameObject() : nullptr;
    auto* hint = entry->Resource.Instantiate(plane).GetComponent<HintBase>();
    if (hint == nullptr) {
        currentHint = {};
        return nullptr;
    }
    // An unset option leaves the flag the prefab came with.
    if (display != nullptr && display->DelayAppear) {
        hint->IsDelayAppear = *display->DelayAppear;
    }
    if (display != nullptr && display->DelayHide) {
        hint->IsDelayHide = *display->DelayHide;
    }
    initAction(*hint);
    // Recorded after initAction, so during that call CurrentHint does not yet return the new hint.
    currentHint = hint;
    return hint;
}
