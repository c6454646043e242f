#include "Platform/Mobile/Advertising/AdmobAdvertising.h"

#include "GameLogger.h"

#include <string>

void AdmobAdvertising::LoadNativeBanner() { GameLogger::debug("[ADMOB] No native adverts in this build"); }

void AdmobAdvertising::OnNativeAdShow(int pointId)
{
    GameLogger::debug("[ADMOB] Native advert shown at point " + std::to_string(pointId));
}
