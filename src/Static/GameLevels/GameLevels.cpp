/*
 * Instantiates the merge of one GameLevels into another for linking.
 */
#include "Static/GameLevels/GameLevels.h"

#include "Utils/MergeUtil/MergeUtil.h"

template GameLevels& MergeUtil::Merge(GameLevels&, const GameLevels&);
