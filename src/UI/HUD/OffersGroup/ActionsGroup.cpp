/*
 * Gathers the grouped offers of the right panel anew at each timer pass and click, so no list is
 * kept between calls. The timer pass picks the shortest time, and a click sorts the icons and
 * hands them to a freshly instantiated overlay. The alarm test instead asks the icons that Icons()
 * returns.
 */
#include "UI/HUD/OffersGroup/ActionsGroup.h"

#include "Game.h"
#include "GameLogger.h"
#include "Localization/GameLocalization.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/HUD/OffersGroup/ActionsGroupScreen.h"
#include "UI/OffersController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/IOfferIconTimerData.h"

#include "engine/core/Unit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

bool ActionsGroup::NeedShowAlarm() const
{
    const std::vector<OfferIcon*> icons = Icons();
    return std::any_of(icons.begin(), icons.end(), [](const OfferIcon* icon) { return icon->IsShowedAlarm(); });
}

void ActionsGroup::Start()
{
    IconsGroupBase::Start();
    const bool zh = GameLocalization::IsLocaleZH();
    if (iconNormal) {
        iconNormal->GetGameObject().SetActive(!zh);
    }
    if (iconZh) {
        iconZh->GetGameObject().SetActive(zh);
    }
    if (button) {
        _click = button->onClick().Subscribe([this](engine::Unit) { OnClick(nullptr); });
    }
}

void ActionsGroup::OnDestroy()
{
    _click.Dispose();
    IconsGroupBase::OnDestroy();
}

ActionsGroupScreen* ActionsGroup::OnClick(OfferIcon* icon)
{
    const std::vector<OfferIcon*> icons = GetSortedOfferIcons();
    // An overlay without a page would cover the screen with nothing to close it.
    if (icons.empty()) {
        GameLogger::warning("[Offers] No grouped offer to page through");
        return nullptr;
    }
    if (!screenTemplate) {
        return nullptr;
    }
    WindowsController* windows = Game::Windows();
    // The overlay goes under the windows' HOLDER, or under the controller's own object if HOLDER
    // is null; with no controller the parent passed is null.
    engine::GameObject* holder = windows == nullptr ? nullptr
        : windows->HOLDER != nullptr                ? windows->HOLDER
                                                    : &windows->GetGameObject();
    ActionsGroupScreen* screen = screenTemplate->Instantiate(holder).GetComponent<ActionsGroupScreen>();
    if (screen != nullptr) {
        screen->Init(icons, icon);
    }
    return screen;
}

void ActionsGroup::OnTimer()
{
    if (!timer) {
        return;
    }
    const std::vector<OfferIcon*> icons = GetOfferIcons();
    const auto timeOf = [](const OfferIcon* icon) {
        return icon->Data() != nullptr ? icon->Data()->TimeLeft() : std::numeric_limits<std::int64_t>::min();
    };
    // Ties go to the first icon: times left of 300, 90 and 90 show the text of the second. An
    // empty list gives end(), which must not be dereferenced, and clears the text.
    const auto shortest = std::min_element(
        icons.begin(), icons.end(), [&](const OfferIcon* a, const OfferIcon* b) { return timeOf(a) < timeOf(b); });
    const bool hasText = shortest != icons.end() && (*shortest)->Data() != nullptr;
    timer->SetText(hasText ? (*shortest)->Data()->TimeLeftString() : std::string());
}

// Without a HUD controller or a right panel the list is empty, which OnClick and OnTimer both
// accept. Icons are let in only with data present, which the sort below relies on when it reads
// Data() unchecked.
std::vector<OfferIcon*> ActionsGroup::GetOfferIcons()
{
    std::vector<OfferIcon*> icons;
    ::OffersController* controller = OffersController::OfHud();
    OffersPanel* right = controller != nullptr ? controller->GetPanelByType(OffersPanelType::Right) : nullptr;
    if (right == nullptr) {
        return icons;
    }
    for (OfferIcon* icon : right->All()) {
        if (icon->Data() != nullptr && icon->Data()->IsGroup()) {
            icons.push_back(icon);
        }
    }
    return icons;
}

// Lower SortIndex comes first, so 5, 1, 3 pages as 1, 3, 5; std::sort promises no order among
// equal indexes.
std::vector<OfferIcon*> ActionsGroup::GetSortedOfferIcons()
{
    std::vector<OfferIcon*> icons = GetOfferIcons();
    std::sort(icons.begin(), icons.end(),
        [](const OfferIcon* a, const OfferIcon* b) { return a->Data()->SortIndex() < b->Data()->SortIndex(); });
    return icons;
}
