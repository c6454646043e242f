/*
 * Opens a window for one item and reveals its contents in two stages. Of passes the item and the
 * bar through a callback to Init, which hides the contents and starts a timer. When the timer
 * ends, ShowContent swaps the locker for the picture, the text and a copy of the bar. The bar is
 * not this window's own, so it is carried as a handle between the stages and the copy is left out
 * if it has gone.
 */
#include "UI/Screens/Airship/AirshipItemSearchWindowTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Answers false when the user, the airship, the offer or its reward is absent, so DescriptionKey
// then falls back to the ordinary hint.
bool IsAirshipThresholdRewardItem(const Item& item)
{
    const UserAirship* airship = Game::User != nullptr ? Game::User->Airship.get() : nullptr;
    const UserAirshipOffer* offer = airship != nullptr ? airship->Offer.get() : nullptr;
    const std::optional<ItemCount> reward = offer != nullptr ? offer->ThresholdReward() : std::nullopt;
    return reward.has_value() && reward->ItemId == item.Id;
}

} // namespace

void AirshipItemSearchWindowTutor::Of(const std::shared_ptr<Item>& item, engine::RectTransform* progressBar)
{
    WindowsController* windows = Game::Windows();
    engine::Handle<engine::RectTransform> bar(progressBar);
    const auto* opened = windows != nullptr ? windows->ScreenChange<AirshipItemSearchWindowTutor>(
                                                  false, [&](AirshipItemSearchWindowTutor& made) { made.Init(item, bar.Get()); }, false)
                                            : nullptr;
    if (opened == nullptr) {
        GameLogger::warning("[AirshipItemSearchWindowTutor] The window did not open");
    }
}

std::string AirshipItemSearchWindowTutor::DescriptionKey(const Item& item)
{
    // For an item with the ModelId "lamp" that is not the threshold reward, airship_lamp_help_hint
    // is tried first and airship_help_hint is used when the texts lack it.
    const std::string suffix = IsAirshipThresholdRewardItem(item) ? "help_hint_2" : "help_hint";
    const std::string own = "airship_" + item.ModelId + "_" + suffix;
    return Utils::HasLocalize(own) ? own : "airship_" + suffix;
}

void AirshipItemSearchWindowTutor::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    // A node missing from the layout leaves its field empty, and ShowContent checks both fields
    // before use.
    for (auto [field, name] : {std::pair{&barContainer, "barContainer"}, std::pair{&infoPanel, "infoPanel"}}) {
        if (engine::GameObject* node = WindowLayout::Node(root, name)) {
            *field = &engine::RectTransform::Ensure(*node);
        }
    }
    locker = WindowLayout::Node(root, "locker");
    content = WindowLayout::Node(root, "content");
    image = WindowLayout::ImageAt(root, "image");
    description = WindowLayout::TextAt(root, "description");
    WindowLayout::AddCloser(*this);
}

void AirshipItemSearchWindowTutor::Init(const std::shared_ptr<Item>& item, engine::RectTransform* progressBar)
{
    // Hidden ahead of the item check, so a null item leaves the window open with no contents and
    // no timer running.
    WindowLayout::SetActive(content.Get(), false);
    if (item == nullptr) {
        GameLogger::warning("[AirshipItemSearchWindowTutor] No item to search for");
        return;
    }
    engine::Handle<AirshipItemSearchWindowTutor> self(this);
    engine::Handle<engine::RectTransform> bar(progressBar);
    // The callback shares ownership of the item, so it can be dereferenced after the wait whatever
    // others have released. The window and the bar are held by handles and looked up again.
    engine::Waits::Seconds(CONTENT_DELAY).Done([self, item, bar] {
        if (AirshipItemSearchWindowTutor* window = self.Get()) {
            window->ShowContent(*item, bar.Get());
        }
    });
}

void AirshipItemSearchWindowTutor::ShowContent(const Item& item, engine::RectTransform* progressBar)
{
    WindowLayout::SetActive(locker.Get(), false);
    WindowLayout::SetActive(content.Get(), true);
    if (image) {
        IconPlacer::LoadItemImage(image.Get(), item).Done();
    }
    WindowLayout::SetText(description, Game::Localize(DescriptionKey(item)));
    // The picture and text are already set at this point, so a missing bar or container costs only
    // the copy.
    if (progressBar == nullptr || !barContainer) {
        return;
    }
    engine::GameObject& copy = TutorWindowParts::CopyPicture(progressBar->GetGameObject(), barContainer->GetGameObject());
    if (engine::RectTransform* info = infoPanel.Get()) {
        // Once the panel hangs under the copy, InfoOffset is measured from the copied bar and no
        // longer from the panel's former parent.
        info->GetGameObject().SetParent(&copy, false);
        info->SetAnchoredPosition({InfoOffset.x, InfoOffset.y});
    }
}
