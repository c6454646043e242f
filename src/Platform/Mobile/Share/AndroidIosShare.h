#pragma once
// The share sheet of the phones; the share service completes it.

#include "Platform/Mobile/Share/AbstractShare.h"

class AndroidIosShare : public AbstractShare {};
