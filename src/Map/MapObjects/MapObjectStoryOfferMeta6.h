#pragma once
// The building of the sixth meta event on the story offer plot: it plays
// "st_" followed by the number of the event's tasks under way.

#include "Map/MapObjects/MapObjectStoryOffer.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <string>

class UserStoryOfferMeta6;

class MapObjectStoryOfferMeta6 : public MapObjectStoryOffer {
public:
    static constexpr const char* MODEL_ID = "object_story_offer_meta6";

    // The current player's sixth meta offer; none without it.
    std::shared_ptr<UserStoryOfferMeta6> GetMeta() const;
    int GetActiveTasks() const;
    std::string GetCurrentAnimState() const { return "st_" + std::to_string(GetActiveTasks()); }
    void SetCorrectAnimation();

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateContent() override { CreateContent(std::string("Entities/") + MODEL_ID); }
    void UpdateAfterContent() override;

protected:
    void OnDestroy() override;

private:
    engine::Disposable _tasksSub;
};
