/*
 * Switches a feed cell between its three kinds of content. Each Init overload passes MakeContent
 * its template path and whether there is an entry, then fills the content that comes back.
 * MakeContent replaces the old content and hides the cell when it has nothing to show.
 */
#include "UI/Screens/Teletype/TeletypeItemView.h"

#include "UI/Screens/Teletype/TeletypeNativeAdView.h"
#include "UI/Screens/Teletype/TeletypeOfferView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <utility>

namespace {

// Uses the view already on the template, or adds it, so a template without the component works
// too.
template <class T>
T& TeletypeContentOf(engine::GameObject& content)
{
    auto* view = content.GetComponent<T>();
    return view != nullptr ? *view : content.AddComponent<T>();
}

} // namespace

void TeletypeItemView::Awake() { rectTransform = &engine::RectTransform::Ensure(GetGameObject()); }

engine::GameObject* TeletypeItemView::MakeContent(bool hasEntry, const char* path)
{
    if (currentView != nullptr) {
        engine::Object::Destroy(currentView);
        // Reset at once, as the early return below would otherwise leave a pointer to destroyed
        // content.
        currentView = nullptr;
    }
    const std::optional<engine::Template> made = hasEntry ? WindowTemplates::Load(path) : std::nullopt;
    // Also shows a cell again that an earlier empty entry had hidden.
    GetGameObject().SetActive(made.has_value());
    if (!made) {
        return nullptr;
    }
    engine::GameObject& content = made->Instantiate(&GetGameObject());
    // The content sits on the cell's lower left corner by its centre.
    engine::RectTransform& rect = engine::RectTransform::Ensure(content);
    // Content of 200 by 100 is centred at (100, 50).
    rect.SetAnchoredPosition(rect.SizeDelta() * 0.5f);
    currentView = &content;
    return currentView;
}

void TeletypeItemView::Init(const NativeAdWrapper* ad)
{
    if (engine::GameObject* content = MakeContent(ad != nullptr, nativeAdPref)) {
        // Content comes back only when ad is set, so the dereference never meets null.
        TeletypeContentOf<TeletypeNativeAdView>(*content).Init(*ad);
    }
}

void TeletypeItemView::Init(const UserTeletypeAd* ad, TeletypeAdView::ClickAction onClick)
{
    if (engine::GameObject* content = MakeContent(ad != nullptr, adViewPref)) {
        TeletypeContentOf<TeletypeAdView>(*content).Init(*ad, std::move(onClick));
    }
}

void TeletypeItemView::Init(const std::shared_ptr<UserOfferTeletype>& offer, std::function<void()> onClick)
{
    if (engine::GameObject* content = MakeContent(offer != nullptr, offerViewPref)) {
        TeletypeContentOf<TeletypeOfferView>(*content).Init(offer, std::move(onClick));
    }
}
