#pragma once

#include "Utils/MergeUtil/MergeType.h"

// The merge mark of one record member.
struct MergeAttribute {
    MergeType Type = MergeType::REWRITE;
};
