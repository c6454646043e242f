#pragma once
// The farmer-pass token kinds a token counter shows.

enum class FpTokenDisplayType { FPToken = 0, FPDoubleToken = 1, FPCar = 2, FPTrainItem = 3 };
