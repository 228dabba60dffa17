#pragma once

#include <string>

#include "divination/CheckInput.h"
#include "divination/KakuLevel.h"

namespace kirobu {

// Normalises the validated stroke values and computes all four levels of the grid table.
KakuTable CalcKaku(const InputValues& values);

// The section writers, in report order; each appends its whole section to reportText.
void WriteKakuTable(const KakuTable& table, std::string& reportText);  // 《画数の判定》
void WriteInyo(const KakuTable& table, std::string& reportText);       // 《陰陽の判定》
void WriteDoukaku(const KakuTable& table, std::string& reportText);  // 《同格、同数現象の判定》
void WriteNaiyou(const KakuTable& table, std::string& reportText);  // 《内容による判定》

}  // namespace kirobu
