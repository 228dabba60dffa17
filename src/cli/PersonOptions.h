// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliCommands.h"
#include "divination/CheckInput.h"
#include "person/ListItems.h"
#include "strokes/CountingSchool.h"
#include "strokes/KanjiDictionary.h"

namespace kirobu {

// The options that describe a person as the main window's fields do: --sei, --mei, --strokes,
// --sex and --age. Shared by the commands that divine or store a person.
struct PersonOptions {
    CLI::Option* seiOption = nullptr;
    CLI::Option* meiOption = nullptr;
    CLI::Option* strokesOption = nullptr;
    CLI::Option* sexOption = nullptr;
    CLI::Option* ageOption = nullptr;
    std::string sei;
    std::string mei;
    std::string strokes;  // six stroke-box texts separated by commas
    std::string sex;
    std::string age;

    void AddTo(CLI::App& command);
    bool AnyGiven() const;
    // The names whose strokes Fields looks up: none when --strokes gives the counts.
    std::vector<std::string_view> TextsToFill() const;
    // The window's fields as the options describe them. Without --strokes the stroke boxes hold
    // what the new-entry auto-fill writes when the names are typed into empty boxes, looking
    // beyond the table in beyondTable (null: the table alone) under the school.
    InputFields Fields(const KanjiDictionary* beyondTable, CountingSchool school) const;
};

// An option whose value must be one of the texts.
ValueCheck OneOfTexts(std::vector<std::string> texts);

// An option whose value is one of a list's items (--sex 男|女, --age 成人|未成年).
CLI::Option* AddItemOption(CLI::App& command, const std::string& name, std::string& value,
                           const ListItems& items, const std::string& description);

// A whole number option: decimal digits (a "-" in front at most) within minimum..maximum; the
// message calls the number what.
ValueCheck WholeNumber(long long minimum, long long maximum, std::string what);

// A record number option: decimal digits only, 1..kMaxRecordCount.
ValueCheck RecordNumber();

}  // namespace kirobu
