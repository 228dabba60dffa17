// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace kirobu {

// The main window's commands, in the order of their buttons cmdInput(0) to cmdInput(8). The
// first seven are the name database's; Divine runs the divination and Exit ends the program.
enum class Command { First, Previous, Next, Last, Add, Delete, NewEntry, Divine, Exit };

inline constexpr std::array<Command, 9> kCommands = {
    Command::First,  Command::Previous, Command::Next,   Command::Last, Command::Add,
    Command::Delete, Command::NewEntry, Command::Divine, Command::Exit};

// The command's place in cmdInput; its button's objectName is "cmdInput" and this number.
constexpr std::size_t ButtonIndex(Command command) {
    return static_cast<std::size_t>(command);
}

}  // namespace kirobu
