/*
 * Binds the nodes both alerts share, lays out the shown cards and settles how a close ends.
 * BindSharedNodes must run before CentreShownCards, which works from the card places recorded
 * there. The info panel is optional: ShowInfo and HideInfo do nothing without it. A close runs the
 * cancel callback unless _wasBuyClick was set beforehand.
 */
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertWindowBase.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/ResourcesAlertWindow/ResourceToolWithButton.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertLayout.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesInfoWindow.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

void ResourcesAlertWindowBase::BindSharedNodes(std::string_view cardPrefix)
{
    engine::GameObject& root = GetGameObject();
    infoWindow = ResourcesAlertLayout::Widget<ResourcesInfoWindow>(root, "infoWindow");
    header = ResourcesAlertLayout::Widget<engine::Text>(root, "header");
    toolContent = ResourcesAlertLayout::Node(root, "toolContent");
    toolsHeader = ResourcesAlertLayout::Widget<engine::Text>(root, "toolsHeader");
    resourcesContent = ResourcesAlertLayout::Node(root, "resourcesContent");
    if (toolContent) {
        for (engine::GameObject* card : toolContent->Children()) {
            if (card->Name().starts_with(cardPrefix)) {
                toolViews.emplace_back(ResourcesAlertLayout::Widget<ResourceToolWithButton>(*card, card->Name()));
                // The place is recorded even when the card's widget is missing, so the row keeps
                // its full width and pitch.
                _cardPlaces.push_back(engine::RectTransform::Ensure(*card).AnchoredPosition().x);
            }
        }
    }
    if (auto* close = ResourcesAlertLayout::Widget<BasicButton>(root, "btnClose")) {
        close->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
}

void ResourcesAlertWindowBase::CentreShownCards()
{
    // One place gives no distance between cards, so there is no pitch to work with.
    if (_cardPlaces.size() < 2) {
        return;
    }
    std::vector<engine::GameObject*> shown;
    for (const engine::Handle<ResourceToolWithButton>& card : toolViews) {
        if (card && card->GetGameObject().ActiveSelf()) {
            shown.push_back(&card->GetGameObject());
        }
    }
    const float pitch = _cardPlaces[1] - _cardPlaces[0];
    const float middle = (_cardPlaces.front() + _cardPlaces.back()) / 2;
    // With places -200, 0 and 200 and two cards shown, the pitch is 200 and the middle 0, so first
    // is -100 and the cards stand at -100 and 100.
    const float first = middle - pitch * static_cast<float>(shown.size() - 1) / 2;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(*shown[k]);
        rect.SetAnchoredPosition({first + pitch * static_cast<float>(k), rect.AnchoredPosition().y});
    }
}

void ResourcesAlertWindowBase::ShowInfo(const std::shared_ptr<Item>& item, engine::Vector3 worldPoint, bool couldBeTop)
{
    if (ResourcesInfoWindow* info = infoWindow.Get()) {
        info->Open(item, worldPoint, couldBeTop);
    }
}

void ResourcesAlertWindowBase::HideInfo()
{
    if (infoWindow) {
        infoWindow->GetGameObject().SetActive(false);
    }
}

void ResourcesAlertWindowBase::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void ResourcesAlertWindowBase::BeforeClose()
{
    AbstractWindow::BeforeClose();
    if (_wasBuyClick) {
        return;
    }
    // The callback is taken out before it runs, so a close started from inside it, or a later one,
    // finds OnCancel empty.
    Callback onCancel = std::exchange(OnCancel, nullptr);
    if (onCancel) {
        onCancel();
    }
}

void ResourcesAlertWindowBase::CallOnBuy() const
{
    if (OnBuy) {
        OnBuy();
    }
}
