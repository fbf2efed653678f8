#include "planner/window/planner_window.h"

#include "common/delivery.h"
#include "planner/texts/visible_text.h"
#include "planner/window/drawn_plan.h"
#include "planner/window/field_frame_style.h"
#include "planner/window/plan_chart.h"
#include "planner/window/plan_file.h"
#include "planner/window/plan_form.h"
#include "planner/window/plan_reading.h"
#include "planner/window/report.h"
#include "planner/window/results_view.h"
#include "planner/window/room_table.h"
#include "planner/window/side_view.h"
#include "planner/window/whole_file.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

namespace skarvel::planner {
namespace {

const QString PlanSuffix = QStringLiteral("skarvelplan");
const QString RecentKey = QStringLiteral("recentPlans");
constexpr qsizetype MaxRecent = 8;
// A new window shows the whole form on a laptop's 1366 × 768 screen, less a
// panel and the window's frame; it may be made larger or smaller.
constexpr QSize DefaultSize(1280, 680);
constexpr int FrameAllowance = 40;

QString PlanFilter()
{
    return QCoreApplication::translate("PlannerWindow", "Skarvel plans (*.skarvelplan)");
}

QString WithSuffix(const QString& path, const QString& suffix)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

QString RefusalText(const QString& name, const DocumentRead& read)
{
    // Every text takes its figures in the one call with the name: a name
    // holding "%2" is not a place for the next figure.
    switch (read.error) {
    case DocumentError::TooLarge:
        return QCoreApplication::translate(
                   "PlannerWindow", "“%1” is larger than 1 MB and cannot be a plan; it was not opened.")
            .arg(name);
    case DocumentError::Empty:
        return QCoreApplication::translate("PlannerWindow", "“%1” is empty; it was not opened.").arg(name);
    case DocumentError::NotText:
        return QCoreApplication::translate("PlannerWindow",
                                           "“%1” is not a plan: it is not UTF-8 text. It was not opened.")
            .arg(name);
    case DocumentError::Truncated:
        return QCoreApplication::translate(
                   "PlannerWindow", "“%1” is incomplete: the file ends in the middle of the plan. It was "
                                    "not opened.")
            .arg(name);
    case DocumentError::NewerVersion:
        return QCoreApplication::translate(
                   "PlannerWindow", "“%1” was saved by a newer version of Skarvel Planer (plan format %2). "
                                    "This version reads plan format %3 only; the file was not opened.")
            .arg(name, QString::number(read.version), QString::number(PlanFormatVersion));
    case DocumentError::UnreadableVersion:
        return QCoreApplication::translate("PlannerWindow",
                                           "“%1” gives a plan format too large to be read (this version "
                                           "reads plan format %2 only); it was not opened.")
            .arg(name, QString::number(PlanFormatVersion));
    case DocumentError::Damaged:
    case DocumentError::None:
        break;
    }
    return QCoreApplication::translate("PlannerWindow", "“%1” is damaged or not a plan; it was not opened.")
        .arg(name);
}

QString NotAFileText(const QString& name, NotAFile kind)
{
    switch (kind) {
    case NotAFile::Folder:
        return QCoreApplication::translate("PlannerWindow",
                                           "“%1” is a folder, not a plan; it was not opened.")
            .arg(name);
    case NotAFile::Special:
    case NotAFile::None:
        break;
    }
    return QCoreApplication::translate("PlannerWindow",
                                       "“%1” is not an ordinary file but a device, a pipe or a socket, and "
                                       "cannot be a plan; it was not opened.")
        .arg(name);
}

} // namespace

PlannerWindow::PlannerWindow(const QLocale& locale, std::unique_ptr<Prompts> prompts, QWidget* parent)
    : QMainWindow(parent), locale_(locale), prompts_(std::move(prompts))
{
    setObjectName(QStringLiteral("plannerWindow"));
    form_ = new PlanForm(locale_, this);
    auto* const formScroll = new QScrollArea(this);
    formScroll->setWidget(form_);
    formScroll->setWidgetResizable(true);
    formScroll->setFrameShape(QFrame::NoFrame);
    formScroll->setObjectName(QStringLiteral("formScroll"));
    formScroll->setAccessibleName(tr("Plan"));
    formScroll->setAccessibleDescription(tr("The values of the plan, in groups"));
    formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    formScroll->setMinimumWidth(form_->sizeHint().width() + 24);

    auto* const views = new QWidget(this);
    auto* const viewsLayout = new QVBoxLayout(views);
    viewsLayout->setContentsMargins(0, 0, 0, 0);
    auto* const drawings = new QSplitter(Qt::Vertical, views);
    sideView_ = new SideView(drawings);
    sideView_->setObjectName(QStringLiteral("sideView"));
    sideView_->setLocale(locale_);
    chart_ = new PlanChart(drawings);
    chart_->setObjectName(QStringLiteral("planChart"));
    chart_->setLocale(locale_);
    drawings->addWidget(sideView_);
    drawings->addWidget(chart_);
    drawings->setStretchFactor(0, 2);
    drawings->setStretchFactor(1, 3);
    chart_->setMinimumHeight(220);
    // The drawings take the height the results leave; the results' long
    // figures wrap, so they take the height their width needs.
    auto* const resultsBox = new QGroupBox(tr("Results"), views);
    resultsBox->setObjectName(QStringLiteral("resultsBox"));
    auto* const resultsLayout = new QVBoxLayout(resultsBox);
    results_ = new ResultsView(resultsBox);
    resultsLayout->addWidget(results_);
    viewsLayout->addWidget(drawings, 1);
    viewsLayout->addWidget(resultsBox);

    auto* const split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(formScroll);
    split->addWidget(views);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);

    BuildMenus();
    resize(DefaultSize.boundedTo(screen()->availableGeometry().size() - QSize(0, FrameAllowance)));
    UseFieldFrameStyle();
    connect(form_, &PlanForm::Edited, this, [this] { Deliver([this] { OnEdited(); }); });
    SetPath({});
    Recompute();
}

PlannerWindow::~PlannerWindow() = default;

// The style is made after every widget, so that the window deletes it after
// the fields that use it. A combo box draws its own field's frame.
void PlannerWindow::UseFieldFrameStyle()
{
    auto* const style = new FieldFrameStyle;
    style->setParent(this);
    for (QLineEdit* const edit : form_->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            edit->setStyle(style);
    }
}

// The shortcuts are written out: some desktops bind no key to Save As or Quit.
void PlannerWindow::BuildMenus()
{
    QMenu* const file = menuBar()->addMenu(tr("&File"));
    AddAction(file, tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), &PlannerWindow::OnNew);
    AddAction(file, tr("&Open…"), QKeySequence(Qt::CTRL | Qt::Key_O), &PlannerWindow::OnOpen);
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { Deliver([this] { FillRecentMenu(); }); });
    AddAction(file, tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &PlannerWindow::OnSave);
    AddAction(file, tr("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
              &PlannerWindow::OnSaveAs);
    file->addSeparator();
    exportPdfAction_ = AddAction(file, tr("Export Report as &PDF…"), {}, &PlannerWindow::OnExportPdf);
    exportPdfAction_->setObjectName(QStringLiteral("exportPdfAction"));
    exportCsvAction_ = AddAction(file, tr("Export &Table as CSV…"), {}, &PlannerWindow::OnExportCsv);
    exportCsvAction_->setObjectName(QStringLiteral("exportCsvAction"));
    file->addSeparator();
    AddAction(file, tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &PlannerWindow::OnQuit);

    QMenu* const edit = menuBar()->addMenu(tr("&Edit"));
    copyResultsAction_ =
        AddAction(edit, tr("&Copy Results"), QKeySequence(tr("Ctrl+Shift+C")), &PlannerWindow::OnCopyResults);
}

QAction* PlannerWindow::AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                                  void (PlannerWindow::*handler)())
{
    QAction* const action = menu->addAction(text);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this,
            [this, handler] { Deliver([this, handler] { (this->*handler)(); }); });
    return action;
}

bool PlannerWindow::OpenPath(const QString& path)
{
    const QString name = VisibleText(QFileInfo(path).fileName());
    const PlanFileRead file = ReadPlanFile(path);
    if (!file.systemError.isEmpty()) {
        prompts_->ShowError(this, tr("“%1” could not be opened: %2").arg(name, file.systemError));
        return false;
    }
    if (file.notAFile != NotAFile::None) {
        prompts_->ShowError(this, NotAFileText(name, file.notAFile));
        return false;
    }
    if (!file.read.document) {
        prompts_->ShowError(this, RefusalText(name, file.read));
        return false;
    }
    form_->SetState(StateOf(*file.read.document, locale_));
    form_->SetChosenSolution(file.read.document->solution);
    ClearViews();
    SetPath(QFileInfo(path).absoluteFilePath());
    SetModified(false);
    RememberRecent(path_);
    Recompute();
    return true;
}

bool PlannerWindow::Save()
{
    return path_.isEmpty() ? SaveAs() : SaveTo(path_);
}

bool PlannerWindow::SaveAs()
{
    const QString suggested = path_.isEmpty() ? tr("Plan") + QLatin1Char('.') + PlanSuffix : path_;
    const QString path = prompts_->FileToSave(this, tr("Save Plan"), suggested, PlanFilter());
    return !path.isEmpty() && SaveTo(WithSuffix(path, PlanSuffix));
}

bool PlannerWindow::SaveTo(const QString& path)
{
    const QString error = WritePlanFile(path, DocumentOf(form_->State(), form_->ChosenSolution()));
    if (!error.isEmpty()) {
        prompts_->ShowError(this,
                            tr("The plan could not be saved as “%1”: %2. Any file there before is unchanged.")
                                .arg(VisibleText(QFileInfo(path).fileName()), error));
        return false;
    }
    SetPath(QFileInfo(path).absoluteFilePath());
    SetModified(false);
    RememberRecent(path_);
    return true;
}

QString PlannerWindow::PlanName() const
{
    return path_.isEmpty() ? tr("Untitled") : QFileInfo(path_).fileName();
}

void PlannerWindow::closeEvent(QCloseEvent* event)
{
    bool close = true;
    Deliver([&] { close = MaySetAside(); });
    if (close)
        event->accept();
    else
        event->ignore();
}

void PlannerWindow::OnEdited()
{
    SetModified(true);
    Recompute();
}

void PlannerWindow::OnNew()
{
    if (!MaySetAside())
        return;
    form_->SetState(InitialState());
    ClearViews();
    SetPath({});
    SetModified(false);
    Recompute();
}

void PlannerWindow::OnOpen()
{
    if (!MaySetAside())
        return;
    const QString path = prompts_->FileToOpen(this, PlanFilter());
    if (!path.isEmpty())
        OpenPath(path);
}

void PlannerWindow::OnSave()
{
    Save();
}

void PlannerWindow::OnSaveAs()
{
    SaveAs();
}

void PlannerWindow::OnExportCsv()
{
    if (!result_.Solved())
        return;
    const Solution& solution =
        result_
            .Solutions()[result_.solutionCount == 2 ? static_cast<std::size_t>(form_->ChosenSolution()) : 0];
    const std::optional<QString> csv = RoomTableCsv(input_, solution);
    if (!csv) {
        prompts_->ShowError(this, tr("The table steps the screen through the room: give the room first."));
        return;
    }
    const QString suggested = QFileInfo(PlanName()).completeBaseName() + QStringLiteral(".csv");
    const QString path = prompts_->FileToSave(this, tr("Export Table"), suggested, tr("CSV tables (*.csv)"));
    if (path.isEmpty())
        return;
    const QString error = WriteWholeFile(WithSuffix(path, QStringLiteral("csv")), csv->toUtf8());
    if (!error.isEmpty())
        prompts_->ShowError(this, tr("The table could not be written: %1").arg(error));
}

void PlannerWindow::OnExportPdf()
{
    if (!result_.Solved())
        return;
    const QString suggested = QFileInfo(PlanName()).completeBaseName() + QStringLiteral(".pdf");
    const QString path =
        prompts_->FileToSave(this, tr("Export Report"), suggested, tr("PDF documents (*.pdf)"));
    if (path.isEmpty())
        return;
    ReportContent content;
    content.title = tr("Skarvel Planer — %1").arg(PlanName());
    content.inputs = InputLines();
    for (std::size_t row = 0; row < ResultCount; ++row) {
        const auto [label, value] = results_->Line(row);
        content.results.append({label, value});
    }
    const Solution& solution =
        result_
            .Solutions()[result_.solutionCount == 2 ? static_cast<std::size_t>(form_->ChosenSolution()) : 0];
    content.plan = DrawnPlan{solution, input_.panelDiagonal, input_.aspect, input_.fNumber, input_.room};
    content.unit = LengthUnitOf(form_->Unit());
    content.locale = locale_;
    const QString error = ExportReport(WithSuffix(path, QStringLiteral("pdf")), content);
    if (!error.isEmpty())
        prompts_->ShowError(this, tr("The report could not be written: %1").arg(error));
}

void PlannerWindow::OnCopyResults()
{
    QString text = tr("Plan: %1").arg(PlanName()) + QLatin1Char('\n');
    for (const ReportRow& line : InputLines())
        text += QStringLiteral("%1: %2\n").arg(line.label, line.value);
    text += results_->Text();
    QGuiApplication::clipboard()->setText(text);
}

// Every value the form holds, with its unit as the form shows it beside the
// field: the same lines for the report and the clipboard.
QList<ReportRow> PlannerWindow::InputLines() const
{
    QList<ReportRow> lines;
    const FormState state = form_->State();
    for (const Field field : FormOrder) {
        if (state[field].trimmed().isEmpty())
            continue;
        const QString unit = form_->UnitText(field);
        lines.append({InputName(field), unit.isEmpty() ? state[field] : state[field] + QChar(0x00A0) + unit});
    }
    return lines;
}

void PlannerWindow::OnQuit()
{
    close();
}

void PlannerWindow::FillRecentMenu()
{
    recentMenu_->clear();
    const QStringList recent = QSettings().value(RecentKey).toStringList();
    for (const QString& path : recent) {
        QAction* const action = recentMenu_->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] {
            Deliver([this, path] {
                if (MaySetAside())
                    OpenPath(path);
            });
        });
    }
    if (recent.isEmpty())
        recentMenu_->addAction(tr("No recent plans"))->setEnabled(false);
}

void PlannerWindow::Recompute()
{
    const FormState state = form_->State();
    PlanReading reading = ReadPlan(state);
    input_ = reading.input;
    if (reading.problems.empty()) {
        result_ = Solve(input_);
    } else {
        result_ = PlanResult{};
    }
    const bool solved = reading.problems.empty() && result_.Solved();
    if (!solved) {
        form_->ShowProblems(reading.problems.empty() ? DescribeProblems(result_.problems, state.unit,
                                                                        state.panelDiagonalUnit, locale_)
                                                     : reading.problems);
        results_->MarkStale();
        sideView_->MarkStale(UnsolvedOf(input_));
        chart_->MarkStale(UnsolvedOf(input_));
    } else {
        form_->ShowSolutions(result_.Solutions());
        const std::size_t chosen =
            result_.solutionCount == 2 ? static_cast<std::size_t>(form_->ChosenSolution()) : 0;
        results_->Show(result_.Solutions()[chosen], ResultFormat{locale_, form_->Unit()});
        ShowInDrawings(result_.Solutions()[chosen]);
    }
    exportCsvAction_->setEnabled(solved && input_.room.has_value());
    exportPdfAction_->setEnabled(solved);
    copyResultsAction_->setEnabled(solved);
}

// Nothing of a plan set aside stays on view, not even greyed.
void PlannerWindow::ClearViews()
{
    sideView_->ClearPlan();
    chart_->ClearPlan();
    results_->Clear();
}

void PlannerWindow::ShowInDrawings(const Solution& solution)
{
    if (drawnUnit_ != form_->Unit()) {
        drawnUnit_ = form_->Unit();
        const LengthUnit unit = LengthUnitOf(*drawnUnit_);
        sideView_->SetUnit(unit);
        chart_->SetUnit(unit);
    }
    const DrawnPlan plan{solution, input_.panelDiagonal, input_.aspect, input_.fNumber, input_.room};
    sideView_->SetPlan(plan);
    chart_->SetPlan(plan);
}

bool PlannerWindow::MaySetAside()
{
    if (!isWindowModified())
        return true;
    switch (prompts_->AskAboutUnsavedChanges(this, PlanName())) {
    case UnsavedChoice::Save:
        return Save();
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Cancel:
        break;
    }
    return false;
}

void PlannerWindow::SetPath(const QString& path)
{
    path_ = path;
    // In a title Qt takes a lone "[*]" for the place of the modified mark and
    // shows "[*][*]" as "[*]": a name holding "[*]" is shown whole.
    QString name = PlanName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(tr("%1[*] — Skarvel Planer").arg(name));
}

void PlannerWindow::SetModified(bool modified)
{
    setWindowModified(modified);
}

void PlannerWindow::RememberRecent(const QString& path)
{
    QSettings settings;
    QStringList recent = settings.value(RecentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > MaxRecent)
        recent.removeLast();
    settings.setValue(RecentKey, recent);
}

} // namespace skarvel::planner
