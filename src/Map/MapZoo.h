#pragma once
// The zoo: a row of aviaries, one per animal type, that the player unlocks one
// after another, with an entrance and an incubator. Once a second the aviaries
// take their states so that only the next one to unlock shows its lock or its
// unlock bubble; the camera opens on what the player came for (a new animal,
// the incubator at work, an aviary with a daily reward) or else the entrance.

#include "Map/MapBase.h"

#include "engine/core/Disposable.h"

#include <vector>

class MapObjectAviary;

class MapZoo : public MapBase {
public:
    static constexpr IsoCell START_POSITION{-2, 11};
    static constexpr float TIMER_PERIOD = 1.0f;
    static constexpr float CAMERA_MOVE_SECONDS = 0.3f;
    static constexpr float MUSIC_VOLUME = 0.8f;
    static constexpr float MUSIC_FADE_SECONDS = 2.0f;

    // The zoo animal the zoo windows have just produced or shown; 0 or less for none.
    static inline int NEW_ANIMAL_ID = 0;
    static void SET_NEW_ANIMAL_ID(int id) { NEW_ANIMAL_ID = id; }

    // By animal type id, ascending.
    std::vector<engine::Handle<MapObjectAviary>> zooAviaries;
    engine::Disposable TimerListener;

    bool IsEnabledForTutorController() const override { return true; }
    engine::Promise<void> Init(Progress onProgress) override;
    void SetDefaultMusic() override;
    IsoCell StartPosition() const override { return START_POSITION; }
    // The camera stays where the zoo's opening put it.
    engine::Promise<void> GoToStartPosition() override { return engine::Promise<void>::Resolved(); }

    // The aviary set-up: sorted, then the camera's opening.
    void Init();
    void AddListeners();
    void OnTimer() { UpdateAviariesState(); }
    void UpdateAviariesState();
    void CorrectCameraPosition();
    void UnlockAviary(MapObjectAviary& aviary);
    // The story map with a hand over the first animal story.
    engine::Promise<void> OnDepart();

protected:
    void OnDestroy() override;

private:
    MapObject* CameraTarget() const;
    // The aviary object of that entity id, its animals refreshed; null when the map has none.
    MapObject* RefreshedAviary(int aviaryEntityId) const;
};
