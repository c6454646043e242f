#pragma once
// The picture a field shows of its crop, in growth order.

enum class GrassStage {
    Unknown = -1,
    Stage1 = 1,
    Stage2 = 2,
    Stage3 = 3,
    Ready = 4,
};
