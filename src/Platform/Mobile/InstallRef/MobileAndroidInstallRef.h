#pragma once
// The install referrer of the Android store; the install-referrer service completes it.

#include "Platform/Mobile/InstallRef/MobileInstallRef.h"

class MobileAndroidInstallRef : public MobileInstallRef {};
