// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kirobu {

// The reason for an errno value in Japanese; 「不明なエラー（errno N）」 for one without words.
std::string ReasonText(int error);

// "<what>\nファイル: <path>\n理由: <reason>": one failed file operation for the user.
std::string FileFailure(std::string_view what, std::string_view path, int error);

}  // namespace kirobu
