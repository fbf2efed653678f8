#pragma once

#include "planner/model/plan.h"
#include "planner/window/length_units.h"
#include "planner/window/prompts.h"
#include "planner/window/report.h"

#include <QLocale>
#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace skarvel::planner {

class PlanChart;
class PlanForm;
class ResultsView;
class SideView;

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

    const QString& Path() const { return path_; }
    const PlanResult& Result() const { return result_; }
    PlanForm& Form() const { return *form_; }
    // The name shown in the title: the file's name, or "Untitled".
    QString PlanName() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void UseFieldFrameStyle();
    void BuildMenus();
    QAction* AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                       void (PlannerWindow::*handler)());

    void OnEdited();
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnExportCsv();
    void OnExportPdf();
    void OnCopyResults();
    void OnQuit();
    void FillRecentMenu();
    // The form's values as "label" and "value unit", for the report and the
    // clipboard.
    QList<ReportRow> InputLines() const;

    // Solves the form's plan and shows it everywhere.
    void Recompute();
    void ShowInDrawings(const Solution& solution);
    void ClearViews();
    bool SaveTo(const QString& path);
    // Asks whether to save unsaved changes; false when the user cancels.
    bool MaySetAside();
    void SetPath(const QString& path);
    void SetModified(bool modified);
    void RememberRecent(const QString& path);

    QLocale locale_;
    std::unique_ptr<Prompts> prompts_;
    PlanForm* form_ = nullptr;
    ResultsView* results_ = nullptr;
    SideView* sideView_ = nullptr;
    PlanChart* chart_ = nullptr;
    // The unit the drawings were last given.
    std::optional<UnitChoice> drawnUnit_;
    QString path_;
    PlanInput input_;
    PlanResult result_;
    QMenu* recentMenu_ = nullptr;
    QAction* exportCsvAction_ = nullptr;
    QAction* exportPdfAction_ = nullptr;
    QAction* copyResultsAction_ = nullptr;
};

} // namespace skarvel::planner
