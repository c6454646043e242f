/*
 * Shows the tenders of a decor story offer in the clips the window's layout already has, and sells
 * them. Of opens the screen and Init takes the offer, fills the clips, listens for offer updates
 * and starts a one-second check that closes the window once the offer is unavailable. A clip's
 * press arrives in OnBuy, which takes one of two ways: a bank purchase, or a request to the game
 * server whose answer updates the user's data and closes the window. An update event for this
 * offer refills the clips in place.
 */
#include "UI/Screens/Offers/OfferDecorStoryWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferDecorStoryItemClip.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferDecorStory.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>

namespace {

constexpr std::string_view DECOR_STORY_PERS_KIND = "decor_story_pers";

// An unbound image is skipped and a failed load is ignored, so neither stops Init from filling the
// rest.
void DecorStoryLoad(const engine::Handle<engine::Image>& image, const std::string& path)
{
    if (engine::Image* shown = image.Get()) {
        IconPlacer::LoadFromAssets(shown, path, true).Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
}

} // namespace

OfferDecorStoryWindow* OfferDecorStoryWindow::Of(
    UserOfferDecorStory& userOffer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    // The cast pointer is captured by value, which keeps the offer alive until the setup has run.
    // The offer must already be owned by a shared pointer, or shared_from_this fails.
    auto offer = std::static_pointer_cast<UserOfferDecorStory>(userOffer.shared_from_this());
    return windows != nullptr ? windows->ScreenChange<OfferDecorStoryWindow>(
               false, [offer](OfferDecorStoryWindow& window) { window.Init(*offer); }, true, addLogParams)
                              : nullptr;
}

void OfferDecorStoryWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    Desc = WindowLayout::TextAt(root, "Desc");
    BackImage = WindowLayout::ImageAt(root, "BackImage");
    PersImage = WindowLayout::ImageAt(root, "PersImage");
    if (engine::GameObject* items = WindowLayout::Node(root, "Items")) {
        // The order of the child nodes decides which tender each clip gets: FillTenders pairs them
        // by index.
        for (engine::GameObject* clip : items->Children()) {
            Items.emplace_back(&OfferDecorStoryItemClip::Attach(*clip));
        }
    }
    WindowLayout::AddCloser(*this);
}

// The event listener and the timer call into this window by plain pointer, so both must stop
// before it is destroyed.
void OfferDecorStoryWindow::OnDestroy()
{
    StopOfferUpdates();
    _timer.Dispose();
    AbstractWindow::OnDestroy();
}

void OfferDecorStoryWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

UserOffer* OfferDecorStoryWindow::Offer() const { return _userOffer.get(); }

void OfferDecorStoryWindow::Init(UserOfferDecorStory& userOffer)
{
    _userOffer = std::static_pointer_cast<UserOfferDecorStory>(userOffer.shared_from_this());
    DecorStoryLoad(BackImage, _userOffer->GetFilePath(BACK));
    if (PersImage) {
        const std::string persPath = _userOffer->GetFilePath(PERS);
        IconPlacer::LoadOrStandIn(PersImage.Get(), persPath, IconStandIn::PortraitOf(DECOR_STORY_PERS_KIND, Game::Localize("character"), persPath))
            .Done();
    }
    WindowLayout::SetText(Title, _userOffer->Title());
    WindowLayout::SetText(Desc, _userOffer->Desc());
    FillTenders();
    OnTimer();
    // Removing the listener before adding it keeps a repeated Init from handling each update
    // twice.
    StopOfferUpdates();
    EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferDecorStory>>(
        this, &OfferDecorStoryWindow::OnOfferUpdate));
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
}

void OfferDecorStoryWindow::StopOfferUpdates()
{
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferDecorStory>>(
            this, &OfferDecorStoryWindow::OnOfferUpdate));
    }
}

void OfferDecorStoryWindow::Close()
{
    StopOfferUpdates();
    AbstractWindow::Close();
}

void OfferDecorStoryWindow::OnOfferUpdate(const UserEvents::UserOfferUpdated<UserOfferDecorStory>& e)
{
    // Other offers of the same type raise this event too; only the one on show causes a refill.
    if (e.Offer == _userOffer.get()) {
        Redraw();
    }
}

void OfferDecorStoryWindow::Redraw()
{
    FillTenders();
    OnTimer();
}

// The number of clips is fixed by the layout. With 2 tenders and 3 clips the third clip is hidden;
// with 5 tenders and 3 clips only the first 3 tenders appear. Without an offer all clips are
// hidden.
void OfferDecorStoryWindow::FillTenders()
{
    const std::size_t tenders = _userOffer != nullptr ? _userOffer->Tenders.size() : 0;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        OfferDecorStoryItemClip* clip = Items[i].Get();
        if (clip == nullptr) {
            continue;
        }
        clip->GetGameObject().SetActive(i < tenders);
        if (i < tenders) {
            clip->SetData(_userOffer->Tenders[i], *this);
            // The number shown is the smaller of the two sizes, so tenders that have no clip don't
            // shift the row off centre.
            CentreTender(*clip, i, std::min(tenders, Items.size()));
        }
    }
}

// The packs shown stand centred in the window, one slot's step apart, however
// few the offer has.
void OfferDecorStoryWindow::CentreTender(OfferDecorStoryItemClip& clip, std::size_t index, std::size_t shown)
{
    engine::RectTransform& rect = engine::RectTransform::Ensure(clip.GetGameObject());
    engine::Vector2 position = rect.AnchoredPosition();
    // With 3 shown, indexes 0, 1 and 2 stand at -1, 0 and 1 steps; with 2 shown, at -0.5 and 0.5.
    // The count must be at least 1, since it is unsigned and 0 minus 1 would wrap; FillTenders
    // calls this only for a clip that has a tender. The vertical position is kept.
    position.x = (static_cast<float>(index) - static_cast<float>(shown - 1) / 2) * TENDER_STEP;
    rect.SetAnchoredPosition(position);
}

// Runs every second and after each Redraw; an offer that is missing counts as ended.
void OfferDecorStoryWindow::OnTimer()
{
    if (_userOffer == nullptr || !_userOffer->IsAvailable()) {
        Close();
    }
}

void OfferDecorStoryWindow::OnBuy(const UserOfferDecorStoryTender& tender)
{
    if (_userOffer == nullptr || Game::User == nullptr) {
        return;
    }
    // A tender without an entity gives an empty list, so no null pointer is passed on to the
    // settings.
    const std::vector<std::shared_ptr<Entity>> entities =
        tender.Entity != nullptr ? std::vector<std::shared_ptr<Entity>>{tender.Entity} : std::vector<std::shared_ptr<Entity>>{};
    // The bank way comes first and returns, so such a tender never reaches the item check or the
    // prize request. It also leaves the window open.
    if (std::shared_ptr<UserBankItem> bankItem = tender.BankItem()) {
        if (Game::User->Bank != nullptr) {
            // The reference, which ends in the offer's id, is set before Buy so that it is in
            // place when the purchase starts.
            Game::User->Bank->SetRef(BANK_REFERENCE + std::to_string(_userOffer->Id));
            Game::User->Bank->Buy(*bankItem);
        }
        if (Game::User->Settings != nullptr) {
            Game::User->Settings->AddNewEntities(entities);
        }
        return;
    }
    // A free tender has no price and skips the check, as does any tender when there is no checks
    // object.
    if (tender.Price && Game::Checks != nullptr && !Game::Checks->EnoughItems(&*tender.Price, 1, 0, true)) {
        return;
    }
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return;
    }
    if (Game::User->Settings != nullptr) {
        Game::User->Settings->AddNewEntities(entities);
    }
    // The callback captures only this handle. The tender is a reference to the clip's stored copy,
    // which a refill may overwrite before the answer comes, so it must not be captured by
    // reference.
    const engine::Handle<OfferDecorStoryWindow> self(this);
    // The request names both the offer and the tender, because one offer holds several.
    queries->RequestPromise(std::make_shared<OfferGetPrizeOperation>(_userOffer->Id, tender.Id), true)
        .Done(
            [self](const std::shared_ptr<BaseApiResponse>& answer) {
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                if (SoundManager* sound = Game::Sound.Get()) {
                    sound->PlaySoundPurchase();
                }
                // Updating the data and playing the sound don't need the window; only closing it
                // does, so a window already destroyed is skipped. A failed request leaves it open.
                if (OfferDecorStoryWindow* window = self.Get()) {
                    window->Close();
                }
            },
            [](const std::exception_ptr&) {});
}
