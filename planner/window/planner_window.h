#pragma once

#include "planner/model/plan.h"
#include "planner/output/plan_history.h"
#include "planner/parts/parts_library.h"
#include "planner/window/plan_session.h"
#include "planner/window/prompts.h"

#include <QLocale>
#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QMenu;
class QScrollArea;
class QSplitter;

namespace skarvel::planner {

class DrawingState;
class PlanChart;
class PlanForm;
class ResultsArea;
class ResultsView;
class SideView;
class WorkshopStepMenu;
struct PrescriptionLoad;

// The planner's window: the form on the left; the side view, the chart and
// the results on the right; every change solved at once. The File menu keeps
// plans in files and exports the report and the room's table.
class PlannerWindow : public QMainWindow {
    Q_OBJECT

  public:
    PlannerWindow(const QLocale& locale, std::unique_ptr<Prompts> prompts, QWidget* parent = nullptr);
    ~PlannerWindow() override;

    // Opens a plan file; a file that cannot be read is refused with a message
    // and leaves the window as it was.
    bool OpenPath(const QString& path);
    // Saves to the plan's file, asking for one when it has none yet.
    bool Save();
    bool SaveAs();

    const QString& Path() const { return session_.Path(); }
    const PlanResult& Result() const { return session_.Result(); }
    // The name shown in the title: the file's name, or "Untitled".
    QString PlanName() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void LayOutViews();
    // Two fields to a line where the drawings keep their width beside them.
    void FitForm();
    void UseFieldFrameStyle();
    void BuildMenus();
    QAction* AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                       void (PlannerWindow::*handler)());

    // Passes the form's report of what the user did on to the session, and
    // keeps each change for undo.
    void ConnectForm();
    void TakePrescription(const PrescriptionLoad& load);
    // A field left, or moved about in, ends a run of typing for undo.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnExportCsv();
    void OnExportPdf();
    void OnPrint();
    void OnCopyResults();
    void OnCopySideView();
    void OnCopyChart();
    void OnUndo();
    void OnRedo();
    void OnAbout();
    void OnHelp();
    void OnClearRecent();
    void OnQuit();
    // The parts library (planner_window_parts.cpp): the installed parts and
    // the user's, read again after a part is saved.
    void LoadPartsLibrary();
    void OnPartChosen(PartKind kind, const QString& name);
    void OnSavePart(PartKind kind);
    void FillRecentMenu();

    // Solves the session's plan and shows it everywhere; a plan set aside
    // leaves nothing on view, not even greyed.
    void Recompute();
    void StartAfresh();
    // The plan as the session now holds it is where undo starts.
    void ResetHistory();
    void ShowHistory();
    // Greys the exports the plan cannot give yet, saying why.
    void ShowExports();
    bool SaveTo(const QString& path);
    // Asks whether to save unsaved changes; false when the user cancels.
    bool MaySetAside();
    void ShowTitle();

    QLocale locale_;
    std::unique_ptr<Prompts> prompts_;
    PlanForm* form_ = nullptr;
    ResultsView* results_ = nullptr;
    ResultsArea* resultsArea_ = nullptr;
    QScrollArea* formScroll_ = nullptr;
    QSplitter* split_ = nullptr;
    QSplitter* drawings_ = nullptr;
    bool drawingsShared_ = true;
    // The form's width with one and with two fields to a line.
    std::array<int, 2> formWidths_{};
    SideView* sideView_ = nullptr;
    PlanChart* chart_ = nullptr;
    std::shared_ptr<DrawingState> drawing_;
    PlanSession session_;
    PlanHistory history_;
    PartsLibrary parts_;
    QMenu* recentMenu_ = nullptr;
    WorkshopStepMenu* workshopStepMenu_ = nullptr;
    QAction* exportCsvAction_ = nullptr;
    QAction* exportPdfAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* copyResultsAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
};

} // namespace skarvel::planner
