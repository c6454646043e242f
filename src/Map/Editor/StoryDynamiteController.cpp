#include "Map/Editor/StoryDynamiteController.h"

#include "GameLogger.h"

void StoryDynamiteController::PlaceDynamite() { GameLogger::debug("[StoryDynamiteController] No dynamite to place yet"); }
