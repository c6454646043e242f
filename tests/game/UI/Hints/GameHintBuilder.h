#pragma once
// The game's own hint resources on a builder under `parent`, made the HUD's
// builder, so that a window's hint displays open the hints a player sees.

#include "UI/HUD/HUD.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintTemplates.h"
#include "UI/Hints/HintsList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace test {

inline HintBuilder& GameHintBuilder(engine::GameObject* parent, HUD& hud)
{
    auto& holder = engine::GameObject::Create("Hints", parent);
    auto& list = holder.AddComponent<HintsList>();
    HintTemplates::FillList(list);
    auto& builder = holder.AddComponent<HintBuilder>();
    builder.Setup(&list, &engine::RectTransform::Ensure(engine::GameObject::Create("hintPlane", &holder)));
    hud.builder = &builder;
    return builder;
}

} // namespace test
