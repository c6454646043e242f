#pragma once
// The fifth meta event's introduction and stage chapters, told by the event's
// director ("rejiser") to the player.

#include "Tutors/Events/MetaStageTutor.h"

#include <string>
#include <string_view>

class MapObjectStoryOfferMeta5;

class Meta5Tutor : public MetaStageTutor {
public:
    static constexpr std::string_view KEY = "meta5_tutor";
    static constexpr const char* PERS = "rejiser";
    static constexpr const char* EMO_NORMAL = "neutral";
    static constexpr const char* EMO_JOY = "joy";
    static constexpr const char* EMO_SAD = "sadness";
    static constexpr const char* EMO_PENSIVE = "pensive";
    static constexpr const char* EMO_SURPRISED = "surprised";

    // Preloads the portraits on the player's farm; never starts itself.
    Meta5Tutor();
    std::string ToString() const override { return "Meta5Tutor"; }

    // Nothing to check yet between the opening and the window.
    engine::Promise<void> CheckOfferState() { return engine::Promise<void>::Resolved(); }

    engine::Handle<MapObjectStoryOfferMeta5> mapObjectOffer;

protected:
    MapObjectStoryOffer* EventBuilding() const override;
    void KeepBuilding(MapObjectStoryOffer& building) override;
    AbstractWindow* OpenEventWindow() override;
    engine::Promise<void> OpenHelpScreen() override;
    engine::Promise<void> AfterHelpScreen() override;
    engine::Promise<void> AfterOpening() override { return CheckOfferState(); }
    std::vector<Phrase> OpeningPhrases() const override;
    std::vector<Phrase> WindowPhrases() const override;
    std::vector<Phrase> ChapterPhrases(int chapter) const override;
};
