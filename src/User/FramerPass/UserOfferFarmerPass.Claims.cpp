// The farmer pass's claims and entry: taking one prize or all prizes
// ("actionrwrs"), the start step ("actionstep") and the choice of window when
// the pass icon is tapped.

#include "User/FramerPass/UserOfferFarmerPass.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/FarmerPassInitOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetThresholdOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Museum/Collection.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorZoo.h"
#include "UI/ControlElements/Loader.h"
#include "UI/DropController.h"
#include "UI/Screens/FarmerPass/FarmerPassContinueWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassEnterWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassPremiumThresholdsWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

namespace {

using Answer = std::shared_ptr<BaseApiResponse>;
using EntityList = std::vector<std::shared_ptr<Entity>>;

// The loader waits this long on a claim's answer before it shows.
constexpr float CLAIM_LOADER_DELAY = 0.5f;

// openAllThresholds passes 0 as the threshold id to ask for all prizes at once. The close flag
// travels as 1 or 0.
engine::Promise<Answer> SendClaim(int offerId, int thresholdId, bool close)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        // Like a request that is never answered: the claim waits.
        return engine::Promise<Answer>();
    }
    return queries->RequestPromise(std::make_shared<OfferGetThresholdOperation>(offerId, thresholdId, close ? 1 : 0), true);
}

// Marks every drop show-only and gathers their items into the player's counts;
// the cleared "add" keeps the common drop handling from adding them again.
std::optional<std::vector<ItemCount>> TakeDropItems(BaseApiResponse& answer)
{
    // No drop list gives no value, while a list whose drops hold no items gives an empty vector,
    // so callers can tell the two apart.
    if (!answer.Drop) {
        return std::nullopt;
    }
    std::vector<ItemCount> items;
    for (ServerDrop& drop : *answer.Drop) {
        drop.OnlyForShow = true;
        drop.NeedAddToUserItems = false;
        if (drop.Items) {
            items.insert(items.end(), drop.Items->begin(), drop.Items->end());
        }
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(items);
    }
    return items;
}

// Each entry of the players' "store" maps adds its entity that many times.
std::optional<EntityList> StoreEntities(const BaseApiResponse& answer)
{
    if (answer.Users == nullptr) {
        return std::nullopt;
    }
    const Entities* entities = Game::Static != nullptr ? Game::Static->Entities.get() : nullptr;
    EntityList found;
    for (const auto& [uid, record] : *answer.Users) {
        if (!record.Store || entities == nullptr) {
            continue;
        }
        for (const auto& [entityId, count] : *record.Store) {
            // The clamp matters because a negative count would turn into a huge size. A store of
            // entity 12 with count 2 and entity 15 with count -1 adds the same pointer for 12
            // twice and nothing for 15.
            found.insert(found.end(), static_cast<std::size_t>(std::max(count, 0)), entities->Get(entityId));
        }
    }
    return found;
}

void ApplyAnswer(const BaseApiResponse& answer)
{
    if (Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(answer);
    }
}

// The member pointer picks which catalogue item to compare with, so one helper serves both kinds
// of token. A missing catalogue or item never matches.
bool IsItemOf(const ItemCount& count, std::shared_ptr<Item> (Items::*known)() const)
{
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const auto item = items != nullptr ? (*items.*known)() : nullptr;
    return item != nullptr && count.ItemId == item->Id;
}

// Without a tutorial controller the pass tutorials count as played.
TutorFarmerPass* PassTutorials()
{
    TutorController* tutor = Game::Tutor();
    return tutor != nullptr ? tutor->FarmerPass.get() : nullptr;
}

// The tutorials told of what the prizes brought.
engine::Promise<void> TellTutorials(const UserOfferFarmerPass::ClaimedAll& claimed)
{
    TutorFarmerPass* passTutorials = PassTutorials();
    bool doubleToken = false;
    for (const ItemCount& item : claimed.Items.value_or(std::vector<ItemCount>{})) {
        if (passTutorials != nullptr && IsItemOf(item, &Items::FPToken)) {
            passTutorials->OnFPTokenObtain(false);
        }
        // Only noted here, unlike the plain token above, which is reported at once for each
        // matching entry; the double token's tutorial has to take its turn among the steps below.
        doubleToken = doubleToken || IsItemOf(item, &Items::FPDoubleToken);
    }
    bool entity = false;
    bool museum = false;
    std::shared_ptr<Collection> collection;
    bool zooSeen = false;
    for (const auto& threshold : claimed.Thresholds) {
        entity = entity || threshold->Entity != nullptr;
        museum = museum || threshold->isMuseumItem();
        // Only the first zoo prize supplies the collection. The flag, not the pointer, ends the
        // search, so a first prize with a null collection still keeps later ones out.
        if (!zooSeen && threshold->isPrizeForZoo()) {
            zooSeen = true;
            collection = threshold->getCollection();
        }
    }
    // The steps are kept as functions so that building the list starts none of them. Their order
    // is double token, decor, collection, museum, and an empty list is passed on when nothing
    // applies.
    std::vector<std::function<engine::Promise<void>()>> steps;
    if (doubleToken && passTutorials != nullptr && !passTutorials->isFpDoubleTokenTutor()) {
        steps.emplace_back([passTutorials] { return passTutorials->OnFPDoubleTokenObtain(); });
    }
    TutorZoo* zoo = Game::Tutor() != nullptr ? &Game::Tutor()->Zoo() : nullptr;
    if (zoo != nullptr && entity && !zoo->zooDecorTutor) {
        steps.emplace_back([zoo] { return zoo->OnFPDecorObtain(); });
    }
    if (zoo != nullptr && zoo->OnFPCollectionObtainCheck(collection.get())) {
        // The step holds the shared pointer itself, so the collection is still alive when the raw
        // pointer is taken from it later.
        steps.emplace_back([zoo, collection] { return zoo->OnFPCollectionObtain(collection.get()); });
    }
    // This step needs its tutorial flag to be set, whereas the double token and decor steps need
    // theirs unset.
    if (museum && passTutorials != nullptr && passTutorials->isFpMuseumBuildTutor()) {
        steps.emplace_back([passTutorials] { return passTutorials->OnMuseumItemObtain(); });
    }
    return engine::Promise<void>::Sequence(steps);
}

} // namespace

engine::Promise<UserOfferFarmerPass::Claimed> UserOfferFarmerPass::openThreshold(Threshold threshold)
{
    // Exists only to drive the loader: it is handed over before the claim is sent and resolved by
    // the callback when the answer arrives, even a null one.
    engine::Promise<void> request;
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(request, CLAIM_LOADER_DELAY);
    }
    const int thresholdId = threshold != nullptr ? threshold->Id : 0;
    // The callback is mutable because it resolves its own copy of the request, and it holds the
    // pass so that the object outlives the wait.
    return SendClaim(Id, thresholdId, false).Then([request, threshold, self = Shared()](const Answer& answer) mutable {
        request.Resolve();
        self->LastOpenedThreshold = threshold;
        if (answer == nullptr) {
            return Claimed{};
        }
        // Must come before ApplyAnswer: it adds the items and clears the drops' add flags in the
        // same answer, which is then handed to the common update.
        Claimed claimed{TakeDropItems(*answer), StoreEntities(*answer)};
        ApplyAnswer(*answer);
        return claimed;
    });
}

std::vector<UserOfferFarmerPass::Threshold> UserOfferFarmerPass::ThresholdsToTake() const
{
    std::vector<Threshold> found;
    for (const auto& [id, threshold] : thresholds) {
        // Three tests must pass: the prize can be opened, it is not marked End, and a premium
        // prize also needs the premium pass. Without premium, an open premium prize is left out.
        if (threshold->canOpenThreshold() && !threshold->End && (!threshold->Premium || premiumBought)) {
            found.push_back(threshold);
        }
    }
    return found;
}

engine::Promise<UserOfferFarmerPass::ClaimedAll> UserOfferFarmerPass::openAllThresholds(bool close)
{
    // The list is made before the request goes out, because the callback may clear CUR_FARMER_PASS
    // and the update may change the thresholds. Without a current pass it is empty.
    std::vector<Threshold> taken = CUR_FARMER_PASS != nullptr ? CUR_FARMER_PASS->ThresholdsToTake() : std::vector<Threshold>{};
    return SendClaim(Id, 0, close).Then([close, taken = std::move(taken), self = Shared()](const Answer& answer) {
        if (close) {
            // Closing drops the current pass even when the answer is null. It happens ahead of
            // ApplyAnswer, so a pass set during that update would stay, and self keeps this object
            // alive for the alarm check below.
            CUR_FARMER_PASS.reset();
        }
        ClaimedAll claimed{std::nullopt, std::nullopt, taken};
        if (answer != nullptr) {
            claimed.Items = TakeDropItems(*answer);
            claimed.Entities = StoreEntities(*answer);
            ApplyAnswer(*answer);
        }
        self->CheckAlarmThresholds();
        return claimed;
    });
}

engine::Promise<void> UserOfferFarmerPass::OpenAndDropAllCurrentThresholds(bool close)
{
    const auto pass = getOfferFarmerPass();
    if (pass == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return pass->openAllThresholds(close).Then([](const ClaimedAll& claimed) {
        // The window comes first; entities and tutorials wait for its promise. The inner callback
        // copies the claim, since the reference it was given need not last until the window is
        // done.
        return YouGotItemsWindow::Of(claimed.Items.value_or(std::vector<ItemCount>{}), YouGotItemsWindow::TYPE_GOT,
            nullptr, nullptr, nullptr, std::nullopt, true, true)
            .Then([claimed] {
                DropController* drops = DropController::Instance();
                if (claimed.Entities && !claimed.Entities->empty() && drops != nullptr) {
                    drops->DropEntities(*claimed.Entities, {}, true);
                }
                return TellTutorials(claimed);
            });
    });
}

void UserOfferFarmerPass::tutorStep() const
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<FarmerPassInitOperation>(Id));
    }
}

void UserOfferFarmerPass::PlaySoundClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

void UserOfferFarmerPass::checkOnStart()
{
    const auto pass = getOfferFarmerPass();
    if (pass != nullptr && pass->TimeLeft() <= 0) {
        // Passing true matters, as false leads to the enter window in every case. For a pass whose
        // time is up, true lets the claim and premium branches run.
        onIconClick(true).Done([] {}, [](const std::exception_ptr&) {});
    }
}

engine::Promise<void> UserOfferFarmerPass::CheckTimeLeftOffer(int season)
{
    // An unavailable season gives a resolved promise, so a chain waiting on it simply goes on.
    return isSeasonAvailableToPlay(season) ? FarmerPassContinueWindow::Of(season) : engine::Promise<void>::Resolved();
}

engine::Promise<void> UserOfferFarmerPass::onIconClick(bool byUser)
{
    PlaySoundClick();
    const auto pass = getOfferFarmerPass();
    const bool atPass = FarmerPassWindow::isAtFarmerPass();
    const bool freeDone = pass != nullptr && pass->allFreeThresholdsOpen();
    const bool finished = pass != nullptr && pass->isFarmerPassFinished();
    const bool premium = pass != nullptr && pass->premiumBought;
    // Without byUser, one of these terms holds for every state of the pass, so the enter window
    // opens. With it, the enter window opens when there is no pass, or at the pass while free
    // prizes remain or while a premium pass is unfinished.
    const bool entry = pass == nullptr || (!atPass && !byUser) || (atPass && !freeDone)
        || (atPass && freeDone && !finished && (premium || !byUser)) || (atPass && finished && !byUser);
    if (entry) {
        return FarmerPassEnterWindow::Of();
    }
    // A finished pass is claimed and closed with no prize window or tutorials; the result is
    // discarded.
    if (finished) {
        return pass->openAllThresholds(true).Then([](const ClaimedAll&) {});
    }
    if (freeDone && !premium) {
        return FarmerPassPremiumThresholdsWindow::Of().value_or(engine::Promise<void>::Resolved());
    }
    // Only taps from outside the pass get this far, with free prizes left or premium bought.
    // Remaining time opens the pass; otherwise its prizes are claimed and it is closed.
    if (pass->TimeLeft() > 0) {
        return FarmerPassWindow::Of();
    }
    // Copied out now because the claim below clears the current pass, while the season is needed
    // only after the prizes have been shown.
    const int season = pass->curSeason;
    return OpenAndDropAllCurrentThresholds(true).Then([season] { return CheckTimeLeftOffer(season); });
}
