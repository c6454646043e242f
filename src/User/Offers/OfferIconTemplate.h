#pragma once
// Makes an offer icon from the template its data names: the icon component T
// on the new root, or none (the root destroyed, a warning logged) when there
// is no such template or it lacks that component.

#include "GameLogger.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"

#include <string>

class OfferIconTemplate {
public:
    template <class T>
    static T* Instantiate(const std::string& path)
    {
        const auto source = WindowTemplates::Load(path);
        engine::GameObject* root = source ? &source->Instantiate() : nullptr;
        T* icon = root != nullptr ? root->GetComponent<T>() : nullptr;
        if (icon == nullptr) {
            if (root != nullptr) {
                engine::Object::Destroy(root);
            }
            GameLogger::warning("[Offers] No offer icon " + path);
        }
        return icon;
    }
};
