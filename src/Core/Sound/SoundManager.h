#pragma once
// Every sound without a place on the map: short effects by name (once, a number
// of times, or looping until stopped), the background music and the ambient
// atmosphere, each track swapped with fades. It follows the player's "music"
// and "sound" switches, so nothing sounds before the player's data has loaded.
// The same effect starts at most once every 0.2 seconds. A component on the
// game's root object, reached as Game::Sound; main thread only.
// The one-line operations per game event are in SoundManager.Effects.cpp.

#include "Core/Sound/SoundChannel.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IForestGameData;
class Item;

class SoundManager : public engine::Component {
public:
    static constexpr std::string_view DefaultMusic = "background_music_loop";
    static constexpr std::string_view IslandMusic = "quent_haven_normal_island";
    static constexpr std::string_view SubmarineMusic = "qh_event_submarine_music";
    static constexpr std::string_view DefaultAtmosphere = "ambience_loop";
    static constexpr float MinVolume = 0;
    static constexpr float MaxVolume = 1;
    static constexpr float FadeDuration = 2;
    static constexpr float LoopSoundLengthOffset = 0.1f;
    static constexpr float MinDelayBetweenSameSounds = 0.2f;
    static constexpr int LimitOfUserLevelForRandomSound = 3;
    static constexpr int NumberOfAnimalSounds = 5;
    static constexpr int NumberOfMenSounds = 3;
    static constexpr int NumberOfGirlSounds = 3;

    // "sound/gameplay_sfx/" followed by the name.
    static std::string GetSoundUrl(std::string_view soundClass);
    // "sound/music_ambience/" followed by the name.
    static std::string GetTrackUrl(std::string_view soundClass);
    // "" for no skin, else "_" and the skin.
    static std::string AddSkinSuffixIfCan(std::string_view skin);

    // The clip through the asset loader (kept once loaded); rejected with
    // "Can't load <path>" and a hint when there is none.
    static engine::Promise<std::shared_ptr<const engine::AudioClip>> LoadClip(const std::string& path);
    // A volume tween on the channel; with `proportional` the duration shrinks
    // with the distance to go. Resolved when the tween completes; a tween killed
    // before that leaves it pending.
    static engine::Promise<void> FadeVolumeTo(
        float volume, float duration, const std::shared_ptr<SoundChannel>& channel, bool proportional = true);
    // Fades the channel out, loads the track, plays it and fades it in to
    // `volume`; a failure is logged as a warning and ends the chain.
    static engine::Promise<void> SwapToSound(const std::string& path, const std::shared_ptr<SoundChannel>& channel, float volume = 1);
    // Plays the clip now and then again every clip length less 0.1 seconds,
    // `count` times in all (-1: until the returned sequence is killed).
    static engine::Sequence PlayRepeated(const std::shared_ptr<SoundChannel>& channel,
        std::shared_ptr<const engine::AudioClip> clip, int count);

    // Whether effects (and the atmosphere), respectively the music, may sound now.
    static bool IsSoundOn();
    static bool IsMusicOn();

    void PlaySound(const std::string& soundClass, int repeats = 1);
    void PlayLoopSound(const std::string& soundClass);
    // Also while the loop's clip is still loading: the loop then never starts.
    void StopLoopSound(const std::string& soundClass);
    void StopAllLoopedSounds();
    void StopAllPlayingSounds();

    // An empty name means DefaultMusic; the name playing already changes nothing.
    void PlayMusic(const std::string& soundClass = std::string(DefaultMusic));
    void StopMusic(bool instantly);
    // The volume music fades up to, faded to once the last music change is over.
    void SetMusicVolume(float volume, float duration = FadeDuration);
    // An empty or missing name fades the atmosphere out.
    void PlayAtmosphere(const std::optional<std::string>& soundClass = std::string(DefaultAtmosphere));
    void StopAtmosphere(bool instantly);

    void ChangeMusic(bool on);
    void ChangeSound(bool on);
    // Both switches as the player stored them; OnDeactivate turns both off without storing.
    void OnActivate();
    void OnDeactivate();

    // The landing sound of a reward item, when it has one.
    void OnDropCollected(const Item& item);
    // A random animal sound for a building model; none for a model without animals.
    static std::optional<std::string> GetAnimalRandom(std::string_view modelId);
    void PlayAnimalRandom(std::string_view modelId);
    static std::string GetSoundCollectPlant();

    // The name the music or the atmosphere was last asked for (empty after a stop).
    const std::string& CurrentMusic() const { return _currentMusicSoundClass; }
    const std::string& CurrentAtmosphere() const { return _currentAtmosphereSoundClass; }
    float LimitedMusicVolume() const { return _limitedMusicVolume; }
    // Null before the component has started.
    const SoundChannel* MusicSource() const { return _musicSource.get(); }
    const SoundChannel* AtmosphereSource() const { return _atmosphereSource.get(); }

    // --- Sounds that depend on the situation
    void PlaySoundTrainStop();
    void PlaySoundTrainStart();
    void PlaySoundTrainLoop();
    void StopSoundTrainLoop();
    void PlaySoundHelicopterLoop(int loops = -1);
    void StopHelicopterLoop();
    void PlaySoundCarStop(std::string_view skin);
    void PlaySoundCarLeave(std::string_view skin);
    void PlaySoundCarLoop(std::string_view skin);
    void StopSoundCarLoop(std::string_view skin);
    void PlaySoundCarClick(std::string_view skin);
    void PlaySoundMapObjectBoard(std::string_view skinName);
    void PlaySoundSleightMove(int repeats = 1);
    void PlaySoundDefectFail();
    void PlaySoundMarketItemClick();

    // --- Looped effects by operation
    void PlaySoundCarMoveLoop();
    void StopSoundCarMoveLoop();
    void PlaySoundSubmarineLoop();
    void StopSoundSubmarineLoop();
    void PlayLevelUpGoatIdle();
    void StopLevelUpGoatIdle();
    void PlaySoundLotteryScratch();
    void StopSoundLotteryScratch();
    void PlayCarSoundDeliveryLoop();
    void StopCarSoundDeliveryLoop();

    // --- Random variants
    void PlaySoundPlant();
    void PlaySoundCollectPlant();
    void PlayOnGuyClick();
    void PlayManSound();
    void PlayOnGirlClick();
    void PlaySoundHit();
    void PlaySoundStep();
    void PlaySoundPiggyBankPigClick();
    void PlaySoundCollectPuzzle();

    // --- The forest mini-game, named after the running event
    void PlayForestBoost(const IForestGameData& forest, const std::shared_ptr<Item>& item);
    void PlayOnForestTrollShow(const IForestGameData& forest, bool isMale = false);
    void PlayOnForestTrollThreat(const IForestGameData& forest);
    void PlayOnForestLollipopCollect(const IForestGameData& forest);
    void PlayOnForestItemCollect(const IForestGameData& forest);
    void PlayOnForestProgressBarMove(const IForestGameData& forest);
    void PlayOnForestOpenChest(const IForestGameData& forest);
    void PlayOnForestOpenThreshold(const IForestGameData& forest);
    void PlayOnForestGrassRemove(const IForestGameData& forest);
    void PlayOnForest2BushRemove(const IForestGameData& forest);

    // --- One effect per game event, played once
    void PlaySoundPostmansPigeon();
    void PlaySoundPuzzleBookHasReward();
    void PlaySoundSleightBell();
    void PlaySoundSleightLeaves();
    void PlaySoundSleightStop();
    void PlaySoundFWNYOpenTab();
    void PlaySoundRepair();
    void PlaySoundHelicopterOpenWindow();
    void PlaySoundAirPlane();
    void PlaySoundAirShip();
    void PlaySoundPostmanSuccess();
    void PlaySoundHelicopterFullBar();
    void PlaySoundPostmanFail();
    void PlaySoundBankOpen();
    void PlaySoundBankGift();
    void PlaySoundTreeRemove();
    void PlaySoundBookOpen();
    void PlaySoundClickNavi();
    void PlaySoundBookLeaf();
    void PlaySoundAcademyItemConnect();
    void PlaySoundBuildingsClick();
    void PlaySoundCancel();
    void PlaySoundNyWeekComplete();
    void PlaySoundPuzzlePictureFlowDown();
    void PlaySoundDeliveryCarLeave();
    void PlaySoundDeliveryCarStop();
    void PlayCareerClick();
    void PlaySoundCinemaClick();
    void PlaySoundClickIcons();
    void PlaySoundBankNextItemClick();
    void PlaySoundOrderBoardOrderClick();
    void PlayLevelUp();
    void PlaySoundGetPrize();
    void PlaySoundDefectRemoved();
    void PlaySoundAcademyItemMaxLevel();
    void PlaySoundSubmarineCollectCoin();
    void PlaySoundSubmarineCollectBattery();
    void PlaySoundSubmarineCollectPart();
    void PlaySoundMoneyCollectedFromCar();
    void PlaySoundMarathonDouble();
    void PlaySoundAcademyItemStubShow();
    void PlaySoundStartRoyalWheel();
    void PlaySoundPiggyBankThreshold();
    void PlaySoundTrainBoost();
    void PlayHelicopterCollectReward();
    void PlayHelicopterActivate();
    void PlaySoundRepairProgress();
    void PlaySoundPostmanRewardPresent();
    void PlayLevelUpGoatIn();
    void PlaySoundRunContract();
    void PlaySoundRemove();
    void PlaySoundBookClose();
    void PlaySoundDeliveryCarHire();
    void PlaySoundTreasureTakeReward();
    void PlaySoundNySockChange();
    void PlaySoundDogWoof();
    void PlaySoundEditorClose();
    void PlaySoundEditorOpen();
    void PlaySoundSmallBuildingsClick();
    void PlaySoundElevator();
    void PlaySoundDogDig();
    void PlaySoundExpeditionAirplaneSpeedUp();
    void PlaySoundAirplaneFly();
    void PlaySoundLowEnergy();
    void PlaySoundFishClick();
    void PlayHelicopterDropStar();
    void PlaySoundFriendsClose();
    void PlaySoundFriendsFarmIn();
    void PlaySoundFriendsFarmOut();
    void PlaySoundFriendsOpen();
    void PlaySoundStorageOpen();
    void PlaySoundMarathonOpen();
    void PlayGettingStars();
    void PlaySoundEstateSkinChange();
    void PlaySoundSubmarineCollectBoost();
    void PlaySoundEstateMoneyClick();
    void PlaySoundHigherPrice();
    void PlayAnimalHarvest();
    void PlaySoundLotteryWin();
    void PlaySoundLowerPrice();
    void PlaySoundMarketOpen();
    void PlaySoundWater();
    void PlaySoundRoyalExecuteProducer();
    void PlaySoundMineClick();
    void PlaySoundNyWeekUnlock();
    void PlaySoundAllPuzzlesCollected();
    void PlaySoundTreasureNewThreshold();
    void PlaySoundMarketSale();
    void PlaySoundRoyalTakeTask();
    void PlaySoundNewBuilding();
    void PlaySoundPiggyBankOpen();
    void PlaySoundPiggyBankEnergyThreshold();
    void PlaySoundBlowLootBox();
    void PlaySoundTreasureOpen();
    void PlaySoundBookLeafRight();
    void PlaySoundEstateShopClose();
    void PlaySoundBookLeafLeft();
    void PlaySoundEstateShopOpen();
    void PlaySoundNewField();
    void PlaySoundNewBuildingPlace();
    void PlaySoundExplosionStart();
    void PlaySoundDefectStartPrize();
    void PlaySoundProhibited();
    void PlaySoundPurchase();
    void PlayNextSeason();
    void PlaySoundSubmarineUpgrade();
    void PlaySoundQuestComplete();
    void PlaySoundAcademyItemLevelUp();
    void PlaySoundBuyForMoney1();
    void PlaySoundMarathonItemStartShow();
    void PlaySoundQuestTaskTickShow();
    void PlaySoundRingBell();
    void PlayRockClick();
    void PlaySoundExplosion();
    void PlaySoundPetardBoom();
    void PlaySoundRoomClickLong();
    void PlaySoundRoomClickShort();
    void PlaySoundEstateNewCommit();
    void PlaySoundMarketSaleInfo();
    void PlaySoundRoyalExecuteConsumer();
    void PlaySoundCollectProduction();
    void PlaySoundSwap();
    void PlaySoundQuestTaskItemShow();
    void PlaySoundShopHide();
    void PlaySoundFpTask();
    void PlaySoundShopOpen();
    void PlaySoundFpWinTask();
    void PlaySoundDefectOpenPrize();
    void PlaySmallPersStep();
    void PlaySoundClickBookmark();
    void PlayGetRewardFromMarket();
    void PlaySoundTeletype();
    void PlaySoundTrainBoxClick();
    void PlaySoundTrainBoxDoneClick();
    void PlaySoundUiChat();
    void PlaySoundUiMail();
    void PlaySoundUiSettings();
    void PlaySoundGetResource();
    void PlaySoundClick();
    void PlaySoundMarathonItemClick();
    void PlaySoundOpenRoyalBubble();
    void PlaySoundNySockClick();

protected:
    // Becomes Game::Sound when there is none.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayLoaded(const std::string& soundClass, const std::shared_ptr<const engine::AudioClip>& clip, int repeats);
    void StartLoopPlay(const std::string& soundClass, const std::shared_ptr<const engine::AudioClip>& clip);
    // A number from 1 to `count`; 1 while the player is below LimitOfUserLevelForRandomSound when `oneAtSmallLevel`.
    static int RandomVariant(int count, bool oneAtSmallLevel);
    static bool IsSmallLevel();
    engine::Handle<SoundManager> Self() { return engine::Handle<SoundManager>(this); }

    float _limitedMusicVolume = 1;
    std::shared_ptr<SoundChannel> _atmosphereSource;
    std::optional<engine::Promise<void>> _atmosphereIPromise;
    std::string _currentAtmosphereSoundClass;
    std::shared_ptr<SoundChannel> _musicSource;
    std::optional<engine::Promise<void>> _musicIPromise;
    std::string _currentMusicSoundClass;
    std::shared_ptr<SoundChannel> _soundSource;
    std::vector<std::string> _loopedSoundLoading;
    std::map<std::string, engine::Sequence, std::less<>> _loopedSoundSequences;
    std::map<std::string, double, std::less<>> _playingSoundsEndTime;
};
