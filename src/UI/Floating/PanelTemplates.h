#pragma once
// Panel templates: the layout is a JSON scene description under the data
// folder's "Resources" ("Panels/InfoBubble" is Resources/Panels/InfoBubble.json)
// and the behaviour is the panel class this table gives the path, added to the
// root of every copy. Each is registered with the built-in resources the first
// time it is asked for, so the asset loader finds it like any other.

#include "UI/Floating/ConcretePanelType.h"
#include "UI/Floating/PanelType.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <string_view>

class PanelTemplates {
public:
    static constexpr std::string_view PANELS = "Panels/";

    // The registered template of the path, else the one read from its file;
    // none (logged) when there is neither.
    static std::optional<engine::Template> Load(const std::string& path);

    static std::string PathOf(PanelType type);
    static std::string PathOf(ConcretePanelType type);
    // The variable panel's type by its name ("Planting"); none for another name.
    static std::optional<PanelType> TypeNamed(std::string_view name);

    // The component C of the node at the path under root; none without either.
    template <class C>
    static C* ComponentAt(engine::GameObject& root, std::string_view path)
    {
        engine::GameObject* node = root.Find(path);
        return node != nullptr ? node->GetComponent<C>() : nullptr;
    }
};
