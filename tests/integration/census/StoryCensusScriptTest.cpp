// The census of the windows of the story islands, their offers, the circus and the zoo.

#include "integration/census/WindowCensus.h"

#include <gtest/gtest.h>

namespace {

const census::Area STORY_AREA{
    {},
    {
        {"AcademyNotAvailableWindow", census::NOT_PLAYED_YET},
        {"LockerScreen", census::NOT_PLAYED_YET},
        {"Meta2AcademyOpeningWindow", census::NOT_PLAYED_YET},
        {"Meta2AviaryOpeningWindow", census::NOT_PLAYED_YET},
        {"Meta2FrameTutor", census::NOT_PLAYED_YET},
        {"Meta5FrameTutor", census::NOT_PLAYED_YET},
        {"Meta5OpeningWindow", census::NOT_PLAYED_YET},
        {"Meta5RewardWindow", census::NOT_PLAYED_YET},
        {"Meta6FrameTutor", census::NOT_PLAYED_YET},
        {"StoryAviaryWindow", census::NOT_PLAYED_YET},
        {"StoryCompleteWindow", census::NOT_PLAYED_YET},
        {"StoryCompleteWithDecorWindow", census::NOT_PLAYED_YET},
        {"StoryCompleteWithItemsWindow", census::NOT_PLAYED_YET},
        {"StoryDecorTutorWindow", census::NOT_PLAYED_YET},
        {"StoryEndDialogWindow", census::NOT_PLAYED_YET},
        {"StoryNeedCompleteWindow", census::NOT_PLAYED_YET},
        {"StoryNotAvailableDialogWindow", census::NOT_PLAYED_YET},
        {"StoryNotAvailableScreen", census::NOT_PLAYED_YET},
        {"StoryNotEnoughWindow", census::NOT_PLAYED_YET},
        {"StoryOfferCircusHelpWindow", census::NOT_PLAYED_YET},
        {"StoryOfferCircusPosterWindow", census::NOT_PLAYED_YET},
        {"StoryOfferCircusWindow",
            "opens from its HUD icon, but the circus guide's dialogue opens over it, which the census does not play"},
        {"StoryOfferMeta1Window", census::NOT_PLAYED_YET},
        {"StoryOfferMeta2Window", census::NOT_PLAYED_YET},
        {"StoryOfferMeta4RewardWindow", census::NOT_PLAYED_YET},
        {"StoryOfferMeta4Window", census::NOT_PLAYED_YET},
        {"StoryOfferMeta5Window", census::NOT_PLAYED_YET},
        {"StoryOfferWorkshopHelpWindow", census::NOT_PLAYED_YET},
        {"StoryOfferWorkshopRewardWindow", census::NOT_PLAYED_YET},
        {"StoryQuestCollectItemsWindow", census::NOT_PLAYED_YET},
        {"ZooAttractionUnavailableWindow", census::NOT_PLAYED_YET},
        {"ZooAviaryWindow", census::NOT_PLAYED_YET},
        {"ZooBookWindow", census::NOT_PLAYED_YET},
        {"ZooIncubatorChoiceWindow", census::NOT_PLAYED_YET},
        {"ZooIncubatorWindow", census::NOT_PLAYED_YET},
        {"ZooLockWindow", census::NOT_PLAYED_YET},
    }};

} // namespace
