// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CandidateWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "app/AltKeyGuard.h"
#include "app/AppIcon.h"
#include "app/Appearance.h"
#include "app/CandidateModel.h"
#include "app/ToQString.h"
#include "namedb/NameRecord.h"
#include "naming/CandidateColumns.h"
#include "naming/FamilyName.h"
#include "naming/Ranking.h"
#include "naming/ScoreBreakdown.h"
#include "person/ListItems.h"
#include "strokes/FillStrokes.h"

namespace kirobu {
namespace {

// Builds the window that lists name candidates for a family name, and keeps the list, the count
// line and the score breakdown in step with its fields. Input takes one of two paths: the family
// name, its strokes and the age lead to Rerank, which makes a new ranking; the other fields lead
// to Refilter, which picks rows from the ranking the model holds. With a valid family name Rerank
// ends in Refilter. Model resets and changes of the current row then update the buttons and the
// breakdown. Reports and new entries go to the host's callbacks.
QLabel* MakeLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

template <typename Widget>
Widget* Make(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

void AddItems(QComboBox* combo, const ListItems& items) {
    for (std::string_view item : items) combo->addItem(ToQString(item));
}

// Widths that fit the widest text of each column.
void SizeColumns(QTableView* table) {
    const QFontMetrics metrics(table->font());
    // One sample for each column, in CandidateColumn's order, since the loop indexes this array by
    // column: a new column needs an entry here.
    const char* widest[] = {"-999",     "波留人",   "ちゅうのすけ", "24,24,24",     "24(大吉)",
                            "24(大吉)", "24(大吉)", "24(大吉)",     "半凶半吉配列", "組み合わせ"};
    for (int column = 0; column < kCandidateColumnCount; ++column) {
        const int text = metrics.horizontalAdvance(QString::fromUtf8(widest[column]));
        const int title =
            metrics.horizontalAdvance(ToQString(ColumnTitle(static_cast<CandidateColumn>(column))));
        // The 24 pixels are room beside the text: a sample 60 wide under a title 48 wide gives a
        // column of 84.
        table->horizontalHeader()->resizeSection(column, std::max(text, title) + 24);
    }
}

}  // namespace

CandidateWindow::CandidateWindow(std::shared_ptr<const CandidateSet> candidates, AvoidList avoid,
                                 CandidateHost host, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      candidates_(std::move(candidates)),
      avoid_(std::move(avoid)),
      host_(std::move(host)) {
    setObjectName("frmKouho");
    setWindowTitle(QStringLiteral("名前の候補"));
    setWindowIcon(AppIcon());
    setFont(MakeScreenFont(kPGothicFamily, 9));
    // Made before BuildControls, which puts it on the table and connects to its signals.
    model_ = new CandidateModel(this);
    auto* client = new QWidget(this);
    client->setObjectName("client");
    BuildControls(client);
    setCentralWidget(client);
    resize(Twips(11400), Twips(8400));
}

void CandidateWindow::BuildControls(QWidget* client) {
    // No Tab order is set, so Qt takes the order in which the controls are created: moving a line
    // here changes where Tab goes.
    txtSei = Make<QLineEdit>(client, "txtSei");
    for (std::size_t i = 0; i < txtS.size(); ++i) {
        txtS[i] = Make<QLineEdit>(client, "");
        txtS[i]->setObjectName(QStringLiteral("txtS%1").arg(i + 1));
        txtS[i]->setMaxLength(2);
        txtS[i]->setFixedWidth(Twips(450));
    }
    cboSex = Make<QComboBox>(client, "cboSex");
    AddItems(cboSex, kSexItems);
    cboAge = Make<QComboBox>(client, "cboAge");
    AddItems(cboAge, kAgeItems);
    txtYomi = Make<QLineEdit>(client, "txtYomi");
    txtYomi->setPlaceholderText(QStringLiteral("はると、はる＊ など"));
    txtMoji = Make<QLineEdit>(client, "txtMoji");
    cboLength = Make<QComboBox>(client, "cboLength");
    cboLength->addItems({QStringLiteral("すべて"), QStringLiteral("1文字"), QStringLiteral("2文字"),
                         QStringLiteral("3文字")});
    chkKyo = Make<QCheckBox>(client, "chkKyo");
    chkKyo->setText(QStringLiteral("凶数を避ける(&V)"));
    chkKoseki = Make<QCheckBox>(client, "chkKoseki");
    chkKoseki->setText(QStringLiteral("戸籍に使えない字も含める(&N)"));
    chkSeibetsu = Make<QCheckBox>(client, "chkSeibetsu");
    chkSeibetsu->setText(QStringLiteral("性別の記載がない名前も含める(&S)"));

    tblKouho = Make<QTableView>(client, "tblKouho");
    tblKouho->setModel(model_);
    tblKouho->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblKouho->setSelectionMode(QAbstractItemView::SingleSelection);
    tblKouho->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblKouho->setWordWrap(false);
    tblKouho->verticalHeader()->hide();
    tblKouho->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblKouho->verticalHeader()->setDefaultSectionSize(tblKouho->fontMetrics().height() + 6);
    tblKouho->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tblKouho->horizontalHeader()->setStretchLastSection(true);
    tblKouho->setSortingEnabled(true);
    // Turning sorting on sorts at once by the header's current indicator. This sets indicator and
    // model to score descending, the order in which SortShownRows only has to sort the indexes.
    tblKouho->sortByColumn(static_cast<int>(CandidateColumn::Score), Qt::DescendingOrder);
    SizeColumns(tblKouho);
    tblKouho->installEventFilter(this);
    txtUchiwake = Make<QPlainTextEdit>(client, "txtUchiwake");
    txtUchiwake->setReadOnly(true);
    txtUchiwake->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtUchiwake->setFixedHeight(txtUchiwake->fontMetrics().height() * 6 + 12);
    // An Alt letter that no access key takes types nothing into a field or the table's search.
    AltKeyGuard::Install(this, {txtSei, txtS[0], txtS[1], txtS[2], cboSex, cboAge, txtYomi, txtMoji,
                                cboLength, chkKyo, chkKoseki, chkSeibetsu, tblKouho, txtUchiwake});

    lblCount = Make<QLabel>(client, "lblCount");
    cmdUranau = Make<QPushButton>(client, "cmdUranau");
    cmdUranau->setText(QStringLiteral("占う(&U)"));
    cmdShinki = Make<QPushButton>(client, "cmdShinki");
    cmdShinki->setText(QStringLiteral("新規データとして入力(&I)"));
    auto* cmdClose = Make<QPushButton>(client, "cmdClose");
    cmdClose->setText(QStringLiteral("閉じる(&X)"));

    auto* family = new QHBoxLayout;
    family->addWidget(MakeLabel(QStringLiteral("姓(&E)"), txtSei, client));
    family->addWidget(txtSei);
    family->addWidget(MakeLabel(QStringLiteral("画数(&K)"), txtS[0], client));
    for (QLineEdit* box : txtS) family->addWidget(box);
    family->addWidget(MakeLabel(QStringLiteral("性別(&O)"), cboSex, client));
    family->addWidget(cboSex);
    family->addWidget(MakeLabel(QStringLiteral("年齢(&A)"), cboAge, client));
    family->addWidget(cboAge);
    family->addStretch();

    auto* filters = new QHBoxLayout;
    filters->addWidget(MakeLabel(QStringLiteral("読み(&R)"), txtYomi, client));
    filters->addWidget(txtYomi);
    filters->addWidget(MakeLabel(QStringLiteral("含む文字(&C)"), txtMoji, client));
    filters->addWidget(txtMoji);
    filters->addWidget(MakeLabel(QStringLiteral("文字数(&L)"), cboLength, client));
    filters->addWidget(cboLength);
    filters->addWidget(chkKyo);
    filters->addStretch();

    auto* options = new QHBoxLayout;
    options->addWidget(chkKoseki);
    options->addWidget(chkSeibetsu);
    options->addStretch();

    auto* commands = new QHBoxLayout;
    commands->addWidget(lblCount, 1);
    commands->addWidget(cmdUranau);
    commands->addWidget(cmdShinki);
    commands->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(client);
    layout->addLayout(family);
    layout->addLayout(filters);
    layout->addLayout(options);
    layout->addWidget(tblKouho, 1);
    layout->addWidget(MakeLabel(QStringLiteral("点数の内訳(&P)"), txtUchiwake, client));
    layout->addWidget(txtUchiwake);
    layout->addLayout(commands);

    // Connected only after the combo boxes are filled, since adding the first item to one selects
    // it and emits currentIndexChanged. For the family name and its strokes the signal is
    // textEdited, which setText does not emit: RefillFamilyStrokes can write three boxes and
    // TakeFields four without a Rerank for each.
    connect(txtSei, &QLineEdit::textEdited, this, [this] {
        RefillFamilyStrokes();
        Rerank();
    });
    for (QLineEdit* box : txtS)
        connect(box, &QLineEdit::textEdited, this, &CandidateWindow::Rerank);
    // The age is part of what Rerank checks and ranks by; the sex below only selects rows.
    connect(cboAge, &QComboBox::currentIndexChanged, this, &CandidateWindow::Rerank);
    connect(cboSex, &QComboBox::currentIndexChanged, this, &CandidateWindow::Refilter);
    connect(txtYomi, &QLineEdit::textChanged, this, &CandidateWindow::Refilter);
    connect(txtMoji, &QLineEdit::textChanged, this, &CandidateWindow::Refilter);
    connect(cboLength, &QComboBox::currentIndexChanged, this, &CandidateWindow::Refilter);
    connect(chkKyo, &QCheckBox::toggled, this, &CandidateWindow::Refilter);
    connect(chkKoseki, &QCheckBox::toggled, this, &CandidateWindow::Refilter);
    connect(chkSeibetsu, &QCheckBox::toggled, this, &CandidateWindow::Refilter);
    connect(tblKouho, &QTableView::doubleClicked, this, &CandidateWindow::DivineCurrentRow);
    connect(tblKouho->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CandidateWindow::UpdateButtons);
    // A reset clears the selection model's current index without emitting currentChanged, so the
    // buttons, and the breakdown below, listen for the reset too. Without that they would go on
    // standing for a row that is gone.
    connect(model_, &QAbstractItemModel::modelReset, this, &CandidateWindow::UpdateButtons);
    connect(tblKouho->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CandidateWindow::ShowBreakdown);
    connect(model_, &QAbstractItemModel::modelReset, this, &CandidateWindow::ShowBreakdown);
    // A sort keeps the current row; the view follows it to its new place.
    connect(model_, &QAbstractItemModel::layoutChanged, this,
            [this] { tblKouho->scrollTo(tblKouho->currentIndex()); });
    connect(cmdUranau, &QPushButton::clicked, this, &CandidateWindow::DivineCurrentRow);
    connect(cmdShinki, &QPushButton::clicked, this, &CandidateWindow::EnterCurrentRow);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // No row is current yet, so both row commands start disabled.
    UpdateButtons();
}

void CandidateWindow::TakeFields(const InputFields& fields) {
    // Setting the combo boxes would otherwise run Rerank and Refilter with the fields half taken
    // over. With both blocked, the single Rerank at the end sees them all.
    const QSignalBlocker blockAge(cboAge);
    const QSignalBlocker blockSex(cboSex);
    // A name shown from Name.txt carries its field's filling; here it would only be blanks that
    // End and BackSpace delete unseen.
    txtSei->setText(ToQString(TrimTrailingSpaces(fields.sei)));
    for (std::size_t i = 0; i < txtS.size(); ++i) {
        txtS[i]->setText(QString::fromStdString(fields.strokes[i]));
    }
    // Any index other than 0 or 1 becomes -1, which shows the box with nothing chosen.
    cboSex->setCurrentIndex(fields.sexIndex == 0 || fields.sexIndex == 1 ? fields.sexIndex : -1);
    cboAge->setCurrentIndex(fields.ageIndex == 0 || fields.ageIndex == 1 ? fields.ageIndex : -1);
    Rerank();
}

// Ranks anew under the host's present counting school and then looks for the name that was current
// before, since its row may have moved or gone. The family name's stroke boxes keep what they
// hold.
void CandidateWindow::SchoolChanged() {
    const QModelIndex current = tblKouho->currentIndex();
    const int column = current.column();  // -1 without a current row
    // Copied: the composed names' texts go with the old ranking.
    std::string name;
    std::string reading;
    if (current.isValid()) {
        name = model_->CandidateAt(current.row()).name;
        reading = model_->CandidateAt(current.row()).reading;
    }
    Rerank();
    // Otherwise the best match stays the current row, as after any new ranking.
    if (const int row = RowOf(name, reading); column >= 0 && row >= 0) {
        tblKouho->setCurrentIndex(model_->index(row, column));
        tblKouho->scrollTo(tblKouho->currentIndex());
    }
}

// Unlike the main window's fill, which leaves a box alone once its character is deleted, every
// change refills all three boxes: a box without its character is emptied.
void CandidateWindow::RefillFamilyStrokes() {
    const std::string sei = txtSei->text().toStdString();
    // The host's lookup for characters beyond the table is optional; without it the counts are
    // filled from the table alone.
    const auto counts =
        FillStrokeCounts(sei, host_.beyondTable ? host_.beyondTable(sei) : nullptr, School());
    for (std::size_t i = 0; i < txtS.size(); ++i) {
        // An empty family name clears the boxes whatever the counts say. With counts for the first
        // two characters only, the third box is emptied.
        txtS[i]->setText(counts[i] && !sei.empty() ? QString::number(counts[i]->strokes)
                                                   : QString());
    }
}

// Checks the family name, its strokes and the age before ranking. On an error the list is emptied,
// the reason takes the place of the count, and rankingValid_ stays false, which turns Refilter off
// until a later Rerank succeeds.
void CandidateWindow::Rerank() {
    const CheckResult family =
        CheckFamilyNameCounts({txtSei->text().toStdString(),
                               {txtS[0]->text().toStdString(), txtS[1]->text().toStdString(),
                                txtS[2]->text().toStdString()},
                               cboAge->currentIndex()});
    rankingValid_ = family.error == InputError::None;
    if (!rankingValid_) {
        // The reset this causes also disables the buttons and clears the breakdown.
        model_->Clear();
        ShowCount(ToQString(InputErrorMessage(family.error)) + QStringLiteral("（") +
                  ToQString(family.reason) + QStringLiteral("）"));
        return;
    }
    const std::optional<ReadingPattern> reading =
        ParseReadingPattern(txtYomi->text().toStdString());
    // A reading that does not parse composes for an empty text here; Refilter, called below, then
    // shows the message about it.
    const std::string_view composeFor = reading ? CompositionReading(*reading) : std::string_view();
    // The ranking starts with no rows shown, because only Refilter knows which of them pass the
    // filter.
    model_->SetRanking(RankCandidates(candidates_, ComposeNames(*candidates_, composeFor),
                                      family.values, avoid_, School()),
                       {});
    Refilter();
}

void CandidateWindow::Refilter() {
    // Leaves the family name's error message in the count line.
    if (!rankingValid_) return;
    const std::optional<ReadingPattern> reading =
        ParseReadingPattern(txtYomi->text().toStdString());
    if (!reading) {
        model_->SetRows({});
        ShowCount(ToQString(kReadingPatternMessage));
        return;
    }
    // The composed names belong to one reading, so a change of it needs a new ranking and not just
    // other rows. Rerank comes back here through its own call of Refilter, which is why this call
    // returns at once.
    if (CompositionReading(*reading) != model_->CurrentRanking().composed.Reading()) {
        Rerank();
        return;
    }
    CandidateFilter filter;
    filter.reading = *reading;
    filter.contains = txtMoji->text().toStdString();
    // The item's index is the length itself: the third item, 2文字, has index 2. Index 0 (すべて) and
    // -1 (nothing chosen) both give 0.
    filter.length = cboLength->currentIndex() > 0 ? cboLength->currentIndex() : 0;
    // With nothing chosen neither line applies, and the filter keeps its own default for the sex.
    if (cboSex->currentIndex() == 0) filter.sex = Sex::Male;
    if (cboSex->currentIndex() == 1) filter.sex = Sex::Female;
    filter.avoidKyo = chkKyo->isChecked();
    filter.anyKanji = chkKoseki->isChecked();
    filter.unknownSex = chkSeibetsu->isChecked();
    FilterResult result = FilterRanking(model_->CurrentRanking(), filter);
    avoided_ = result.avoided;
    model_->SetRows(std::move(result.rows));
    // The best match is the current row, so Enter opens its report at once.
    if (model_->rowCount() > 0) tblKouho->setCurrentIndex(model_->index(0, 0));
    ShowCount();
}

// Asks the host at each call instead of keeping a copy, so the next ranking follows a changed
// setting.
CountingSchool CandidateWindow::School() const {
    return host_.school ? host_.school() : kDefaultCountingSchool;
}

// A problem replaces the count. Without one, 120 rows and 3 avoided names give 120 件（名前に使わない字を含む 3
// 件を除外）.
void CandidateWindow::ShowCount(const QString& problem) {
    if (!problem.isEmpty()) {
        lblCount->setText(problem);
        return;
    }
    QString text = QStringLiteral("%1 件").arg(model_->rowCount());
    if (avoided_ > 0) {
        text += QStringLiteral("（名前に使わない字を含む %1 件を除外）").arg(avoided_);
    }
    lblCount->setText(text);
}

void CandidateWindow::ShowBreakdown() {
    const QModelIndex current = tblKouho->currentIndex();
    if (!current.isValid()) {
        txtUchiwake->clear();
        return;
    }
    // CandidateAt returns by value; the const reference keeps that copy alive to the end of the
    // method.
    const Candidate& candidate = model_->CandidateAt(current.row());
    QString text = ToQString(candidate.name) + QStringLiteral("（") + ToQString(candidate.reading) +
                   QStringLiteral("、") + ToQString(SourceText(candidate)) + QStringLiteral("）");
    for (const std::string& line : ScoreBreakdown(model_->JudgementAt(current.row()))) {
        text += QLatin1Char('\n') + ToQString(line);
    }
    txtUchiwake->setPlainText(text);
}

// Compares name and reading together, as rows may share a name and differ in reading. Gives -1 if
// the name is not among the rows shown, for example because the filter leaves it out.
int CandidateWindow::RowOf(std::string_view name, std::string_view reading) const {
    for (int row = 0; row < model_->rowCount(); ++row) {
        const Candidate& candidate = model_->CandidateAt(row);
        if (candidate.name == name && candidate.reading == reading) return row;
    }
    return -1;
}

void CandidateWindow::UpdateButtons() {
    const bool row = tblKouho->currentIndex().isValid();
    cmdUranau->setEnabled(row);
    cmdShinki->setEnabled(row);
}

// Joins the family name's fields as typed with the current row's name, or gives nothing without a
// current row. Sex and age are passed on as chosen, so the sex can be -1.
std::optional<InputFields> CandidateWindow::CurrentRowFields() const {
    const QModelIndex current = tblKouho->currentIndex();
    if (!current.isValid()) return std::nullopt;
    const Candidate& candidate = model_->CandidateAt(current.row());
    InputFields fields;
    fields.sei = txtSei->text().toStdString();
    fields.mei = std::string(candidate.name);
    for (std::size_t i = 0; i < 3; ++i) {
        fields.strokes[i] = txtS[i]->text().toStdString();
        // Places 0 to 2 hold the family name's strokes and 3 to 5 the given name's. Counts of 9, 8
        // and 0 fill places 3 and 4 with "9" and "8" and leave place 5 empty, not "0".
        const std::int16_t count = StrokesOf(candidate, model_->CurrentRanking().school)[i];
        fields.strokes[i + 3] = count > 0 ? std::to_string(count) : std::string();
    }
    fields.sexIndex = cboSex->currentIndex();
    fields.ageIndex = cboAge->currentIndex();
    return fields;
}

// Hands the row to the host first and checks the fields afterwards, so that the focus moves to the
// sex box once the host's call has returned.
void CandidateWindow::DivineCurrentRow() {
    const std::optional<InputFields> fields = CurrentRowFields();
    if (!fields || !host_.divine) return;
    host_.divine(*fields);
    // A row stands for a valid name and family name: only the sex can be missing.
    if (CheckInput(*fields).field == InputField::Sex) cboSex->setFocus();
}

void CandidateWindow::EnterCurrentRow() {
    // Does nothing without a current row or without a callback from the host.
    if (const auto fields = CurrentRowFields(); fields && host_.enterNew) host_.enterNew(*fields);
}

bool CandidateWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a row opens its report; the view itself leaves Enter to its parent.
    if (watched == tblKouho && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            DivineCurrentRow();
            // The key ends here, so the table does not handle it as well.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace kirobu
