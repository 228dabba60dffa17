// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/BuildReport.h"
#include "report/NameDiagram.h"

namespace kirobu {
namespace {

const std::string kFixtureDir = std::string(KIROBU_TEST_DATA_DIR) + "/report/";

// Level 0's cell of a grid row of the report's table, without its padding: the first cell after
// the row label.
std::string ReportCell(const std::string& report, const std::string& rowLabel) {
    const std::size_t row = report.find("\r\n" + rowLabel);
    if (row == std::string::npos) return "row missing";
    std::size_t at = report.find_first_not_of(' ', row + 2 + rowLabel.size());
    std::size_t end = report.find_first_of(" \r", at);
    return report.substr(at, end - at);
}

// The rows top to bottom: "+1" for an added value, the character (□ for none) and its count,
// "|" between the family and the given name.
std::string RowsText(const NameDiagram& diagram) {
    std::string text;
    for (std::size_t i = 0; i < diagram.rows.size(); ++i) {
        const DiagramRow& row = diagram.rows[i];
        if (i == diagram.familyRows) text += "| ";
        if (row.added) {
            text += "+" + std::to_string(row.strokes) + " ";
        } else {
            text +=
                (row.character.empty() ? "□" : row.character) + std::to_string(row.strokes) + " ";
        }
    }
    if (diagram.familyRows == diagram.rows.size()) text += "| ";
    return text;
}

TEST(NameDiagram, TakesEveryNumberFromTheTableTheReportWasWrittenFrom) {
    const struct {
        const char* what;
        const char* sei;
        const char* mei;
        std::array<std::string, 6> strokes;
        int ageIndex;
        const char* rows;
    } cases[] = {
        {"one and one, adult", "林", "一", {"8", "", "", "1", "", ""}, 0, "+1 林8 | +1 一1 "},
        {"one and one, minor", "林", "一", {"8", "", "", "1", "", ""}, 1, "林8 | 一1 "},
        {"two and two", "山田", "太郎", {"3", "5", "", "4", "9", ""}, 0, "山3 田5 | 太4 郎9 "},
        {"three and three",
         "長谷川",
         "絵里香",
         {"8", "7", "3", "12", "7", "9"},
         0,
         "長8 谷7 川3 | 絵12 里7 香9 "},
        {"three and one, adult",
         "長谷川",
         "一",
         {"8", "7", "3", "1", "", ""},
         0,
         "長8 谷7 川3 | +1 一1 "},
        {"one and three, minor",
         "林",
         "絵里香",
         {"8", "", "", "12", "7", "9"},
         1,
         "林8 | 絵12 里7 香9 "},
        {"more counts than characters",
         "林",
         "一",
         {"8", "8", "", "1", "", ""},
         0,
         "林8 □8 | +1 一1 "},
        {"fewer counts than characters",
         "山田",
         "太郎",
         {"3", "", "", "4", "9", ""},
         0,
         "+1 山3 | 太4 郎9 "},
        {"totals beyond the luck scale",
         "長谷川",
         "絵里香",
         {"24", "24", "24", "24", "24", "24"},
         0,
         "長24 谷24 川24 | 絵24 里24 香24 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InputFields fields{c.sei, c.mei, c.strokes, 0, c.ageIndex};
        const ReportResult report = BuildReport(fields, kFixtureDir);
        ASSERT_EQ(report.error, InputError::None);
        const NameDiagram diagram = MakeNameDiagram(report.values, report.table);
        EXPECT_EQ(RowsText(diagram), c.rows);
        // 総格 is the whole name's: every character from the first to the last, no added 1.
        std::vector<std::size_t> characterRows;
        for (std::size_t i = 0; i < diagram.rows.size(); ++i) {
            if (!diagram.rows[i].added) characterRows.push_back(i);
        }
        EXPECT_EQ(diagram.soukaku.rows, characterRows);
        EXPECT_EQ(diagram.soukaku.name, "総格（全画数）");
        // Each count, the added 1 too, carries the parity the yin-yang section reads.
        for (const DiagramRow& row : diagram.rows) {
            EXPECT_EQ(row.inyoMark, row.strokes % 2 != 0 ? "○" : "●") << row.strokes;
        }

        const std::pair<const DiagramGrid*, const char*> grids[] = {{&diagram.tenkaku, "天　格　"},
                                                                    {&diagram.jinkaku, "人　格　"},
                                                                    {&diagram.chikaku, "地　格　"},
                                                                    {&diagram.gaikaku, "外　格　"},
                                                                    {&diagram.soukaku, "総　格　"}};
        for (const auto& [grid, rowLabel] : grids) {
            SCOPED_TRACE(grid->name);
            EXPECT_EQ(grid->label, ReportCell(report.text, rowLabel));
            EXPECT_EQ(grid->unlucky, grid->label.find("凶") != std::string::npos);
            // The bracket joins exactly the rows whose counts make up the value.
            int sum = 0;
            for (std::size_t row : grid->rows) sum += diagram.rows.at(row).strokes;
            EXPECT_EQ(sum, grid->value);
        }
    }
}

}  // namespace
}  // namespace kirobu
