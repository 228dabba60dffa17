// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "print/Pagination.h"

namespace kirobu {
namespace {

// Lines as letters: T text, E empty, H heading.
std::vector<LineKind> Lines(const std::string& letters) {
    std::vector<LineKind> lines;
    for (char c : letters) {
        lines.push_back(c == 'E' ? LineKind::Empty : c == 'H' ? LineKind::Heading : LineKind::Text);
    }
    return lines;
}

// Pages as line indexes, "|" between pages.
std::string PagesText(const std::vector<std::vector<std::size_t>>& pages) {
    std::string text;
    for (const auto& page : pages) {
        // The separator is written before each page except the first, so no pages give an empty
        // string.
        if (!text.empty()) text += "| ";
        for (std::size_t line : page) text += std::to_string(line) + " ";
    }
    return text;
}

TEST(Paginate, BreaksBetweenLinesAndKeepsHeadingsWithTheirSection) {
    const struct {
        const char* what;
        const char* lines;
        int firstCapacity, capacity;
        const char* pages;
    } cases[] = {
        {"all on one page", "ETTT", 10, 10, "0 1 2 3 "},
        {"a shorter first page", "TTTTTTT", 3, 2, "0 1 2 | 3 4 | 5 6 "},
        {"empty lines at the top of a later page are dropped", "TTEETE", 2, 2, "0 1 | 4 5 "},
        {"a break on an empty line drops it", "TTET", 2, 2, "0 1 | 3 "},
        {"a heading moves on without room for two more lines", "TTHET", 4, 4, "0 1 | 2 3 4 "},
        {"a heading stays with room for two more lines", "THET", 4, 4, "0 1 2 3 "},
        {"a heading on a page too short for three lines", "HETT", 2, 2, "0 1 | 2 3 "},
        {"no lines", "", 5, 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PagesText(Paginate(Lines(c.lines), c.firstCapacity, c.capacity)), c.pages);
    }
}

}  // namespace
}  // namespace kirobu
