#include "UI/Hints/HintBuilder.h"

#include "Game.h"
#include "UI/HUD/HUD.h"
#include "Utils/TypeName.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

HintBuilder* HintBuilder::Current() { return Game::HUD ? Game::HUD->builder.Get() : nullptr; }

void HintBuilder::Setup(HintsList* hintsList, engine::RectTransform* plane)
{
    list = hintsList;
    hintPlane = plane;
}

void HintBuilder::HideHint(HintBase* hint)
{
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


std::string HintBuilder::NameOf(const std::type_info& type) { return ShortTypeName(type); }

HintBase* HintBuilder::Show(const std::type_info& type, const HintsList::Entry* entry,
    HideAction onHideAction, HintDisplayBase* display, bool openOnlyIfNoCurrentHint, const TypeList* ignoreHintTypes,
    const std::function<void(HintBase&)>& initAction)
{
    if (openOnlyIfNoCurrentHint && currentHint) {
        const std::type_index shownType(typeid(*currentHint.Get()));
        if (ignoreHintTypes == nullptr
            || std::find(ignoreHintTypes->begin(), ignoreHintTypes->end(), shownType) == ignoreHintTypes->end()) {
            return nullptr;
        }
    }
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
    if (display != nullptr && display->DelayAppear) {
        hint->IsDelayAppear = *display->DelayAppear;
    }
    if (display != nullptr && display->DelayHide) {
        hint->IsDelayHide = *display->DelayHide;
    }
    initAction(*hint);
    currentHint = hint;
    return hint;
}
