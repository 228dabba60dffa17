// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PdfCommand.h"

#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/DivineOptions.h"
#include "print/Fonts.h"
#include "print/ReportDocument.h"
#include "report/NameDiagram.h"

namespace kirobu {
namespace {

struct PdfOptions {
    DivineOptions divine;
    std::string output;
};

// Only Qt's own failures reach the terminal; its notes on the environment do not concern the
// user of a command-line tool.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

// Draws with Qt's offscreen platform, whatever display the environment names. The arguments
// outlive the application, which keeps them; it takes out the ones it reads, so each run sets
// them afresh.
std::unique_ptr<QGuiApplication> OffscreenApplication() {
    if (QGuiApplication::instance()) return nullptr;
    qInstallMessageHandler(QuietMessages);
    static char program[] = "kirobu-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[4];
    static int argc;
    argc = 3;
    argv[0] = program;
    argv[1] = platformOption;
    argv[2] = platform;
    argv[3] = nullptr;
    return std::make_unique<QGuiApplication>(argc, argv);
}

void RunPdf(const PdfOptions& options, CliContext& context) {
    const std::optional<ReportResult> report = DivinePerson(options.divine, context);
    if (!report) return;
    const std::unique_ptr<QGuiApplication> application = OffscreenApplication();
    InstallFontSubstitutions();
    const ReportDocument document{QString::fromStdString(ReportTitle(report->values)),
                                  MakeNameDiagram(report->values, report->table),
                                  QString::fromStdString(report->text)};
    const Status written = WriteReportPdf(QString::fromStdString(options.output), document);
    if (!written.message().empty()) context.err << written.message() << '\n';
    if (!written.ok()) context.exitCode = 1;
}

void AddPdfOptions(CLI::App& command, CliContext& context) {
    auto options = std::make_shared<PdfOptions>();
    AddDivineOptions(command, options->divine);
    command.add_option("--output,-o", options->output, "書き出す PDF ファイル")->required();
    command.callback([&context, options] { RunPdf(*options, context); });
}

}  // namespace

const CommandEntry kPdfCommand{"pdf", kPdfSummary, AddPdfOptions};

}  // namespace kirobu
