#pragma once

#include "divination/CheckInput.h"
#include "divination/KakuLevel.h"

namespace kirobu {

// Normalises the validated stroke values and computes all four levels of the grid table.
KakuTable CalcKaku(const InputValues& values);

}  // namespace kirobu
