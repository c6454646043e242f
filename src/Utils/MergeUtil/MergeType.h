#pragma once

// How a member takes part in a record merge: REWRITE takes the fresh value as it
// is; UPDATE keeps the old value when the fresh one is empty and merges
// containers and nested records into the old ones.
enum class MergeType : int {
    REWRITE = 0,
    UPDATE = 1,
};
