/*
 * Builds the main window and keeps one plan session in step with the form, the drawings, the
 * results, the menus and the files. A change goes to the session first; Recompute then solves it
 * and hands the outcome to the views, and the history records the document so that it can be
 * undone. The two drawings share one drawing state, which is updated here. Replacing the plan
 * clears the old views before solving and restarts the history afterwards. Whether a plan may be
 * dropped is decided from the window's modified mark, so the title has to be refreshed after each
 * change or save.
 */
#include "planner/window/planner_window.h"

#include "common/delivery.h"
#include "planner/texts/visible_text.h"
#include "planner/window/drawing_state.h"
#include "planner/window/field_frame_style.h"
#include "planner/window/help_pages.h"
#include "planner/window/open_refusal.h"
#include "planner/window/picture_copy.h"
#include "planner/window/plan_chart.h"
#include "planner/window/plan_file.h"
#include "planner/window/plan_form.h"
#include "planner/window/plan_summary.h"
#include "planner/window/prescription_load.h"
#include "planner/window/recent_plans.h"
#include "planner/window/report.h"
#include "planner/window/results_view.h"
#include "planner/window/room_table.h"
#include "planner/window/side_view.h"
#include "planner/window/whole_file.h"
#include "planner/window/workshop_step_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace skarvel::planner {
namespace {

// Held without the dot: WithSuffix puts the dot in, and SaveAs adds it by hand for the suggested
// name.
const QString PlanSuffix = QStringLiteral("skarvelplan");
// A new window shows the whole form on a laptop's 1366 × 768 screen, less a
// panel and the window's frame; on a smaller screen it takes the screen's
// free area less the frame. It may be made larger or smaller.
constexpr QSize DefaultSize(1280, 680);
// Taken off the screen's free area before the default size is limited to it. A free area of 1366 ×
// 768 leaves 1350 × 728, so the default 1280 × 680 fits; one of 1024 × 600 leaves 1008 × 560, and
// the window opens at that size.
constexpr QSize FrameAllowance(16, 40);
// The drawings' least width beside a form of two fields to a line; narrower,
// the form takes one field to a line.
constexpr int DrawingsWidth = 560;
// The side view and the chart share the drawings' height 2 : 3, the chart
// never lower than its axes and legend need.
constexpr int SideViewShare = 2;
// Of 500 pixels the side view gets about 200 and the chart 300. Below a shared height of about 300
// the chart's share would fall under its least height, and the side view gives way instead.
constexpr int ChartShare = 3;
constexpr int ChartLeastHeight = 180;

// A free function has no tr(), so the context is named by hand; it must stay the window's class
// name for the translation to be found with the window's other texts.
QString PlanFilter()
{
    return QCoreApplication::translate("PlannerWindow", "Skarvel plans (*.skarvelplan)");
}

// Adds the suffix only where the name has none: "hall" becomes "hall.skarvelplan", while
// "hall.txt" stays as typed. The suffix is given without its dot.
QString WithSuffix(const QString& path, const QString& suffix)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

} // namespace

// The order of the steps matters. The views must exist before the menus, which add the copy
// actions to them, and the menus before the form is connected, because the event filter reads the
// undo and redo actions. StartAfresh comes last, since Recompute touches the form, the views and
// the actions alike.
PlannerWindow::PlannerWindow(const QLocale& locale, std::unique_ptr<Prompts> prompts, QWidget* parent)
    : QMainWindow(parent), locale_(locale), prompts_(std::move(prompts)),
      drawing_(std::make_shared<DrawingState>()), session_(locale)
{
    setObjectName(QStringLiteral("plannerWindow"));
    form_ = new PlanForm(locale_, this);
    formScroll_ = new QScrollArea(this);
    // The scroll area becomes the form's parent here, so the form is deleted with it. Being
    // resizable, the form follows the width of the pane and scrolls only when it is too high or
    // too wide.
    formScroll_->setWidget(form_);
    formScroll_->setWidgetResizable(true);
    formScroll_->setFrameShape(QFrame::NoFrame);
    formScroll_->setObjectName(QStringLiteral("formScroll"));
    formScroll_->setAccessibleName(tr("Plan"));
    formScroll_->setAccessibleDescription(tr("The values of the plan, in groups"));
    // The scroll area itself takes no Tab stop: Tab goes from field to field.
    formScroll_->setFocusPolicy(Qt::NoFocus);
    LayOutViews();
    BuildMenus();
    resize(DefaultSize.boundedTo(screen()->availableGeometry().size() - FrameAllowance));
    // A hidden window gets its resize event only when it is about to be shown, so the form is
    // fitted to the new size here. This needs the widths measured in LayOutViews.
    FitForm();
    UseFieldFrameStyle();
    ConnectForm();
    LoadPartsLibrary();
    StartAfresh();
}

PlannerWindow::~PlannerWindow() = default;

// The form on the left scrolls when the window is too low for it; on the
// right the drawings take what height the results leave, the chart the
// larger share, and the results, wrapped in their columns, take the height
// they need or scroll in a low window.
void PlannerWindow::LayOutViews()
{
    auto* const views = new QWidget(this);
    views->setObjectName(QStringLiteral("views"));
    auto* const viewsLayout = new QVBoxLayout(views);
    viewsLayout->setContentsMargins(0, 0, 0, 0);
    auto* const drawings = new QSplitter(Qt::Vertical, views);
    drawings->setObjectName(QStringLiteral("drawings"));
    drawings_ = drawings;
    drawings->setChildrenCollapsible(false);
    // The filter sees the splitter's resize events and renews the 2 : 3 split there.
    drawings->installEventFilter(this);
    // The signal comes when the handle is dragged, not from setSizes, so the window's own sharing
    // does not switch itself off. Once false, the flag stays so and the user's division is kept.
    connect(drawings, &QSplitter::splitterMoved, this, [this] { drawingsShared_ = false; });
    // Both drawings get the same state object, so one update in Recompute reaches the side view
    // and the chart together.
    sideView_ = new SideView(drawing_, drawings);
    sideView_->setObjectName(QStringLiteral("sideView"));
    sideView_->setLocale(locale_);
    chart_ = new PlanChart(drawing_, drawings);
    chart_->setObjectName(QStringLiteral("planChart"));
    chart_->setLocale(locale_);
    chart_->setFocusPolicy(Qt::NoFocus);
    drawings->addWidget(sideView_);
    drawings->addWidget(chart_);
    drawings->setStretchFactor(0, SideViewShare);
    drawings->setStretchFactor(1, ChartShare);
    chart_->setMinimumHeight(ChartLeastHeight);
    auto* const resultsBox = new QGroupBox(tr("Results"), views);
    resultsBox->setObjectName(QStringLiteral("resultsBox"));
    // With Maximum the box can shrink below its size hint but does not grow beyond it, so spare
    // height goes to the drawings, which have the layout's only stretch.
    resultsBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* const resultsLayout = new QVBoxLayout(resultsBox);
    results_ = new ResultsView;
    resultsArea_ = new ResultsArea(results_, resultsBox);
    resultsArea_->setObjectName(QStringLiteral("resultsArea"));
    resultsLayout->addWidget(resultsArea_);
    viewsLayout->addWidget(drawings, 1);
    viewsLayout->addWidget(resultsBox);

    split_ = new QSplitter(Qt::Horizontal, this);
    split_->setChildrenCollapsible(false);
    split_->addWidget(formScroll_);
    split_->addWidget(views);
    // The form's pane keeps a stretch of 0, so widening the window gives the added width to the
    // views.
    split_->setStretchFactor(1, 1);
    setCentralWidget(split_);

    // The width of the vertical scroll bar is counted in from the start, so that its appearance in
    // a low window does not cut into the fields.
    const int scrollBar = formScroll_->verticalScrollBar()->sizeHint().width();
    // Measures the form in both arrangements, one field to a line in entry 0 and two in entry 1.
    // The loop leaves the form at two; FitForm makes the actual choice and must not run before
    // these widths are known.
    for (const int fields : {1, 2}) {
        form_->SetFieldsPerLine(fields);
        formWidths_[static_cast<std::size_t>(fields - 1)] = form_->NeededWidth() + scrollBar;
    }
    formScroll_->setMinimumWidth(formWidths_[0]);
}

void PlannerWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FitForm();
}

// With a two-field form 520 wide, a window of 1280 leaves 760 for the drawings and takes two
// fields; one of 1000 leaves 480, less than 560, and takes one. The choice rests on the window's
// width, not on where the user put the splitter.
void PlannerWindow::FitForm()
{
    const int fields = width() - formWidths_[1] >= DrawingsWidth ? 2 : 1;
    // While the number of fields stays the same, the position the user gave the splitter is kept,
    // unless the form's pane is narrower than the one-field form needs.
    if (fields == form_->FieldsPerLine() && split_->sizes().constFirst() >= formWidths_[0])
        return;
    form_->SetFieldsPerLine(fields);
    const int formWidth = formWidths_[static_cast<std::size_t>(fields - 1)];
    // The lower limit of 0 covers a splitter that is still narrower than the form's share, as it
    // can be before it is first laid out.
    split_->setSizes({formWidth, std::max(0, split_->width() - formWidth - split_->handleWidth())});
}

// The style is made after every widget, so that the window deletes it after
// the fields that use it. A combo box draws its own field's frame.
void PlannerWindow::UseFieldFrameStyle()
{
    // setStyle does not take ownership, so one style object can serve all these fields while the
    // window owns it.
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
    // The greyed exports say in their tooltips what they are missing.
    file->setToolTipsVisible(true);
    AddAction(file, tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), &PlannerWindow::OnNew);
    AddAction(file, tr("&Open…"), QKeySequence(Qt::CTRL | Qt::Key_O), &PlannerWindow::OnOpen);
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    // The entries are built each time the menu opens, so no other code has to update the menu when
    // the list of recent plans changes.
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { Deliver([this] { FillRecentMenu(); }); });
    AddAction(file, tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &PlannerWindow::OnSave);
    AddAction(file, tr("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
              &PlannerWindow::OnSaveAs);
    file->addSeparator();
    exportPdfAction_ = AddAction(file, tr("Export Report as &PDF…"), {}, &PlannerWindow::OnExportPdf);
    exportPdfAction_->setObjectName(QStringLiteral("exportPdfAction"));
    printAction_ =
        AddAction(file, tr("Pr&int…"), QKeySequence(Qt::CTRL | Qt::Key_P), &PlannerWindow::OnPrint);
    printAction_->setObjectName(QStringLiteral("printAction"));
    exportCsvAction_ = AddAction(file, tr("Export &Table as CSV…"), {}, &PlannerWindow::OnExportCsv);
    exportCsvAction_->setObjectName(QStringLiteral("exportCsvAction"));
    workshopStepMenu_ = new WorkshopStepMenu(locale_, file);
    file->addMenu(workshopStepMenu_);
    // The step is kept in the session like a value of the form, so choosing one follows the same
    // order: change, solve, record, then refresh undo and redo.
    connect(workshopStepMenu_, &WorkshopStepMenu::StepChosen, this, [this](double step) {
        session_.SetWorkshopStep(step);
        Recompute();
        history_.Record(session_.Document(), std::nullopt);
        ShowHistory();
    });
    file->addSeparator();
    AddAction(file, tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &PlannerWindow::OnQuit);

    QMenu* const edit = menuBar()->addMenu(tr("&Edit"));
    undoAction_ = AddAction(edit, tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), &PlannerWindow::OnUndo);
    undoAction_->setObjectName(QStringLiteral("undoAction"));
    redoAction_ =
        AddAction(edit, tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &PlannerWindow::OnRedo);
    // Replaces the single shortcut set by AddAction with two. The event filter compares key
    // presses with this list, so a key added here works inside the fields as well.
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction_->setObjectName(QStringLiteral("redoAction"));
    edit->addSeparator();
    copyResultsAction_ =
        AddAction(edit, tr("&Copy Results"), QKeySequence(tr("Ctrl+Shift+C")), &PlannerWindow::OnCopyResults);
    QAction* const copySideView =
        AddAction(edit, tr("Copy Side &View as Picture"), {}, &PlannerWindow::OnCopySideView);
    copySideView->setObjectName(QStringLiteral("copySideViewAction"));
    QAction* const copyChart = AddAction(edit, tr("Copy C&hart as Picture"), {}, &PlannerWindow::OnCopyChart);
    copyChart->setObjectName(QStringLiteral("copyChartAction"));
    // The same, from each drawing's own context menu.
    sideView_->addAction(copySideView);
    sideView_->setContextMenuPolicy(Qt::ActionsContextMenu);
    chart_->addAction(copyChart);
    chart_->setContextMenuPolicy(Qt::ActionsContextMenu);

    // No letter: Alt+H belongs to a field of the form.
    QMenu* const help = menuBar()->addMenu(tr("&Help"));
    AddAction(help, tr("Planner &Help"), QKeySequence(Qt::Key_F1), &PlannerWindow::OnHelp)
        ->setObjectName(QStringLiteral("helpAction"));
    AddAction(help, tr("&About Skarvel Planer"), {}, &PlannerWindow::OnAbout)
        ->setObjectName(QStringLiteral("aboutAction"));
}

void PlannerWindow::ConnectForm()
{
    // The common path of an edit: change the session, solve, record, refresh the actions. The
    // change is held by reference, which relies on Deliver running its argument before it returns.
    // Only typing passes a field, which lets the history tell a run of typing in one field from a
    // separate change.
    const auto edit = [this](auto change, std::optional<Field> typed = std::nullopt) {
        Deliver([this, &change, typed] {
            change();
            Recompute();
            history_.Record(session_.Document(), typed);
            ShowHistory();
        });
    };
    connect(form_, &PlanForm::Typed, this, [this, edit](Field input, const QString& text) {
        edit([&] { session_.Type(input, text); }, input);
    });
    connect(form_, &PlanForm::GivenClicked, this,
            [this, edit](Field input) { edit([&] { session_.Give(input); }); });
    connect(form_, &PlanForm::UnitChosen, this,
            [this, edit](UnitChoice unit) { edit([&] { session_.SetUnit(unit); }); });
    connect(form_, &PlanForm::PanelDiagonalUnitChosen, this,
            [this, edit](UnitChoice unit) { edit([&] { session_.SetPanelDiagonalUnit(unit); }); });
    connect(form_, &PlanForm::SolutionChosen, this,
            [this, edit](int solution) { edit([&] { session_.Choose(solution); }); });
    connect(form_, &PlanForm::FocalLengthPinned, this,
            [this, edit](bool pinned) { edit([&] { session_.Pin(pinned); }); });
    connect(form_, &PlanForm::LensDescribed, this,
            [this, edit](LensDescription description) { edit([&] { session_.Describe(description); }); });
    connect(form_, &PlanForm::PrescriptionOpenAsked, this, [this] {
        const QString path = prompts_->FileToOpen(this, tr("Open Prescription"),
                                                  tr("Prescriptions (*.txt *.rx);;All files (*)"));
        // An empty path means that no file was chosen; the plan and any fault on view then stay as
        // they are.
        if (!path.isEmpty())
            TakePrescription(LoadPrescriptionFile(path));
    });
    connect(form_, &PlanForm::PrescriptionPasted, this,
            [this](const QString& text) { TakePrescription(LoadPrescriptionText(text)); });
    connect(form_, &PlanForm::PartChosen, this, &PlannerWindow::OnPartChosen);
    connect(form_, &PlanForm::SavePartAsked, this, &PlannerWindow::OnSavePart);
    // The search goes through all levels, so the text fields inside combo boxes are watched too.
    // Only fields that exist now are covered: one created later would need the filter installed on
    // it.
    for (QLineEdit* const field : form_->findChildren<QLineEdit*>())
        field->installEventFilter(this);
}

// A prescription that can be read becomes the plan's lens; one that cannot
// says why at the form and leaves the plan as it was.
void PlannerWindow::TakePrescription(const PrescriptionLoad& load)
{
    // The fault is passed on before the early return, after a good load as well as a bad one, so
    // the form hears the outcome of each attempt.
    form_->ShowPrescriptionFault(load.fault);
    if (!load.surfaces)
        return;
    session_.SetPrescription(*load.surfaces);
    Recompute();
    history_.Record(session_.Document(), std::nullopt);
    ShowHistory();
}

// The window's undo takes Ctrl+Z in a field too, before the field's own undo,
// which knows of that field alone; with nothing to undo the key does nothing.
bool PlannerWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The side view and the chart share the drawings' height in their shares
    // until the user moves the line between them.
    if (watched == drawings_) {
        // Only the ratio of the two sizes counts, as the splitter scales them to the room it has.
        // At a height of 500 it gets 1000 and 1500, and makes about 200 and 300 of them.
        if (type == QEvent::Resize && drawingsShared_)
            drawings_->setSizes({SideViewShare * drawings_->height(), ChartShare * drawings_->height()});
        return QMainWindow::eventFilter(watched, event);
    }
    // Qt asks the focused field through ShortcutOverride whether it wants a key before trying
    // shortcuts. Stopping that event here keeps the field from claiming undo, so the window's
    // action gets the key. If the action is disabled, the key arrives as a KeyPress and is stopped
    // too.
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        const auto* const key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        // The platform's standard undo and redo keys are checked besides the actions' own, because
        // a line edit answers to those as well and would undo its text behind the session's back.
        if (undoAction_->shortcuts().contains(pressed) || redoAction_->shortcuts().contains(pressed) ||
            key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
            return true;
        // Keys that write or erase go on with the typing; moving about ends it.
        const bool erases = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        // An arrow key has no text and Tab has an unprintable one, so both end the run; a digit is
        // printable and continues it. Backspace and Delete need the exception because their text
        // is not printable either.
        if (type == QEvent::KeyPress && !erases && (key->text().isEmpty() || !key->text().at(0).isPrint()))
            history_.EndTyping();
    } else if (type == QEvent::FocusOut || type == QEvent::MouseButtonPress) {
        // Leaving the field or clicking in it ends the run, so what is typed next becomes an undo
        // step of its own.
        history_.EndTyping();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Handlers run through Deliver, as the form's edits do. An empty key sequence leaves the action
// without a shortcut.
QAction* PlannerWindow::AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                                  void (PlannerWindow::*handler)())
{
    QAction* const action = menu->addAction(text);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this,
            [this, handler] { Deliver([this, handler] { (this->*handler)(); }); });
    return action;
}

// Does not ask about unsaved changes: callers with a plan at stake go through MaySetAside first.
// The file is read and judged before the session is touched, which is what leaves the window
// unchanged after a refusal.
bool PlannerWindow::OpenPath(const QString& path)
{
    const PlanFileRead file = ReadPlanFile(path);
    const QString refusal = OpenRefusal(VisibleText(QFileInfo(path).fileName()), file);
    if (!refusal.isEmpty()) {
        prompts_->ShowError(this, refusal);
        return false;
    }
    // The document may be dereferenced only after the refusal has come back empty. The path is
    // made absolute so that it still holds if the working directory changes.
    session_.Load(*file.read.document, QFileInfo(path).absoluteFilePath());
    // The old plan must be cleared before solving. If the new plan has no solution, Recompute only
    // marks the views stale, and the previous plan would stay there greyed.
    drawing_->ClearPlan();
    results_->Clear();
    RememberRecent(session_.Path());
    Recompute();
    ResetHistory();
    return true;
}

// False means that nothing was saved, whether the user cancelled or writing failed. MaySetAside
// passes this on, so a failed save keeps the plan open.
bool PlannerWindow::Save()
{
    return Path().isEmpty() ? SaveAs() : SaveTo(Path());
}

bool PlannerWindow::SaveAs()
{
    const QString suggested = Path().isEmpty() ? tr("Plan") + QLatin1Char('.') + PlanSuffix : Path();
    const QString path = prompts_->FileToSave(this, tr("Save Plan"), suggested, PlanFilter());
    // A cancelled dialog gives an empty path and ends here. The suffix is added before writing, so
    // the session remembers the name the file really has.
    return !path.isEmpty() && SaveTo(WithSuffix(path, PlanSuffix));
}

bool PlannerWindow::SaveTo(const QString& path)
{
    // An empty error text means success. Only then is the session marked as saved; after a failure
    // it keeps its old path and its unsaved changes.
    const QString error = WritePlanFile(path, session_.FileDocument());
    if (!error.isEmpty()) {
        // Both values go into one arg call, so a file name that itself holds "%2" is not filled in
        // with the error text.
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
    // The answer is read right after Deliver returns, so the question must be settled by then. The
    // result starts as true and becomes false when the plan may not be set aside.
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

// Drops the current plan without asking, so OnNew asks first. As in OpenPath, clearing comes
// before solving and the history is reset last.
void PlannerWindow::StartAfresh()
{
    session_.Reset();
    drawing_->ClearPlan();
    results_->Clear();
    Recompute();
    ResetHistory();
}

// Call it after the session holds its new plan: the document taken here is the earliest that undo
// can return to, so undo cannot lead back into the plan before it.
void PlannerWindow::ResetHistory()
{
    history_.Reset(session_.Document());
    ShowHistory();
}

void PlannerWindow::ShowHistory()
{
    undoAction_->setEnabled(history_.CanUndo());
    redoAction_->setEnabled(history_.CanRedo());
}

// The restored document is solved but not recorded, since recording it would count the undo as a
// new change. With nothing to undo, only the state of the actions is refreshed.
void PlannerWindow::OnUndo()
{
    if (const std::optional<PlanDocument> document = history_.Undo()) {
        session_.Restore(*document);
        Recompute();
    }
    ShowHistory();
}

void PlannerWindow::OnRedo()
{
    if (const std::optional<PlanDocument> document = history_.Redo()) {
        session_.Restore(*document);
        Recompute();
    }
    ShowHistory();
}

void PlannerWindow::OnOpen()
{
    // The question comes before the file dialog. Choosing to discard and then cancelling the
    // dialog still leaves the plan in place, because nothing is replaced until OpenPath succeeds.
    if (!MaySetAside())
        return;
    const QString path =
        prompts_->FileToOpen(this, QCoreApplication::translate("PlannerPrompts", "Open Plan"), PlanFilter());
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
    // The table steps the screen as the report's workshop table does.
    const double step = ReportOf(session_, QString()).workshopStep;
    const std::optional<QByteArray> csv = RoomTableCsv(session_, step);
    if (!csv)
        return;
    // Only the last suffix is dropped: "hall.v2.skarvelplan" suggests "hall.v2.csv", and a plan
    // without a file suggests its untitled name.
    const QString suggested = QFileInfo(PlanName()).completeBaseName() + QStringLiteral(".csv");
    const QString path = prompts_->FileToSave(this, tr("Export Table"), suggested, tr("CSV tables (*.csv)"));
    if (path.isEmpty())
        return;
    const QString error = WriteWholeFile(WithSuffix(path, QStringLiteral("csv")), *csv);
    if (!error.isEmpty())
        prompts_->ShowError(this, tr("The table could not be written: %1").arg(error));
}

void PlannerWindow::OnExportPdf()
{
    // The report may be built only from a solved session, so this is checked here as well as in
    // the action's enabled state.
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

void PlannerWindow::OnPrint()
{
    if (!session_.Solved())
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the printer goes to the prompt, so that a paper size chosen there comes later and
    // is not overwritten.
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!prompts_->ChoosePrinter(this, printer))
        return;
    const QString error = PrintReport(printer, ReportOf(session_, tr("Skarvel Planer — %1").arg(PlanName())));
    if (!error.isEmpty())
        prompts_->ShowError(this, tr("The report could not be printed: %1").arg(error));
}

void PlannerWindow::OnCopyResults()
{
    if (session_.Solved())
        QGuiApplication::clipboard()->setText(ClipboardText(session_, PlanName()));
}

void PlannerWindow::OnCopySideView()
{
    CopyPicture(*sideView_);
}

void PlannerWindow::OnCopyChart()
{
    CopyPicture(*chart_);
}

void PlannerWindow::OnHelp()
{
    ShowPage(this, QStringLiteral("helpPage"), tr("Planner Help"), HelpPage());
}

void PlannerWindow::OnAbout()
{
    ShowPage(this, QStringLiteral("aboutPage"), tr("About Skarvel Planer"), AboutPage(session_.Unit()));
}

void PlannerWindow::OnQuit()
{
    // Goes through closeEvent, so quitting asks about unsaved changes just as closing the window
    // does.
    close();
}

// Plans whose files are gone are left out, and forgotten.
void PlannerWindow::FillRecentMenu()
{
    // Clearing also deletes the actions the menu owns, and their connections with them, so
    // repeated openings do not pile up handlers.
    recentMenu_->clear();
    const QStringList recent = RecentPlans();
    for (const QString& path : recent) {
        QAction* const action = recentMenu_->addAction(MenuItemText(QFileInfo(path).fileName()));
        action->setToolTip(path);
        // The path is captured by value, because the action is triggered long after the loop has
        // ended.
        connect(action, &QAction::triggered, this, [this, path] {
            Deliver([this, path] {
                if (MaySetAside())
                    OpenPath(path);
            });
        });
    }
    if (recent.isEmpty())
        recentMenu_->addAction(tr("No recent plans"))->setEnabled(false);
    recentMenu_->addSeparator();
    QAction* const clear = recentMenu_->addAction(tr("&Clear Recent Plans"));
    clear->setObjectName(QStringLiteral("clearRecentAction"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { Deliver([this] { OnClearRecent(); }); });
}

void PlannerWindow::OnClearRecent()
{
    // The menu needs no update here; it is filled again from the emptied list when it next opens.
    ForgetRecentPlans();
}

// Call this after any change to the session; it shows what the session holds and leaves the
// history alone. It also refreshes the title, on which the question about unsaved changes depends.
void PlannerWindow::Recompute()
{
    session_.Solve();
    form_->Show(session_);
    workshopStepMenu_->Show(session_.WorkshopStep(), session_.Unit());
    if (const std::optional<DrawnPlan> plan = session_.Drawing()) {
        // The unit reaches the results and the drawings only together with a solution, so stale
        // views keep the unit of the plan they last showed.
        results_->Show(plan->solution, session_.Input().lightEngine.lampKind,
                       ResultFormat{locale_, session_.Unit()});
        drawing_->SetUnit(LengthUnitOf(session_.Unit()));
        drawing_->SetPlan(*plan);
    } else {
        // The last solution stays on view, marked as out of date, while the user is still typing
        // values that do not solve. After a clear there is none left to show.
        results_->MarkStale();
        drawing_->MarkStale(UnsolvedOf(session_.Input()));
    }
    // Comes after the results have changed, because the height they need depends on what they now
    // hold.
    resultsArea_->Refit();
    ShowExports();
    ShowTitle();
}

// A greyed export says why in its tooltip and status tip; the table, which
// needs more than a solution, says it in its menu item too, where it is seen
// at once and read out by assistive technology.
void PlannerWindow::ShowExports()
{
    const bool solved = session_.Solved();
    const bool room = session_.Input().room.has_value();
    // An empty text for what is missing means that the export is on offer; the action's state and
    // its tips follow from that one value and cannot disagree.
    const auto offer = [](QAction* action, const QString& missing, const QString& what) {
        action->setEnabled(missing.isEmpty());
        const QString tip = missing.isEmpty() ? what : missing;
        action->setToolTip(tip);
        action->setStatusTip(tip);
    };
    const QString unsolved = tr("Needs a plan with a solution: two set-up values that fit together.");
    // The solution is checked before the room, so a plan lacking both names the solution first.
    // The menu text below must follow the same order to agree with the tooltip.
    offer(exportCsvAction_,
          !solved ? unsolved
          : !room
              ? tr("Needs the room: the table steps the screen from its nearest to its farthest distance.")
              : QString(),
          tr("The panel's place and the picture's size across the room, as a table for a spreadsheet"));
    exportCsvAction_->setText(!solved ? tr("Export &Table as CSV… (needs a solution)")
                              : !room ? tr("Export &Table as CSV… (needs the room)")
                                      : tr("Export &Table as CSV…"));
    offer(exportPdfAction_, solved ? QString() : unsolved, tr("The plan's report as a PDF file"));
    offer(printAction_, solved ? QString() : unsolved, tr("Prints the plan's report"));
    copyResultsAction_->setEnabled(solved);
}

// True means that the caller may replace or close the plan. This reads the window's modified mark,
// not the session, so it is right only if ShowTitle has run since the last change.
bool PlannerWindow::MaySetAside()
{
    if (!isWindowModified())
        return true;
    switch (prompts_->AskAboutUnsavedChanges(this, PlanName())) {
    case UnsavedChoice::Save:
        // Choosing to save is not enough: if the save is cancelled or fails, the result is false
        // and the plan stays.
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
    // The title comes before the modified flag, because Qt expects the "[*]" place to be there
    // when the window is marked as modified.
    setWindowTitle(tr("%1[*] — Skarvel Planer").arg(name));
    setWindowModified(session_.Modified());
}

} // namespace skarvel::planner
