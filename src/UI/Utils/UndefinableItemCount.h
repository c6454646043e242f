#pragma once
// The undefinable item count and its converter.

#include "Static/Items/ItemCount.h"
#include "UI/Utils/UndefinableConverter.h"

using UndefinableItemCount = Undefinable<ItemCount>;
using UndefinableItemCountConverter = UndefinableConverter<ItemCount>;
