#pragma once
// How the missing-resources alerts, their cards, rows and the where-to-get
// panel reach the nodes of their templates: by node name, the root or anywhere
// below it, inactive nodes included, each widget added when the template lacks it.

#include "UI/Utils/Util.h"

#include "engine/scene/GameObject.h"

#include <string_view>

class ResourcesAlertLayout {
public:
    static engine::GameObject* Node(engine::GameObject& root, std::string_view name)
    {
        // A card names its own node, so the root itself counts.
        return root.Name() == name ? &root : Util::FindInChildrenRecursively(&root, name);
    }

    template <class T>
    static T* Widget(engine::GameObject& root, std::string_view name)
    {
        return Util::GetOrAddComponent<T>(Node(root, name));
    }

    static void Show(engine::GameObject* node, bool shown)
    {
        if (node != nullptr) {
            node->SetActive(shown);
        }
    }
};
