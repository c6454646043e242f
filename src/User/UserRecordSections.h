#pragma once
// The sections of a player record, applied to the player's models in a fixed
// order, one entry per section: a model added later takes its place in the
// list without moving the others. A section whose model the player lacks is
// passed over; an absent section reaches its model as none.

#include <array>

class UserData;
struct ServerUser;

class UserRecordSections {
public:
    // Applies every section of the record to `user` in order.
    static void Apply(UserData& user, const ServerUser& record);
    // "channels", which comes after the info block's switches: the push channels,
    // whose model the section makes when missing; the current player subscribes them all.
    static void ApplyChannels(UserData& user, const ServerUser& record);
    // "rsshop", which comes after the info block's switches too: the stall, whose
    // model the section makes for a player that has none.
    static void ApplyMarket(UserData& user, const ServerUser& record);
    // "cheat_items", last of the record, after the store products: a test account's cheat list.
    static void ApplyCheat(UserData& user, const ServerUser& record);

private:
    using Section = void (*)(UserData&, const ServerUser&);

    // "flash": the player's settings.
    static void ApplySettings(UserData& user, const ServerUser& record);
    // "bank": the bank positions. One that does not read is logged and leaves the
    // positions as they were; the rest of the record still applies.
    static void ApplyBank(UserData& user, const ServerUser& record);
    // "items" (the farm), then "story_items" (the other areas).
    static void ApplyItems(UserData& user, const ServerUser& record);
    // "maps", "expns", then "suh": the player's maps.
    static void ApplyMaps(UserData& user, const ServerUser& record);
    // "store": the entities taken off the maps.
    static void ApplyMapStore(UserData& user, const ServerUser& record);
    // "cmmnt", then "cntc": the player's community membership and the notices about the player.
    static void ApplyCommunities(UserData& user, const ServerUser& record);
    // "bee", "hedgehogs", "squirrels", then "dogs": the animal collectors.
    static void ApplyAnimalCollectors(UserData& user, const ServerUser& record);
    // "lttr": the lottery card.
    static void ApplyLottery(UserData& user, const ServerUser& record);
    // "quests2": the current player's farm quests.
    static void ApplyQuests(UserData& user, const ServerUser& record);
    // "notif", "notif_grp" and "notif_tm": the notification settings.
    static void ApplyNotifications(UserData& user, const ServerUser& record);
    // The current player's "nghbrs", "snghbrs" and the info's slots and custom friends.
    static void ApplyFriends(UserData& user, const ServerUser& record);
    // The info's "alarm", "friend_reward" and "es_alarm".
    static void ApplyAlarms(UserData& user, const ServerUser& record);
    // "wish": the player's wishes, after the info block's own.
    static void ApplyWishes(UserData& user, const ServerUser& record);
    // "actions": what the server asks the client to do.
    static void ApplyActions(UserData& user, const ServerUser& record);
    // "estate_orders": the current player's helicopter task board.
    static void ApplyEstateOrders(UserData& user, const ServerUser& record);
    // "estate": the estate's level goal and level-up reward.
    static void ApplyEstate(UserData& user, const ServerUser& record);
    // "dyn_contr" and "dyn_items": the player's own contracts.
    static void ApplyDynamicStatic(UserData& user, const ServerUser& record);
    // "item_storage_bms": the storage tabs.
    static void ApplyStorageBookmarks(UserData& user, const ServerUser& record);
    // "sawmillitems": the sawmill's store.
    static void ApplySawmillItems(UserData& user, const ServerUser& record);
    // "pkey": the account-linking code.
    static void ApplyMobileCode(UserData& user, const ServerUser& record);
    // "estate2": the second estate's postman, pass and restorer.
    static void ApplyEstate2(UserData& user, const ServerUser& record);
    // "action_by_rules": the actions the client runs by the server's rules.
    static void ApplyActionsByRules(UserData& user, const ServerUser& record);
    // "stats": the payment figures.
    static void ApplyStats(UserData& user, const ServerUser& record);
    // "academy": the researched node levels.
    static void ApplyAcademy(UserData& user, const ServerUser& record);
    // "action", then "story_actions".
    static void ApplyOffers(UserData& user, const ServerUser& record);
    // "mrthn", then "mrthn2": the daily and the weekly marathon.
    static void ApplyMarathons(UserData& user, const ServerUser& record);
    // "gordr": the visiting characters' orders.
    static void ApplyPersOrders(UserData& user, const ServerUser& record);
    // "buff": the stored and running buffs, whole.
    static void ApplyBuffs(UserData& user, const ServerUser& record);
    // "achvs": the achievements' values, ranks and rank states.
    static void ApplyAchievements(UserData& user, const ServerUser& record);
    // "expdtn": the zoo progress and the energy contract slots.
    static void ApplyExpedition(UserData& user, const ServerUser& record);
    // "colls" and "available_colls": the museum's collections.
    static void ApplyMuseum(UserData& user, const ServerUser& record);
    // "story_areas", "story_data" and "story_times": the story chapters and locations.
    static void ApplyStories(UserData& user, const ServerUser& record);
    // "story_decor": the decor each story area sells.
    static void ApplyStoriesDecor(UserData& user, const ServerUser& record);
    // The info record's story energy ("energy", "addenrg", "maxenrg", "tmenrg").
    static void ApplyStoryEnergy(UserData& user, const ServerUser& record);
    // "scar": the delivery car.
    static void ApplyDelivery(UserData& user, const ServerUser& record);

    // "objst": the entity stars.
    static void ApplyEntityStars(UserData& user, const ServerUser& record);
    // "dbox": the drop boxes.
    static void ApplyDropBox(UserData& user, const ServerUser& record);
    // "adverts": the advert points.
    static void ApplyAds(UserData& user, const ServerUser& record);

    // "skins": the timed skins.
    static void ApplySkins(UserData& user, const ServerUser& record);
    // "fair2" and "fair2_times": the airship fair.
    static void ApplyAirship(UserData& user, const ServerUser& record);
    // "fair" and "fair_times": the PvP airship contest.
    static void ApplyPVP(UserData& user, const ServerUser& record);
    // "gifts": the current player's waiting gifts.
    static void ApplyGifts(UserData& user, const ServerUser& record);
    // "frwrd": the rewards on the player's objects for visiting friends.
    static void ApplyFriendRewards(UserData& user, const ServerUser& record);
    // "ranim": the racing animals.
    static void ApplyRacingAnimals(UserData& user, const ServerUser& record);
    // "wish_tree": the wish decors.
    static void ApplyWishDecors(UserData& user, const ServerUser& record);

    // "cordr2": the current player's car-order board, made on its first record.
    static void ApplyCarOrders(UserData& user, const ServerUser& record);
    // "tordr": the train of any player, so a friend's farm shows the friend's.
    static void ApplyTrainOrders(UserData& user, const ServerUser& record);
    // "tt": the teletype's goods.
    static void ApplyTeletype(UserData& user, const ServerUser& record);
    // "bank_packs": the bank's packs.
    static void ApplyBankPacks(UserData& user, const ServerUser& record);
    // "grillbar": the grill bar's order slots.
    static void ApplyGrillBar(UserData& user, const ServerUser& record);
    // "offer_group": how the HUD presents the offers.
    static void ApplyGroupsOffers(UserData& user, const ServerUser& record);

    static constexpr std::array<Section, 51> Order{
        &UserRecordSections::ApplySettings,
        &UserRecordSections::ApplyBank,
        &UserRecordSections::ApplyStoryEnergy,
        &UserRecordSections::ApplyItems,
        &UserRecordSections::ApplyMaps,
        &UserRecordSections::ApplyCarOrders,
        &UserRecordSections::ApplyTrainOrders,
        &UserRecordSections::ApplyTeletype,
        &UserRecordSections::ApplyDelivery,
        &UserRecordSections::ApplyEntityStars,
        &UserRecordSections::ApplyAds,
        &UserRecordSections::ApplyMarathons,
        &UserRecordSections::ApplyPersOrders,
        &UserRecordSections::ApplyBuffs,
        &UserRecordSections::ApplyAchievements,
        &UserRecordSections::ApplyFriends,
        &UserRecordSections::ApplyFriendRewards,
        &UserRecordSections::ApplyMapStore,
        &UserRecordSections::ApplyCommunities,
        &UserRecordSections::ApplyRacingAnimals,
        &UserRecordSections::ApplyAnimalCollectors,
        &UserRecordSections::ApplyPVP,
        &UserRecordSections::ApplyLottery,
        &UserRecordSections::ApplyQuests,
        &UserRecordSections::ApplyDropBox,
        &UserRecordSections::ApplyNotifications,
        &UserRecordSections::ApplyStories,
        &UserRecordSections::ApplyStoriesDecor,
        &UserRecordSections::ApplyExpedition,
        &UserRecordSections::ApplyAcademy,
        &UserRecordSections::ApplyOffers,
        &UserRecordSections::ApplyMuseum,
        &UserRecordSections::ApplyBankPacks,
        &UserRecordSections::ApplyAlarms,
        &UserRecordSections::ApplyWishes,
        &UserRecordSections::ApplyActions,
        &UserRecordSections::ApplyEstateOrders,
        &UserRecordSections::ApplyEstate,
        &UserRecordSections::ApplyGifts,
        &UserRecordSections::ApplySkins,
        &UserRecordSections::ApplyAirship,
        &UserRecordSections::ApplyDynamicStatic,
        &UserRecordSections::ApplyStorageBookmarks,
        &UserRecordSections::ApplyWishDecors,
        &UserRecordSections::ApplySawmillItems,
        &UserRecordSections::ApplyMobileCode,
        &UserRecordSections::ApplyEstate2,
        &UserRecordSections::ApplyGrillBar,
        &UserRecordSections::ApplyGroupsOffers,
        &UserRecordSections::ApplyActionsByRules,
        &UserRecordSections::ApplyStats,
    };
};
