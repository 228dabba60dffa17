// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "print/ReportDocument.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

namespace fs = std::filesystem;

// Runs kirobu-cli as a separate process to write a PDF and examines the file with pdfinfo,
// pdftotext and pdftoppm, which must be installed. RunShell starts the program and the tools
// alike; RunPdf also redirects both output streams to files in the test's directory and reads them
// back. The success test checks paper size, then text, then the ink on the rendered first page,
// all from the one PDF made at its start. The failure test checks the status, the message and that
// no file was left.
const std::string kFixtureDir = std::string(KIROBU_TEST_DATA_DIR) + "/report";
const std::string kCli = std::string(KIROBU_PROGRAM_DIR) + "/kirobu-cli";

using test::TempDir;

std::string ReadBytes(const std::string& path) {
    // A file that cannot be read counts as empty, so it shows up as a failed comparison in the
    // test.
    return test::ReadFile(path).value_or("");
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote in the text closes them, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a command line through the shell with no display in its environment; gives the exit
// status.
int RunShell(const std::string& commandLine) {
    const std::string line = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + commandLine;
    const int status = std::system(line.c_str());
    // A process that did not exit normally, for instance one ended by a signal, gives -1, which
    // matches no status the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// The arguments are pasted in as shell text, so that one string can hold several options; paths in
// them must already be Quoted. Each run overwrites out.txt and err.txt, so their contents are read
// before returning.
CliRun RunPdf(const TempDir& dir, const std::string& arguments) {
    const int code = RunShell(Quoted(kCli) + " pdf " + arguments + " >" +
                              Quoted(dir.File("out.txt")) + " 2>" + Quoted(dir.File("err.txt")));
    return {code, ReadBytes(dir.File("out.txt")), ReadBytes(dir.File("err.txt"))};
}

// Built from kFixtureDir when the program starts, so it must stay below that constant: globals in
// one file are initialized from top to bottom.
const std::string kYamadaTarou =
    "--sei 山田 --mei 太郎 --sex 男 --age 成人 --data-dir " + Quoted(kFixtureDir);

// The text without ASCII white space, form feeds and ideographic spaces. The fonts draw ～ and
// 〜 with one glyph, which pdftotext reads back as 〜; both count as ～ here.
std::string WithoutSpaces(const std::string& text) {
    // The expressions work on bytes, so a three-byte character has to be matched as a sequence.
    // Inside the brackets of the last step, its bytes would be removed one by one and damage other
    // characters.
    std::string kept = std::regex_replace(text, std::regex("\xE3\x80\x80"), "");
    kept = std::regex_replace(kept, std::regex("\xE3\x80\x9C"), "\xEF\xBD\x9E");
    return std::regex_replace(kept, std::regex("[ \t\r\n\f]"), "");
}

// A grey-level page rendered by pdftoppm (binary PGM).
struct Page {
    // Pixels are stored row by row, one byte each, so the pixel at x, y is at y * width + x.
    int width = 0, height = 0;
    std::string pixels;
    // The right and bottom edges are exclusive, so neighbouring areas share no pixel. Nothing is
    // checked against the page size; callers must stay inside it.
    int DarkPixels(int left, int top, int right, int bottom) const {
        int dark = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                // The cast matters where char is signed: a light grey of 200 would be read as -56
                // and counted as dark.
                dark += static_cast<unsigned char>(
                            pixels[static_cast<std::size_t>(y * width + x)]) < 128;
            }
        }
        return dark;
    }
};

Page ReadPgm(const std::string& path) {
    std::istringstream in(ReadBytes(path));
    std::string magic;
    int maxValue = 0;
    Page page;
    in >> magic >> page.width >> page.height >> maxValue;
    // Exactly one white space byte separates the header from the pixels. Skipping more would
    // swallow pixels whose value happens to be that of a blank or line break.
    in.get();
    page.pixels.assign(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(magic, "P5");
    EXPECT_EQ(page.pixels.size(), static_cast<std::size_t>(page.width * page.height));
    return page;
}

TEST(PdfCommand, WritesTheReportTextAfterTheTitleAndDiagramOnAnA4Page) {
    const TempDir dir;
    const std::string pdf = dir.File("山田.pdf");
    const CliRun run = RunPdf(dir, kYamadaTarou + " --output " + Quoted(pdf));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");

    ASSERT_EQ(RunShell("pdfinfo " + Quoted(pdf) + " >" + Quoted(dir.File("info.txt"))), 0);
    EXPECT_NE(ReadBytes(dir.File("info.txt")).find("(A4)"), std::string::npos);

    ASSERT_EQ(RunShell("pdftotext -layout " + Quoted(pdf) + " " + Quoted(dir.File("text.txt"))), 0);
    const std::string pages = ReadBytes(dir.File("text.txt"));
    // pdftotext ends each page with a form feed, so the text before the first one is page 1.
    const std::string firstPage = WithoutSpaces(pages.substr(0, pages.find('\f')));
    EXPECT_EQ(firstPage.find("山田太郎さん－占いの結果"), 0u) << firstPage;
    EXPECT_NE(firstPage.find("総格21(中吉)"), std::string::npos) << firstPage;
    EXPECT_NE(pages.find("1 / "), std::string::npos);
    // Every line of the report, wrapped or carried over a page break, with the page numbers
    // taken out.
    const std::string text =
        WithoutSpaces(std::regex_replace(pages, std::regex("\n *[0-9]+ / [0-9]+ *\n"), "\n"));
    std::istringstream golden(ReadBytes(kFixtureDir + "/golden_yamada_taro.txt"));
    int lines = 0;
    // Each report line is looked for on its own, with spaces removed on both sides, so wrapping
    // does not matter. The order of the lines is not checked here.
    for (std::string line; std::getline(golden, line);) {
        const std::string expected = WithoutSpaces(line);
        if (expected.empty()) continue;
        ++lines;
        EXPECT_NE(text.find(expected), std::string::npos) << line;
    }
    // Guards against an empty or missing golden file, with which the loop would compare nothing
    // and pass.
    EXPECT_GT(lines, 50);

    ASSERT_EQ(
        RunShell("pdftoppm -gray -r 50 -f 1 -l 1 " + Quoted(pdf) + " " + Quoted(dir.File("page"))),
        0);
    // pdftoppm pads the page number to the width of the page count, so this name holds for reports
    // of up to nine pages.
    const Page page = ReadPgm(dir.File("page-1.pgm"));
    ASSERT_GT(page.width, 0);
    // Turns a distance from the top edge into a pixel row by its share of the 297 mm height of A4.
    // On a page 600 pixels high, 148.5 mm is row 300.
    const auto row = [&](double mm) { return static_cast<int>(mm / 297.0 * page.height); };
    const int top = row(kTopMarginMm + kTitleHeightMm);
    const int bottom = row(kTopMarginMm + kTitleHeightMm + kDiagramHeightMm);
    // Ink on both sides of the page's middle: the 外格 bracket on the left, the others right.
    EXPECT_GT(page.DarkPixels(0, top, page.width / 2, bottom), 300);
    EXPECT_GT(page.DarkPixels(page.width / 2, top, page.width, bottom), 300);
    EXPECT_GT(page.DarkPixels(0, row(kTopMarginMm), page.width, top), 50) << "title";
}

TEST(PdfCommand, FailureWritesItsMessageAndNoFile) {
    const TempDir dir;
    // The path repeats the output file named in the arguments, for the check that it does not
    // exist. The first case names a folder that is not there; the second leaves out --age.
    const struct {
        const char* what;
        std::string arguments;
        std::string path;
        const char* message;
    } cases[] = {
        {"missing output folder", kYamadaTarou + " --output " + Quoted(dir.File("ない/a.pdf")),
         dir.File("ない/a.pdf"), "理由: ファイルまたはフォルダーが見つかりません\n"},
        {"refused input",
         "--sei 山田 --mei 太郎 --sex 男 --data-dir " + Quoted(kFixtureDir) + " --output " +
             Quoted(dir.File("b.pdf")),
         dir.File("b.pdf"),
         "年齢の入力が正しくありません\n年齢は「成人」か「未成年」を指定してください\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = RunPdf(dir, c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        // Only the end is compared, since lines naming the failure and the file may come before
        // the reason.
        EXPECT_TRUE(run.err.ends_with(c.message)) << run.err;
        EXPECT_FALSE(fs::exists(c.path));
    }
}

}  // namespace
}  // namespace kirobu
