#pragma once
// Makes an offer icon from the template its data names: the icon component T
// on the new root, or none (the root destroyed, a warning logged) when there
// is no such template or it lacks that component.

#include "GameLogger.h"
#include "UI/HUD/Offers/OfferIconViews.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <stdexcept>
#include <string>

class OfferIcon;

class OfferIconTemplate {
public:
    // With `attach`, the template's file gets its components where its layout
    // cannot say them; without, the icon kind's own view for that path does.
    template <class T>
    static T* Instantiate(const std::string& path, OfferIconViews::Attach attach = nullptr)
    {
        attach = attach != nullptr ? attach : OfferIconViews::For(path);
        const auto source = attach != nullptr ? WindowTemplates::Load(path, attach) : WindowTemplates::Load(path);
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

    // The icon T of that template bound to `data`; rejected when there is none.
    template <class T, class Data>
    static engine::Promise<OfferIcon*> Create(const std::string& path, std::shared_ptr<Data> data)
    {
        T* icon = Instantiate<T>(path);
        if (icon == nullptr) {
            return engine::Promise<OfferIcon*>::Rejected(
                std::make_exception_ptr(std::runtime_error("No offer icon " + path)));
        }
        icon->SetData(std::move(data));
        return engine::Promise<OfferIcon*>::Resolved(icon);
    }
};

template <class T>
engine::Promise<OfferIcon*> UserOffer::GetIcon()
{
    return OfferIconTemplate::Create<T>(PrefabName(), shared_from_this());
}
