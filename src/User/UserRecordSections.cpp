/*
 * Hands the sections of one server answer to the models that hang off a player. Apply runs the
 * section methods in the sequence of Order, with the same user and the same const record, so a
 * section can rely only on what earlier entries have already updated. An absent optional section
 * usually travels on as a null pointer to the model's Update, which decides what absence means;
 * such pointers lead into the record and are good no longer than it is. A model the user lacks is
 * skipped, except the channels and the market, which are created when their data first arrives.
 */
#include "User/UserRecordSections.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorPVP.h"
#include "Static/Bank/UserBank.h"
#include "User/Academy/UserAcademy.h"
#include "User/Achievements/UserAchievements.h"
#include "User/Cheat/UserCheat.h"
#include "User/Communities/UserCommunities.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Friends/UserAlarms.h"
#include "User/Friends/UserFriendRewards.h"
#include "User/Friends/UserFriends.h"
#include "User/Gifts/UserGifts.h"
#include "User/Museum/UserMuseum.h"
#include "User/Airship/UserAirship.h"
#include "User/PvP/UserPVP.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/ActionsByRules/UserActionsByRules.h"
#include "User/Ad/UserAds.h"
#include "Static/Areas/Areas.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/Buffs/UserBuffs.h"
#include "User/Delivery/UserDelivery.h"
#include "User/DropBox/UserDropBox.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/AnimalCollectors/UserBees.h"
#include "User/AnimalCollectors/UserHedgehogs.h"
#include "User/AnimalCollectors/UserSquirrels.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/DynamicStatic.h"
#include "User/GrillBar/UserGrillBar.h"
#include "User/Estate/UserEstate.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserTeletype.h"
#include "User/Marathon/UserMarathon.h"
#include "User/Marathon2/UserMarathon2.h"
#include "User/MobileCode/UserMobileCode.h"
#include "User/Offers/UserGroupsOffers.h"
#include "User/Offers/UserOffers.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/Notifications/UserNotifications.h"
#include "User/Quests/UserQuests.h"
#include "User/Rewards/UserLottery.h"
#include "User/Sockets/UserChannels.h"
#include "User/Sockets/UserSockets.h"
#include "User/Stats/UserStats.h"
#include "User/UserActions.h"
#include "User/Story/UserStories.h"
#include "User/Story/Decor/UserStoriesDecor.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "User/Map/UserMaps.h"
#include "User/Map/UserSkins.h"
#include "User/MapStore/UserMapStore.h"
#include "User/UserItems.h"
#include "User/UserSawmillStorage.h"
#include "User/UserSettings.h"
#include "User/UserStorageBookmarks.h"
#include "User/Train/UserTrainOrders.h"
#include "User/Wishes/UserWishes.h"
#include "User/WishDecor/UserWishDecors.h"
#include "Game.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorZoo.h"

#include <stdexcept>

// Nothing here sorts or filters the entries: the position in Order alone decides which section
// goes first, and a method not listed there is not run from this loop. An exception that leaves a
// section ends the loop. If the third entry throws, the first two stay applied and the fourth
// onwards are not reached.
void UserRecordSections::Apply(UserData& user, const ServerUser& record)
{
    for (Section section : Order) {
        section(user, record);
    }
}

// Community and chat live in one model but come from two separate sections, Community and Notices,
// so either pointer may be null while the other carries data. Both calls are made in each case.
void UserRecordSections::ApplyCommunities(UserData& user, const ServerUser& record)
{
    if (user.Communities != nullptr) {
        user.Communities->UpdateUserCommunity(record.Community ? &*record.Community : nullptr);
        user.Communities->UpdateChat(record.Notices ? &*record.Notices : nullptr);
    }
}

// An absent section still reaches the settings model, as null, but does not reach the tutorials.
void UserRecordSections::ApplySettings(UserData& user, const ServerUser& record)
{
    if (user.Settings != nullptr) {
        user.Settings->Update(record.Settings ? &*record.Settings : nullptr);
    }
    // The tutorials that keep their own flags follow the current player's section.
    TutorController* tutor = Game::Tutor();
    // The tutorials take the section itself and not a pointer, so it must be present before it is
    // dereferenced. The controller comes from Game and not from `user`: without the IsCurrent
    // test, applying another player's record would feed that player's settings to the tutorials on
    // this device.
    if (record.Settings && tutor != nullptr && user.IsCurrent()) {
        tutor->PvP().Update(*record.Settings);
        tutor->Zoo().Update(*record.Settings);
    }
}

void UserRecordSections::ApplyBank(UserData& user, const ServerUser& record)
{
    if (user.Bank == nullptr) {
        return;
    }
    // Holds back std::runtime_error and the classes derived from it; anything else, such as
    // std::logic_error or std::bad_alloc, still leaves Apply and ends its loop. Whatever the bank
    // model changed before throwing is not rolled back here.
    try {
        user.Bank->Update(record.Bank);
    } catch (const std::runtime_error&) {
        // Already logged; stopping here would leave the answer half applied and its batch unanswered.
    }
}

// Sets counts, it does not replace the inventory. With 10 of item 5 and 3 of item 7 on the farm, a
// record that lists only item 5 with 8 leaves 8 and 3, so an item that has run out has to be
// listed with 0.
void UserRecordSections::ApplyItems(UserData& user, const ServerUser& record)
{
    if (user.Items == nullptr) {
        return;
    }
    // A record without farm items changes no count; the false that Update returns for it is
    // ignored.
    user.Items->Update(record.Items ? &*record.Items : nullptr, Areas::FARM);
    // Runs after the farm's own list, so if the area list names the farm as well, its numbers are
    // the ones that stay. An area listed with no items is forgotten, whereas an empty farm list in
    // the call above leaves the farm's counts as they were.
    user.Items->UpdateAreaItems(record.AreaItems ? &*record.AreaItems : nullptr);
}

// Three sections feed the one maps model: the maps first, then the expansions, then the sped-up
// entities. Each is null independently of the others, so the later two calls may meet maps left
// from an earlier record.
void UserRecordSections::ApplyMaps(UserData& user, const ServerUser& record)
{
    if (user.Maps == nullptr) {
        return;
    }
    user.Maps->Update(record.Maps ? &*record.Maps : nullptr);
    user.Maps->UpdateExpansions(record.Expansions ? &*record.Expansions : nullptr);
    user.Maps->UpdateSpeedupEntities(record.SpeedUpEntityData ? &*record.SpeedUpEntityData : nullptr);
}

void UserRecordSections::ApplyMapStore(UserData& user, const ServerUser& record)
{
    if (user.Store != nullptr) {
        user.Store->Update(record.Store ? &*record.Store : nullptr);
    }
}

// The four collectors are separate models with separate sections. Each has its own null test
// instead of a common early return, so a user without bees still gets hedgehogs, squirrels and
// dogs updated.
void UserRecordSections::ApplyAnimalCollectors(UserData& user, const ServerUser& record)
{
    if (user.Bees != nullptr) {
        user.Bees->Update(record.Bees ? &*record.Bees : nullptr);
    }
    if (user.Hedgehogs != nullptr) {
        user.Hedgehogs->Update(record.Hedgehogs ? &*record.Hedgehogs : nullptr);
    }
    if (user.Squirrels != nullptr) {
        user.Squirrels->Update(record.Squirrels ? &*record.Squirrels : nullptr);
    }
    if (user.Dogs != nullptr) {
        user.Dogs->Update(record.Dogs ? &*record.Dogs : nullptr);
    }
}

void UserRecordSections::ApplyLottery(UserData& user, const ServerUser& record)
{
    if (user.Lottery != nullptr) {
        user.Lottery->Update(record.Lottery ? &*record.Lottery : nullptr);
    }
}

void UserRecordSections::ApplyQuests(UserData& user, const ServerUser& record)
{
    // The cast does two tests at once: it gives null when the user has no quests model, because
    // dynamic_cast of a null pointer is null, and also when the object held is not a UserQuests.
    // In both cases the section is silently skipped.
    if (auto* quests = dynamic_cast<UserQuests*>(user.Quests.get())) {
        quests->Update(record.Quests ? &*record.Quests : nullptr);
    }
}

void UserRecordSections::ApplyNotifications(UserData& user, const ServerUser& record)
{
    // One call carries three sections, each null on its own, so the model can see them together
    // and must cope with any mix of present and absent ones.
    if (user.Notifications != nullptr) {
        user.Notifications->Update(record.Notifications ? &*record.Notifications : nullptr,
            record.NotificationsGroup ? &*record.NotificationsGroup : nullptr,
            record.NotificationsTime ? &*record.NotificationsTime : nullptr);
    }
}

void UserRecordSections::ApplyFriends(UserData& user, const ServerUser& record)
{
    // The friends' lists are the current player's own, even where another player shares the model.
    if (user.Friends != nullptr && user.IsCurrent()) {
        // The model gets the whole record and picks its own fields, so absence is not turned into
        // null at this point.
        user.Friends->Update(record);
    }
}

// The alarms are read from the general Info section, which ApplyStoryEnergy uses too; a change to
// Info's layout touches both.
void UserRecordSections::ApplyAlarms(UserData& user, const ServerUser& record)
{
    if (user.Alarms != nullptr) {
        user.Alarms->Update(record.Info ? &*record.Info : nullptr);
    }
}

void UserRecordSections::ApplyWishes(UserData& user, const ServerUser& record)
{
    if (user.Wishes != nullptr) {
        user.Wishes->Update(record.Wishes ? &*record.Wishes : nullptr);
    }
}

void UserRecordSections::ApplyActions(UserData& user, const ServerUser& record)
{
    if (user.Actions != nullptr) {
        user.Actions->Update(record.Actions ? &*record.Actions : nullptr);
    }
}

void UserRecordSections::ApplyEstateOrders(UserData& user, const ServerUser& record)
{
    if (user.EstateOrders != nullptr) {
        user.EstateOrders->Update(record.EstateOrders ? &*record.EstateOrders : nullptr);
    }
}

void UserRecordSections::ApplyEstate(UserData& user, const ServerUser& record)
{
    if (user.UserEstate != nullptr) {
        user.UserEstate->Update(record.Estate ? &*record.Estate : nullptr);
    }
}

void UserRecordSections::ApplyEstate2(UserData& user, const ServerUser& record)
{
    if (user.UserEstate2Data != nullptr) {
        user.UserEstate2Data->Update(record.ServerEstate2 ? &*record.ServerEstate2 : nullptr);
    }
}

void UserRecordSections::ApplyMobileCode(UserData& user, const ServerUser& record)
{
    if (user.MobileCode != nullptr) {
        // Passed on as the record holds it, without the conversion to a pointer, so an empty value
        // is for the model to recognise.
        user.MobileCode->Update(record.MobileCode);
    }
}

// Contracts and items go over in one call, both in the form the record holds them.
void UserRecordSections::ApplyDynamicStatic(UserData& user, const ServerUser& record)
{
    if (user.DynamicStatic != nullptr) {
        user.DynamicStatic->Update(record.DynamicContracts, record.DynamicItems);
    }
}

void UserRecordSections::ApplySkins(UserData& user, const ServerUser& record)
{
    if (user.Skins != nullptr) {
        user.Skins->Update(record.Skins ? &*record.Skins : nullptr);
    }
}

void UserRecordSections::ApplyAirship(UserData& user, const ServerUser& record)
{
    if (user.Airship != nullptr) {
        user.Airship->Update(record.AirshipOffer ? &*record.AirshipOffer : nullptr,
            record.AirshipTimes ? &*record.AirshipTimes : nullptr);
    }
}

void UserRecordSections::ApplyPVP(UserData& user, const ServerUser& record)
{
    if (user.PVP != nullptr) {
        // The record supplies only the offer and the times; the middle argument is null on each
        // call from here. Keep the order of the arguments when adding a section.
        user.PVP->Update(record.PvPOffer ? &*record.PvPOffer : nullptr, nullptr, record.PvPTimes ? &*record.PvPTimes : nullptr);
    }
}

void UserRecordSections::ApplyRacingAnimals(UserData& user, const ServerUser& record)
{
    if (user.Animals != nullptr) {
        user.Animals->Update(record.Animals ? &*record.Animals : nullptr);
    }
}

void UserRecordSections::ApplyWishDecors(UserData& user, const ServerUser& record)
{
    if (user.WishDecors != nullptr) {
        user.WishDecors->Update(record.WishTrees ? &*record.WishTrees : nullptr);
    }
}

void UserRecordSections::ApplyStorageBookmarks(UserData& user, const ServerUser& record)
{
    if (user.StorageBookmarks != nullptr) {
        user.StorageBookmarks->Update(record.StorageBookmarks ? &*record.StorageBookmarks : nullptr);
    }
}

void UserRecordSections::ApplySawmillItems(UserData& user, const ServerUser& record)
{
    if (user.UserSawmillStorage != nullptr) {
        user.UserSawmillStorage->Update(record.SawmillItems ? &*record.SawmillItems : nullptr);
    }
}

void UserRecordSections::ApplyActionsByRules(UserData& user, const ServerUser& record)
{
    if (user.ActionsByRules != nullptr) {
        user.ActionsByRules->Update(record.ActionsByRules ? &*record.ActionsByRules : nullptr);
    }
}

void UserRecordSections::ApplyStats(UserData& user, const ServerUser& record)
{
    if (user.Stats != nullptr) {
        user.Stats->Update(record.Stats ? &*record.Stats : nullptr);
    }
}

// A record without channels leaves everything as it was: no model is created, the existing list is
// not updated and nothing is subscribed.
void UserRecordSections::ApplyChannels(UserData& user, const ServerUser& record)
{
    if (!record.Channels) {
        return;
    }
    // Created on the first record that brings channels and reused afterwards, so the list keeps
    // its identity for whoever holds the shared pointer.
    if (user.Channels == nullptr) {
        user.Channels = std::make_shared<UserChannels>(user);
    }
    user.Channels->Update(record.Channels);
    // Subscribe is given Channels->All, so the update above has to come first. Another player's
    // record refreshes that player's own list without subscribing the sockets to it.
    if (user.IsCurrent() && user.Sockets != nullptr) {
        user.Sockets->Subscribe(user.Channels->All);
    }
}

void UserRecordSections::ApplyAcademy(UserData& user, const ServerUser& record)
{
    if (user.Academy != nullptr) {
        user.Academy->Update(record.Academy ? &*record.Academy : nullptr);
    }
}

// Ordinary and story offers share one model and are told apart by the flag: false for the first
// call, true for the second.
void UserRecordSections::ApplyOffers(UserData& user, const ServerUser& record)
{
    if (user.Offers == nullptr) {
        return;
    }
    // The model takes its "data" key out of the section; the record stays as it came.
    engine::json::Value offers = record.Offers;
    // The pointer leads to a local copy that dies when this method returns, so it is meant for the
    // duration of the call only. It is not null even when the section is empty; the model sees an
    // empty JSON value instead.
    user.Offers->Update(&offers, false);
    engine::json::Value storyOffers = record.StoryOffers;
    user.Offers->Update(&storyOffers, true);
}

// The two marathons are independent: either model or either section may be missing without
// affecting the other.
void UserRecordSections::ApplyMarathons(UserData& user, const ServerUser& record)
{
    if (user.Marathon != nullptr) {
        user.Marathon->Update(record.Marathon ? &*record.Marathon : nullptr);
    }
    if (user.Marathon2 != nullptr) {
        user.Marathon2->Update(record.Marathon2 ? &*record.Marathon2 : nullptr);
    }
}

void UserRecordSections::ApplyPersOrders(UserData& user, const ServerUser& record)
{
    if (user.PersOrders != nullptr) {
        user.PersOrders->Update(record.PersOrders ? &*record.PersOrders : nullptr);
    }
}

void UserRecordSections::ApplyBuffs(UserData& user, const ServerUser& record)
{
    if (user.Buffs != nullptr) {
        user.Buffs->Update(record.Buffs ? &*record.Buffs : nullptr);
    }
}

void UserRecordSections::ApplyDelivery(UserData& user, const ServerUser& record)
{
    if (user.Delivery != nullptr) {
        user.Delivery->Update(record.Delivery ? &*record.Delivery : nullptr);
    }
}

// Takes the whole record, as ApplyStoriesDecor does, so the choice of fields and the handling of
// absent ones lie in the model.
void UserRecordSections::ApplyStories(UserData& user, const ServerUser& record)
{
    if (user.UserStories != nullptr) {
        user.UserStories->Update(record);
    }
}

void UserRecordSections::ApplyStoriesDecor(UserData& user, const ServerUser& record)
{
    if (user.UserStoriesDecor != nullptr) {
        user.UserStoriesDecor->Update(record);
    }
}

// Here an absent section means no call at all, because Update takes Info itself and not a pointer.
// The energy then keeps its value until a record with Info arrives.
void UserRecordSections::ApplyStoryEnergy(UserData& user, const ServerUser& record)
{
    if (user.StoryEnergy != nullptr && record.Info) {
        user.StoryEnergy->Update(*record.Info);
    }
}

void UserRecordSections::ApplyEntityStars(UserData& user, const ServerUser& record)
{
    if (user.EntitiesStars != nullptr) {
        user.EntitiesStars->Update(record.EntityStars ? &*record.EntityStars : nullptr);
    }
}

void UserRecordSections::ApplyDropBox(UserData& user, const ServerUser& record)
{
    if (user.DropBox != nullptr) {
        user.DropBox->Update(record.Dropbox ? &*record.Dropbox : nullptr);
    }
}

void UserRecordSections::ApplyAds(UserData& user, const ServerUser& record)
{
    if (user.Ads != nullptr) {
        user.Ads->Update(record.Ads ? &*record.Ads : nullptr);
    }
}

void UserRecordSections::ApplyCarOrders(UserData& user, const ServerUser& record)
{
    if (user.CarOrders != nullptr) {
        user.CarOrders->Update(record.CarOrders ? &*record.CarOrders : nullptr);
    }
}

void UserRecordSections::ApplyTrainOrders(UserData& user, const ServerUser& record)
{
    if (user.TrainOrders != nullptr) {
        user.TrainOrders->Update(record.TrainOrders ? &*record.TrainOrders : nullptr);
    }
}

void UserRecordSections::ApplyAchievements(UserData& user, const ServerUser& record)
{
    if (user.Achievements != nullptr) {
        user.Achievements->Update(record.Achievements ? &*record.Achievements : nullptr);
    }
}

void UserRecordSections::ApplyExpedition(UserData& user, const ServerUser& record)
{
    if (user.Expedition != nullptr) {
        user.Expedition->Update(record.Expedition ? &*record.Expedition : nullptr);
    }
}

// The two sections travel differently: Colls goes over as the record holds it, while
// AvailableCollections becomes null when absent.
void UserRecordSections::ApplyMuseum(UserData& user, const ServerUser& record)
{
    if (user.UserMuseum != nullptr) {
        user.UserMuseum->Update(record.Colls, record.AvailableCollections ? &*record.AvailableCollections : nullptr);
    }
}

void UserRecordSections::ApplyCheat(UserData& user, const ServerUser& record)
{
    if (user.Cheat != nullptr) {
        user.Cheat->Update(record.CheatItems ? &*record.CheatItems : nullptr);
    }
}

// An absent section returns before the model is touched, so a market from an earlier record stays
// as it is and a user without one keeps a null Market. Code that reads user.Market has to allow
// for that.
void UserRecordSections::ApplyMarket(UserData& user, const ServerUser& record)
{
    if (!record.Market) {
        return;
    }
    if (user.Market == nullptr) {
        user.Market = std::make_shared<UserMarket>(user);
    }
    // The section was tested above, so this pointer is not null, unlike in the methods that pass
    // absence on.
    user.Market->Update(&*record.Market);
}

void UserRecordSections::ApplyTeletype(UserData& user, const ServerUser& record)
{
    if (user.Teletype != nullptr) {
        user.Teletype->Update(record.Teletype ? &*record.Teletype : nullptr);
    }
}

void UserRecordSections::ApplyBankPacks(UserData& user, const ServerUser& record)
{
    if (user.BankPacks != nullptr) {
        user.BankPacks->Update(record.BankPacks ? &*record.BankPacks : nullptr);
    }
}

void UserRecordSections::ApplyGrillBar(UserData& user, const ServerUser& record)
{
    if (user.GrillBar != nullptr) {
        user.GrillBar->Update(record.GrillBar ? &*record.GrillBar : nullptr);
    }
}

void UserRecordSections::ApplyGroupsOffers(UserData& user, const ServerUser& record)
{
    if (user.GroupsOffers != nullptr) {
        user.GroupsOffers->Update(record.GroupsOffers ? &*record.GroupsOffers : nullptr);
    }
}

void UserRecordSections::ApplyGifts(UserData& user, const ServerUser& record)
{
    if (user.UserGifts != nullptr) {
        // Gifts is a JSON value and not an optional, so a JSON null plays the part of the absent
        // section. An empty array or object is not null and reaches the model as data.
        user.UserGifts->Update(record.Gifts.is_null() ? nullptr : &record.Gifts);
    }
}

void UserRecordSections::ApplyFriendRewards(UserData& user, const ServerUser& record)
{
    if (user.FriendRewards != nullptr) {
        user.FriendRewards->Update(record.FriendRewards ? &*record.FriendRewards : nullptr);
    }
}
