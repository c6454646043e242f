#pragma once
// The kinds of tips; none is defined yet.

enum class TipTypes {};
