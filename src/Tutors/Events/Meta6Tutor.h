#pragma once
// The sixth meta event's introduction and stage chapters, told by the circus
// director to the player. Its building is looked up afresh at each step.

#include "Tutors/Events/MetaStageTutor.h"

#include <string>
#include <string_view>

class Meta6Tutor : public MetaStageTutor {
public:
    static constexpr std::string_view KEY = "meta6_tutor";
    static constexpr const char* PERS = "circus_director";
    static constexpr const char* EMO_NORMAL = "neutral";
    static constexpr const char* EMO_SAD = "sadness";
    static constexpr const char* EMO_PENSIVE = "pensive";
    static constexpr const char* EMO_SURPRISED = "surprised";

    // Preloads the portraits on the player's farm; never starts itself.
    Meta6Tutor();
    std::string ToString() const override { return "Meta6Tutor"; }

protected:
    MapObjectStoryOffer* EventBuilding() const override;
    AbstractWindow* OpenEventWindow() override;
    engine::Promise<void> OpenHelpScreen() override;
    engine::Promise<void> AfterHelpScreen() override;
    std::vector<Phrase> OpeningPhrases() const override;
    std::vector<Phrase> WindowPhrases() const override;
    std::vector<Phrase> ChapterPhrases(int chapter) const override;
};
