// The sound manager's one-line operations: one per game event, each naming the
// sound it plays.

#include "Core/Sound/SoundManager.h"

#include "Game.h"
#include "User/MiniGames/IForestGameData.h"

#include <algorithm>

namespace {

// The one skin that swaps the car's sounds for sleigh sounds. The comparison is exact, so a
// different case, a suffix or an empty name counts as an ordinary car.
constexpr std::string_view NY_CAR_SKIN = "SkinNYCar";

bool IsNewYearCar(std::string_view skin)
{
    return skin == NY_CAR_SKIN;
}

} // namespace

// --- Sounds that depend on the situation

void SoundManager::PlaySoundTrainStop()
{
    // In a mini-game the request is dropped, not postponed: nothing plays it after the return to
    // the map.
    if (!Game::IsAtMiniGame) {
        PlaySound("train_stop");
    }
}

void SoundManager::PlaySoundTrainStart()
{
    if (!Game::IsAtMiniGame) {
        PlaySound("train_whistle_start");
    }
}

void SoundManager::PlaySoundTrainLoop()
{
    // The check applies only to starting. A loop already running when a mini-game begins is not
    // ended by it and needs StopSoundTrainLoop.
    if (!Game::IsAtMiniGame) {
        PlayLoopSound("train_loop");
    }
}

// There is no mini-game check here, so a loop started on the map can be ended from inside a
// mini-game too.
void SoundManager::StopSoundTrainLoop() { StopLoopSound("train_loop"); }

void SoundManager::PlaySoundHelicopterLoop(int loops)
{
    if (Game::IsAtMiniGame) {
        return;
    }
    // The value -1 asks for the looped form, which StopHelicopterLoop ends by name. Any other
    // value takes the plain PlaySound path with the same clip name.
    if (loops == -1) {
        PlayLoopSound("helicopter_loop");
    } else {
        PlaySound("helicopter_loop");
    }
}

void SoundManager::StopHelicopterLoop()
{
    if (!Game::IsAtMiniGame) {
        StopLoopSound("helicopter_loop");
    }
}

// With "SkinNYCar" this plays "14_sleigh_stop"; with any other skin, "car_stop".
void SoundManager::PlaySoundCarStop(std::string_view skin) { PlaySound(IsNewYearCar(skin) ? "14_sleigh_stop" : "car_stop"); }

void SoundManager::PlaySoundCarLeave(std::string_view skin) { PlaySound(IsNewYearCar(skin) ? "14_sleigh_leaves" : "car_leaves"); }

void SoundManager::PlaySoundCarLoop(std::string_view skin)
{
    // The skin is tested before the mini-game, so the sleigh loop starts anywhere, while the
    // ordinary car's loop starts only outside mini-games.
    if (IsNewYearCar(skin)) {
        PlayLoopSound("12_sleigh_move");
    } else if (!Game::IsAtMiniGame) {
        PlayLoopSound("car_movement_loop");
    }
}

// Pass the skin that was given to PlaySoundCarLoop. The skin decides which loop name is stopped,
// so a different one would leave the started loop running.
void SoundManager::StopSoundCarLoop(std::string_view skin) { StopLoopSound(IsNewYearCar(skin) ? "12_sleigh_move" : "car_movement_loop"); }

void SoundManager::PlaySoundCarClick(std::string_view skin) { PlaySound(IsNewYearCar(skin) ? "13_sleigh_bell" : "car_dostavka_start"); }

void SoundManager::PlaySoundMapObjectBoard(std::string_view skinName)
{
    // The bell is the one PlaySoundCarClick uses for this skin; other skins get the sound of the
    // friends panel opening.
    PlaySound(IsNewYearCar(skinName) ? "13_sleigh_bell" : "friends_up_open");
}

// Uses the clip name of the sleigh loop, but through PlaySound with a repeat count, so no stop
// call is paired with it.
void SoundManager::PlaySoundSleightMove(int repeats) { PlaySound("12_sleigh_move", repeats); }

void SoundManager::PlaySoundDefectFail()
{
    // Both sounds are requested in the same call, with no wait between them, so the second does
    // not depend on the first having ended.
    PlaySound("rock_remove");
    PlaySound("sheep_4");
}

// Goes through PlaySoundClickIcons, so a new clip chosen there changes the market's click as well.
void SoundManager::PlaySoundMarketItemClick() { PlaySoundClickIcons(); }

// --- Looped effects

void SoundManager::PlaySoundCarMoveLoop() { PlayLoopSound("2_11_car_move"); }
// The name is the only link between a start and its stop, as no handle is kept here. Each pair in
// this group must therefore be changed together, or the stop would miss the running loop.
void SoundManager::StopSoundCarMoveLoop() { StopLoopSound("2_11_car_move"); }
void SoundManager::PlaySoundSubmarineLoop() { PlayLoopSound("qh_event_submarine_move"); }
void SoundManager::StopSoundSubmarineLoop() { StopLoopSound("qh_event_submarine_move"); }
void SoundManager::PlayLevelUpGoatIdle() { PlayLoopSound("cozel_lvl_up_idle"); }
// PlaySoundPostmanRewardPresent plays a clip of the same name, but through PlaySound, outside this
// start and stop pair.
void SoundManager::StopLevelUpGoatIdle() { StopLoopSound("cozel_lvl_up_idle"); }
void SoundManager::PlaySoundLotteryScratch() { PlayLoopSound("lottery_scratch_loop"); }
void SoundManager::StopSoundLotteryScratch() { StopLoopSound("lottery_scratch_loop"); }
void SoundManager::PlayCarSoundDeliveryLoop() { PlayLoopSound("car_dostavka_loop"); }
void SoundManager::StopCarSoundDeliveryLoop() { StopLoopSound("car_dostavka_loop"); }

// --- Random variants

void SoundManager::PlaySoundPlant() { PlaySound("posadka_semian" + std::to_string(RandomVariant(3, true))); }
// The name comes from GetSoundCollectPlant, so the choice of the clip is changed there, not here.
void SoundManager::PlaySoundCollectPlant() { PlaySound(GetSoundCollectPlant()); }
// The number is appended without padding: a variant of 2 gives "men_2", not "men_02", and clips
// have to be named to match.
void SoundManager::PlayOnGuyClick() { PlaySound("men_" + std::to_string(RandomVariant(NumberOfMenSounds, false))); }
// Delegates to the click sound, so both draw from the same set of variants and stay alike when it
// changes.
void SoundManager::PlayManSound() { PlayOnGuyClick(); }
// Has a count of its own, so the girl and men sets can differ in size.
void SoundManager::PlayOnGirlClick() { PlaySound("girl_" + std::to_string(RandomVariant(NumberOfGirlSounds, false))); }
// The count is a literal here, not a named constant as for the men and girl sounds, so it has to
// be kept in step with the clips by hand.
void SoundManager::PlaySoundHit() { PlaySound("expedition_char_object_hit_" + std::to_string(RandomVariant(2, false))); }
void SoundManager::PlaySoundStep() { PlaySound("step_" + std::to_string(RandomVariant(2, false))); }
// The variant "pig_3" is also the fixed sound of PlaySoundPiggyBankOpen, so replacing that clip
// affects both.
void SoundManager::PlaySoundPiggyBankPigClick() { PlaySound("pig_" + std::to_string(RandomVariant(5, false))); }
void SoundManager::PlaySoundCollectPuzzle()
{
    // Only the number before "_qh" varies: a variant of 2 gives "polar_3_footsteps_deer_2_qh". The
    // 3 near the start is a fixed part of the name.
    PlaySound("polar_3_footsteps_deer_" + std::to_string(RandomVariant(3, false)) + "_qh");
}

// --- The forest mini-game

void SoundManager::PlayForestBoost(const IForestGameData& forest, const std::shared_ptr<Item>& item)
{
    // Matched by position to the boosts that AllBoosts returns: the first gets "_secateurs", the
    // second "_lawn-mower", the third "_spray". Reordering one list without the other would give
    // boosts each other's sounds.
    static constexpr std::string_view suffixes[] = {"_secateurs", "_lawn-mower", "_spray"};
    // The result is kept in a local so that begin and end come from the same container, also if
    // AllBoosts returns a new one on each call.
    const auto boosts = forest.AllBoosts();
    const auto found = std::find(boosts.begin(), boosts.end(), item);
    // For an item that is not in the list this equals the list's size; the next line rules that
    // case out before the index is used.
    const auto index = static_cast<std::size_t>(found - boosts.begin());
    // Guards the array access in three ways: a null item never counts as a boost, even if the list
    // held a null; an item not in the list has no suffix; and a fourth boost, at index 3, fails 3
    // < 3. In each of these cases the bare event name is played.
    const bool named = item && found != boosts.end() && index < std::size(suffixes);
    // For an event named "hforest" and its second boost the name becomes "hforest_lawn-mower".
    PlaySound(forest.EventName() + (named ? std::string(suffixes[index]) : std::string()));
}

void SoundManager::PlayOnForestTrollShow(const IForestGameData& forest, bool isMale)
{
    // The event name comes first in the sound name, so each forest event uses its own clips:
    // "hforest" with a male troll gives "hforest_troll".
    PlaySound(forest.EventName() + (isMale ? "_troll" : "_troll_girl"));
}

// This and the next five methods build the name the same way, with no substitute chosen here for
// an event that lacks such a clip. A new event therefore needs clips for all these endings.
void SoundManager::PlayOnForestTrollThreat(const IForestGameData& forest) { PlaySound(forest.EventName() + "_troll_prize"); }
void SoundManager::PlayOnForestLollipopCollect(const IForestGameData& forest) { PlaySound(forest.EventName() + "_lollipop_fly_into"); }
void SoundManager::PlayOnForestItemCollect(const IForestGameData& forest) { PlaySound(forest.EventName() + "_pb_fly_into"); }
void SoundManager::PlayOnForestProgressBarMove(const IForestGameData& forest) { PlaySound(forest.EventName() + "_pb_move"); }
void SoundManager::PlayOnForestOpenChest(const IForestGameData& forest) { PlaySound(forest.EventName() + "_chest_open_fix"); }
void SoundManager::PlayOnForestOpenThreshold(const IForestGameData& forest) { PlaySound(forest.EventName() + "_gift_open_fix"); }

void SoundManager::PlayOnForestGrassRemove(const IForestGameData& forest)
{
    // Silent outside Halloween. The clip name is fixed and not built from the event name, unlike
    // the other forest sounds.
    if (forest.IsHalloween()) {
        PlaySound("h_chair_remove");
    }
}

void SoundManager::PlayOnForest2BushRemove(const IForestGameData& forest)
{
    // Follows the rule of PlayOnForestGrassRemove, with a clip of its own.
    if (forest.IsHalloween()) {
        PlaySound("h_boiler_remove");
    }
}

// --- One effect per game event

void SoundManager::PlaySoundPostmansPigeon() { PlaySound("1_05_rainbow_bird_appear"); }
void SoundManager::PlaySoundPuzzleBookHasReward() { PlaySound("1_08_stone_garden_crystal"); }
// Together with the next two methods, plays the sleigh clips directly, with no skin to check; the
// car methods reach the same clips only for the New Year skin.
void SoundManager::PlaySoundSleightBell() { PlaySound("13_sleigh_bell"); }
void SoundManager::PlaySoundSleightLeaves() { PlaySound("14_sleigh_leaves"); }
void SoundManager::PlaySoundSleightStop() { PlaySound("14_sleigh_stop"); }
void SoundManager::PlaySoundFWNYOpenTab() { PlaySound("15_new_tab_next_week"); }
void SoundManager::PlaySoundRepair() { PlaySound("Fix_build_upGrade"); }
void SoundManager::PlaySoundHelicopterOpenWindow() { PlaySound("airplane_click"); }
// Shares its clip with the helicopter window above. Many events below share one as well: a
// different name in one method changes that event alone, while a replaced clip changes all that
// use it.
void SoundManager::PlaySoundAirPlane() { PlaySound("airplane_click"); }
void SoundManager::PlaySoundAirShip() { PlaySound("airship_click"); }
void SoundManager::PlaySoundPostmanSuccess() { PlaySound("antique_21_right_answer"); }
// Also the sound of a right answer to the postman, so the two events cannot be told apart by ear.
void SoundManager::PlaySoundHelicopterFullBar() { PlaySound("antique_21_right_answer"); }
void SoundManager::PlaySoundPostmanFail() { PlaySound("antique_22_wrong_answer"); }
void SoundManager::PlaySoundBankOpen() { PlaySound("bank"); }
void SoundManager::PlaySoundBankGift() { PlaySound("bank_free_gift_collect"); }
void SoundManager::PlaySoundTreeRemove() { PlaySound("big_tree_remove"); }
void SoundManager::PlaySoundBookOpen() { PlaySound("book_open_eq"); }
void SoundManager::PlaySoundClickNavi() { PlaySound("book_page_turning"); }
void SoundManager::PlaySoundBookLeaf() { PlaySound("book_page_turning"); }
void SoundManager::PlaySoundAcademyItemConnect() { PlaySound("book_page_turning"); }
void SoundManager::PlaySoundBuildingsClick() { PlaySound("buildings_click"); }
void SoundManager::PlaySoundCancel() { PlaySound("cancel"); }
void SoundManager::PlaySoundNyWeekComplete() { PlaySound("candy_15_rainbow_appear"); }
void SoundManager::PlaySoundPuzzlePictureFlowDown() { PlaySound("candy_16_color_swipe"); }
// The same clip answers a click on an ordinary car in PlaySoundCarClick.
void SoundManager::PlaySoundDeliveryCarLeave() { PlaySound("car_dostavka_start"); }
void SoundManager::PlaySoundDeliveryCarStop() { PlaySound("car_dostavka_stop"); }
void SoundManager::PlayCareerClick() { PlaySound("career_click"); }
void SoundManager::PlaySoundCinemaClick() { PlaySound("cinema_click"); }
// PlaySoundMarketItemClick calls this method, whereas the two methods below only repeat the name
// and would not follow a change made here.
void SoundManager::PlaySoundClickIcons() { PlaySound("click_icons_list"); }
void SoundManager::PlaySoundBankNextItemClick() { PlaySound("click_icons_list"); }
void SoundManager::PlaySoundOrderBoardOrderClick() { PlaySound("click_icons_list"); }
void SoundManager::PlayLevelUp() { PlaySound("click_on_gift_lvl_up_window"); }
void SoundManager::PlaySoundGetPrize() { PlaySound("click_on_gift_lvl_up_window"); }
void SoundManager::PlaySoundDefectRemoved() { PlaySound("click_on_gift_lvl_up_window"); }
void SoundManager::PlaySoundAcademyItemMaxLevel() { PlaySound("click_on_gift_lvl_up_window"); }
void SoundManager::PlaySoundSubmarineCollectCoin() { PlaySound("coins_fx_1"); }
void SoundManager::PlaySoundSubmarineCollectBattery() { PlaySound("coins_fx_1"); }
void SoundManager::PlaySoundSubmarineCollectPart() { PlaySound("coins_fx_1"); }
// This and the seven methods after it play one clip, so the same coin sound marks rewards, boosts
// and thresholds alike.
void SoundManager::PlaySoundMoneyCollectedFromCar() { PlaySound("coins_sbor"); }
void SoundManager::PlaySoundMarathonDouble() { PlaySound("coins_sbor"); }
void SoundManager::PlaySoundAcademyItemStubShow() { PlaySound("coins_sbor"); }
void SoundManager::PlaySoundStartRoyalWheel() { PlaySound("coins_sbor"); }
void SoundManager::PlaySoundPiggyBankThreshold() { PlaySound("coins_sbor"); }
void SoundManager::PlaySoundTrainBoost() { PlaySound("coins_sbor"); }
void SoundManager::PlayHelicopterCollectReward() { PlaySound("coins_sbor"); }
void SoundManager::PlayHelicopterActivate() { PlaySound("coins_sbor"); }
// Goes through PlaySound although the clip's name ends in "_loop", so it has no matching stop
// method like those of the looped effects.
void SoundManager::PlaySoundRepairProgress() { PlaySound("construction_process_loop"); }
// Plays the clip of the level-up goat's idle loop, here as a plain effect.
void SoundManager::PlaySoundPostmanRewardPresent() { PlaySound("cozel_lvl_up_idle"); }
void SoundManager::PlayLevelUpGoatIn() { PlaySound("cozel_lvl_up_in"); }
void SoundManager::PlaySoundRunContract() { PlaySound("create_process_start"); }
void SoundManager::PlaySoundRemove() { PlaySound("delete_order"); }
void SoundManager::PlaySoundBookClose() { PlaySound("delete_order"); }
void SoundManager::PlaySoundDeliveryCarHire() { PlaySound("delivery_car_hire"); }
void SoundManager::PlaySoundTreasureTakeReward() { PlaySound("dino_17_decor_box_qh"); }
void SoundManager::PlaySoundNySockChange() { PlaySound("dino_17_decor_box_qh"); }
void SoundManager::PlaySoundDogWoof() { PlaySound("dog"); }
void SoundManager::PlaySoundEditorClose() { PlaySound("edit_close"); }
void SoundManager::PlaySoundEditorOpen() { PlaySound("edit_open"); }
void SoundManager::PlaySoundSmallBuildingsClick() { PlaySound("eggs"); }
void SoundManager::PlaySoundElevator() { PlaySound("elevator_lift_eq"); }
void SoundManager::PlaySoundDogDig() { PlaySound("estate_06_bushes_change"); }
void SoundManager::PlaySoundExpeditionAirplaneSpeedUp() { PlaySound("expedition_airplane_speed_up"); }
void SoundManager::PlaySoundAirplaneFly() { PlaySound("expedition_airplane_takeoff"); }
void SoundManager::PlaySoundLowEnergy() { PlaySound("expedition_low_energy"); }
void SoundManager::PlaySoundFishClick() { PlaySound("fishing_hut_progres"); }
// The name is fixed, not taken from a running forest event. It equals what
// PlayOnForestProgressBarMove builds for an event named "forest".
void SoundManager::PlayHelicopterDropStar() { PlaySound("forest_pb_move"); }
void SoundManager::PlaySoundFriendsClose() { PlaySound("friends_close"); }
void SoundManager::PlaySoundFriendsFarmIn() { PlaySound("friends_farm_in"); }
void SoundManager::PlaySoundFriendsFarmOut() { PlaySound("friends_farm_out"); }
void SoundManager::PlaySoundFriendsOpen() { PlaySound("friends_up_open"); }
void SoundManager::PlaySoundStorageOpen() { PlaySound("friends_up_open"); }
void SoundManager::PlaySoundMarathonOpen() { PlaySound("friends_up_open"); }
void SoundManager::PlayGettingStars() { PlaySound("getting_stars"); }
void SoundManager::PlaySoundEstateSkinChange() { PlaySound("halloween_06_lock_list"); }
// Differs from the other submarine pickups, which share "coins_fx_1", so a boost can be heard
// apart from coins, batteries and parts.
void SoundManager::PlaySoundSubmarineCollectBoost() { PlaySound("daded_evura_jump_magnet"); }
// Equals the name PlayForestBoost builds for the first boost of an event named "hforest", but is
// played whichever event is running.
void SoundManager::PlaySoundEstateMoneyClick() { PlaySound("hforest_secateurs"); }
void SoundManager::PlaySoundHigherPrice() { PlaySound("higher_price"); }
void SoundManager::PlayAnimalHarvest() { PlaySound("kormlenie_kurichy"); }
void SoundManager::PlaySoundLotteryWin() { PlaySound("lottery_win"); }
void SoundManager::PlaySoundLowerPrice() { PlaySound("lower_price"); }
void SoundManager::PlaySoundMarketOpen() { PlaySound("market_open"); }
void SoundManager::PlaySoundWater() { PlaySound("milk"); }
void SoundManager::PlaySoundRoyalExecuteProducer() { PlaySound("milk"); }
void SoundManager::PlaySoundMineClick() { PlaySound("mine"); }
void SoundManager::PlaySoundNyWeekUnlock() { PlaySound("ny2_new_tab_next_week"); }
void SoundManager::PlaySoundAllPuzzlesCollected() { PlaySound("ny20_jingle"); }
void SoundManager::PlaySoundTreasureNewThreshold() { PlaySound("ny20_jingle"); }
void SoundManager::PlaySoundMarketSale() { PlaySound("on_sale"); }
void SoundManager::PlaySoundRoyalTakeTask() { PlaySound("on_sale"); }
void SoundManager::PlaySoundNewBuilding() { PlaySound("open_new_construction"); }
// Opening uses one fixed variant, while a click on the pig picks a random one from the same "pig_"
// set.
void SoundManager::PlaySoundPiggyBankOpen() { PlaySound("pig_3"); }
void SoundManager::PlaySoundPiggyBankEnergyThreshold() { PlaySound("piggy_bank_energy_threshold"); }
void SoundManager::PlaySoundBlowLootBox() { PlaySound("pirate_cannon_shot"); }
void SoundManager::PlaySoundTreasureOpen() { PlaySound("pirate_door_creacks"); }
// Turning right shares its clip with closing the estate shop, and turning left, two methods below,
// with opening it.
void SoundManager::PlaySoundBookLeafRight() { PlaySound("pirate_map_close"); }
void SoundManager::PlaySoundEstateShopClose() { PlaySound("pirate_map_close"); }
void SoundManager::PlaySoundBookLeafLeft() { PlaySound("pirate_map_fullscreen"); }
void SoundManager::PlaySoundEstateShopOpen() { PlaySound("pirate_map_fullscreen"); }
void SoundManager::PlaySoundNewField() { PlaySound("poiavlenie_novogo_polia"); }
void SoundManager::PlaySoundNewBuildingPlace() { PlaySound("postanovka_novogo_stroenia_obiekta"); }
void SoundManager::PlaySoundExplosionStart() { PlaySound("prilet_silosnaia_bashnia"); }
void SoundManager::PlaySoundDefectStartPrize() { PlaySound("prilet_xp1"); }
void SoundManager::PlaySoundProhibited() { PlaySound("prohibited"); }
// This and the four methods after it confirm a finished step with the purchase sound, also where
// nothing is bought, as for a completed quest.
void SoundManager::PlaySoundPurchase() { PlaySound("purchase"); }
void SoundManager::PlayNextSeason() { PlaySound("purchase"); }
void SoundManager::PlaySoundSubmarineUpgrade() { PlaySound("purchase"); }
void SoundManager::PlaySoundQuestComplete() { PlaySound("purchase"); }
void SoundManager::PlaySoundAcademyItemLevelUp() { PlaySound("purchase"); }
void SoundManager::PlaySoundBuyForMoney1() { PlaySound("purchase_animals"); }
void SoundManager::PlaySoundMarathonItemStartShow() { PlaySound("purchase_animals"); }
void SoundManager::PlaySoundQuestTaskTickShow() { PlaySound("purchase_animals"); }
void SoundManager::PlaySoundRingBell() { PlaySound("ring_bell"); }
void SoundManager::PlayRockClick() { PlaySound("rock_click"); }
// PlaySoundDefectFail also starts with this clip and adds a second one over it.
void SoundManager::PlaySoundExplosion() { PlaySound("rock_remove"); }
void SoundManager::PlaySoundPetardBoom() { PlaySound("rock_remove"); }
void SoundManager::PlaySoundRoomClickLong() { PlaySound("room_click_long"); }
void SoundManager::PlaySoundRoomClickShort() { PlaySound("room_click_short"); }
void SoundManager::PlaySoundEstateNewCommit() { PlaySound("sales"); }
void SoundManager::PlaySoundMarketSaleInfo() { PlaySound("sales"); }
void SoundManager::PlaySoundRoyalExecuteConsumer() { PlaySound("sales"); }
void SoundManager::PlaySoundCollectProduction() { PlaySound("sbor_gotovogo_korma"); }
void SoundManager::PlaySoundSwap() { PlaySound("sbor_gotovogo_korma"); }
void SoundManager::PlaySoundQuestTaskItemShow() { PlaySound("sbor_gotovogo_korma"); }
void SoundManager::PlaySoundShopHide() { PlaySound("shop_close"); }
void SoundManager::PlaySoundFpTask() { PlaySound("shop_close"); }
void SoundManager::PlaySoundShopOpen() { PlaySound("shop_open"); }
void SoundManager::PlaySoundFpWinTask() { PlaySound("shop_open"); }
void SoundManager::PlaySoundDefectOpenPrize() { PlaySound("shop_open"); }
// Uses the first step variant each time, unlike PlaySoundStep, which picks one at random.
void SoundManager::PlaySmallPersStep() { PlaySound("step_1"); }
void SoundManager::PlaySoundClickBookmark() { PlaySound("tab_list"); }
void SoundManager::PlayGetRewardFromMarket() { PlaySound("take_sold_inshop"); }
void SoundManager::PlaySoundTeletype() { PlaySound("teletype_click"); }
void SoundManager::PlaySoundTrainBoxClick() { PlaySound("train_station_box_click"); }
void SoundManager::PlaySoundTrainBoxDoneClick() { PlaySound("train_station_box_done"); }
void SoundManager::PlaySoundUiChat() { PlaySound("ui_chat"); }
void SoundManager::PlaySoundUiMail() { PlaySound("ui_mail"); }
void SoundManager::PlaySoundUiSettings() { PlaySound("ui_settings"); }
void SoundManager::PlaySoundGetResource() { PlaySound("vybor_deistvia_sobrati_cormit"); }
// The general click; the three methods below repeat its name instead of calling it, so a new name
// has to be set in each of them.
void SoundManager::PlaySoundClick() { PlaySound("vybor_stroenia_obiecta"); }
void SoundManager::PlaySoundMarathonItemClick() { PlaySound("vybor_stroenia_obiecta"); }
void SoundManager::PlaySoundOpenRoyalBubble() { PlaySound("vybor_stroenia_obiecta"); }
void SoundManager::PlaySoundNySockClick() { PlaySound("vybor_stroenia_obiecta"); }
