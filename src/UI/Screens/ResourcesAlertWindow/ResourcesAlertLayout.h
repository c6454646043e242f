#pragma once
// How the missing-resources alerts, their cards, rows and the where-to-get
// panel reach the nodes of their templates: by node name anywhere below a
// root, inactive nodes included, each widget added when the template lacks it.

#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string_view>

class ResourcesAlertLayout {
public:
    static engine::GameObject* Node(const engine::GameObject& root, std::string_view name)
    {
        auto* rect = Utils::GetChildComponentByName<engine::RectTransform>(root, name);
        return rect != nullptr ? &rect->GetGameObject() : nullptr;
    }

    template <class T>
    static T* Widget(const engine::GameObject& root, std::string_view name)
    {
        engine::GameObject* node = Node(root, name);
        if (node == nullptr) {
            return nullptr;
        }
        T* widget = node->GetComponent<T>();
        return widget != nullptr ? widget : &node->AddComponent<T>();
    }

    static void Show(engine::GameObject* node, bool shown)
    {
        if (node != nullptr) {
            node->SetActive(shown);
        }
    }
};
