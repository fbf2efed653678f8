#include "planner/window/planner_window.h"

#include "common/delivery.h"
#include "planner/texts/visible_text.h"
#include "planner/window/drawing_state.h"
#include "planner/window/field_frame_style.h"
#include "planner/window/open_refusal.h"
#include "planner/window/plan_chart.h"
#include "planner/window/plan_file.h"
#include "planner/window/plan_form.h"
#include "planner/window/plan_summary.h"
#include "planner/window/recent_plans.h"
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
#include <QSplitter>
#include <QVBoxLayout>

namespace skarvel::planner {
namespace {

const QString PlanSuffix = QStringLiteral("skarvelplan");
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

} // namespace

PlannerWindow::PlannerWindow(const QLocale& locale, std::unique_ptr<Prompts> prompts, QWidget* parent)
    : QMainWindow(parent), locale_(locale), prompts_(std::move(prompts)),
      drawing_(std::make_shared<DrawingState>()), session_(locale)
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
    sideView_ = new SideView(drawing_, drawings);
    sideView_->setObjectName(QStringLiteral("sideView"));
    sideView_->setLocale(locale_);
    chart_ = new PlanChart(drawing_, drawings);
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
    ConnectForm();
    StartAfresh();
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

void PlannerWindow::ConnectForm()
{
    const auto edit = [this](auto change) {
        Deliver([this, &change] {
            change();
            Recompute();
        });
    };
    connect(form_, &PlanForm::Typed, this,
            [this, edit](Field input, const QString& text) { edit([&] { session_.Type(input, text); }); });
    connect(form_, &PlanForm::GivenClicked, this,
            [this, edit](Field input) { edit([&] { session_.Give(input); }); });
    connect(form_, &PlanForm::UnitChosen, this,
            [this, edit](UnitChoice unit) { edit([&] { session_.SetUnit(unit); }); });
    connect(form_, &PlanForm::PanelDiagonalUnitChosen, this,
            [this, edit](UnitChoice unit) { edit([&] { session_.SetPanelDiagonalUnit(unit); }); });
    connect(form_, &PlanForm::SolutionChosen, this,
            [this, edit](int solution) { edit([&] { session_.Choose(solution); }); });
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
    const PlanFileRead file = ReadPlanFile(path);
    const QString refusal = OpenRefusal(VisibleText(QFileInfo(path).fileName()), file);
    if (!refusal.isEmpty()) {
        prompts_->ShowError(this, refusal);
        return false;
    }
    session_.Load(*file.read.document, QFileInfo(path).absoluteFilePath());
    drawing_->ClearPlan();
    results_->Clear();
    RememberRecent(session_.Path());
    Recompute();
    return true;
}

bool PlannerWindow::Save()
{
    return Path().isEmpty() ? SaveAs() : SaveTo(Path());
}

bool PlannerWindow::SaveAs()
{
    const QString suggested = Path().isEmpty() ? tr("Plan") + QLatin1Char('.') + PlanSuffix : Path();
    const QString path = prompts_->FileToSave(this, tr("Save Plan"), suggested, PlanFilter());
    return !path.isEmpty() && SaveTo(WithSuffix(path, PlanSuffix));
}

bool PlannerWindow::SaveTo(const QString& path)
{
    const QString error = WritePlanFile(path, session_.Document());
    if (!error.isEmpty()) {
        prompts_->ShowError(this,
                            tr("The plan could not be saved as “%1”: %2. Any file there before is unchanged.")
                                .arg(VisibleText(QFileInfo(path).fileName()), error));
        return false;
    }
    session_.MarkSaved(QFileInfo(path).absoluteFilePath());
    RememberRecent(Path());
    ShowTitle();
    return true;
}

QString PlannerWindow::PlanName() const
{
    return Path().isEmpty() ? tr("Untitled") : QFileInfo(Path()).fileName();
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

void PlannerWindow::OnNew()
{
    if (MaySetAside())
        StartAfresh();
}

void PlannerWindow::StartAfresh()
{
    session_.Reset();
    drawing_->ClearPlan();
    results_->Clear();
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
    const Solution* const solution = session_.ShownSolution();
    if (!solution)
        return;
    const std::optional<QString> csv = RoomTableCsv(session_.Input(), *solution);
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
    if (!session_.Solved())
        return;
    const QString suggested = QFileInfo(PlanName()).completeBaseName() + QStringLiteral(".pdf");
    const QString path =
        prompts_->FileToSave(this, tr("Export Report"), suggested, tr("PDF documents (*.pdf)"));
    if (path.isEmpty())
        return;
    const ReportContent content = ReportOf(session_, tr("Skarvel Planer — %1").arg(PlanName()));
    const QString error = ExportReport(WithSuffix(path, QStringLiteral("pdf")), content);
    if (!error.isEmpty())
        prompts_->ShowError(this, tr("The report could not be written: %1").arg(error));
}

void PlannerWindow::OnCopyResults()
{
    if (session_.Solved())
        QGuiApplication::clipboard()->setText(ClipboardText(session_, PlanName()));
}

void PlannerWindow::OnQuit()
{
    close();
}

void PlannerWindow::FillRecentMenu()
{
    recentMenu_->clear();
    const QStringList recent = RecentPlans();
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
    session_.Solve();
    form_->Show(session_);
    if (const std::optional<DrawnPlan> plan = session_.Drawing()) {
        results_->Show(plan->solution, ResultFormat{locale_, session_.Unit()});
        drawing_->SetUnit(LengthUnitOf(session_.Unit()));
        drawing_->SetPlan(*plan);
    } else {
        results_->MarkStale();
        drawing_->MarkStale(UnsolvedOf(session_.Input()));
    }
    const bool solved = session_.Solved();
    exportCsvAction_->setEnabled(solved && session_.Input().room.has_value());
    exportPdfAction_->setEnabled(solved);
    copyResultsAction_->setEnabled(solved);
    ShowTitle();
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

void PlannerWindow::ShowTitle()
{
    // In a title Qt takes a lone "[*]" for the place of the modified mark and
    // shows "[*][*]" as "[*]": a name holding "[*]" is shown whole.
    QString name = PlanName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(tr("%1[*] — Skarvel Planer").arg(name));
    setWindowModified(session_.Modified());
}

} // namespace skarvel::planner
