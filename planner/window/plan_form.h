#pragma once

#include "planner/model/given_pair.h"
#include "planner/model/plan.h"
#include "planner/window/input_table.h"
#include "planner/window/plan_reading.h"

#include <QLocale>
#include <QWidget>

#include <array>
#include <span>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace skarvel::planner {

// The form of the plan, built from the table of inputs: panel, lens, set-up
// with a lock on each geometric field, room and light, and the window's one
// choice of length unit. It keeps which two fields are given and tells of
// every change the user makes; what the plan comes to is written into it.
class PlanForm : public QWidget {
    Q_OBJECT

  public:
    explicit PlanForm(const QLocale& locale, QWidget* parent = nullptr);

    FormState State() const;
    // Puts a whole plan into the form, as it would be after typing it.
    void SetState(const FormState& state);

    // Writes the computed fields from the chosen solution and clears every mark.
    void ShowSolutions(std::span<const Solution> solutions);
    // Marks the fields at fault with their reasons and greys the computed
    // figures, which keep the last good values.
    void ShowProblems(const std::vector<FieldMessage>& messages);

    // With two solutions, 0 for the enlarging one (chosen first), else 1.
    int ChosenSolution() const { return chosen_; }
    // The choice of a saved plan, kept when its two solutions appear.
    void SetChosenSolution(int chosen);

    UnitChoice Unit() const { return unit_; }
    // The unit shown beside a field, empty for none.
    QString UnitText(Field input) const;

  signals:
    // The user changed a field, a lock, a unit or the chosen solution.
    void Edited();

  private:
    enum class Look : unsigned char { Given, Computed, Stale };

    void AddUnitChoice(QVBoxLayout* layout);
    void AddGroup(QVBoxLayout* layout, FieldGroup group);
    void AddSolutionChoice(QGridLayout* grid, int row);
    QWidget* MakeUnitWidget(Field input);

    void OnTextChanged(Field input);
    void OnLockClicked(Field input);
    void OnUnitChosen();
    void OnPanelUnitChosen();
    void OnSolutionChosen(int chosen);
    void CheckSolution(int chosen);

    // Converts the numbers of the fields measured in lengths to a new unit.
    void ConvertLengths(UnitKind kind, double oldFactor, double newFactor);
    void SetText(Field input, const QString& text);
    void ShowGivens();
    void SetLook(Field input, Look look);
    void SetMessage(Field input, const QString& text);
    // Shows "required" in an empty field the user has not typed in yet.
    void SetRequiredHint(Field input, bool shown);
    void SetGivensMessage(const QString& text);
    void ClearMessages();

    QLocale locale_;
    GivenPair givens_;
    UnitChoice unit_ = UnitChoice::Centimetre;
    UnitChoice panelUnit_ = UnitChoice::Centimetre;
    int chosen_ = 0;
    std::size_t solutionCount_ = 0;
    // Set while the form writes its own fields, which the user did not change.
    bool writing_ = false;
    bool stale_ = false;
    bool keepChoice_ = false;

    std::array<QLineEdit*, QuantityCount> edits_{};
    std::array<QToolButton*, QuantityCount> locks_{};
    std::array<QLabel*, QuantityCount> unitLabels_{};
    std::array<QLabel*, QuantityCount> messages_{};
    std::array<Look, QuantityCount> looks_{};
    std::array<QString, QuantityCount> shownMessages_{};
    // Fields the user typed in since the plan was made or opened: only
    // these are marked when empty.
    std::array<bool, QuantityCount> typed_{};
    std::array<bool, QuantityCount> hinted_{};
    QComboBox* unitCombo_ = nullptr;
    QComboBox* panelUnitCombo_ = nullptr;
    QComboBox* aspectCombo_ = nullptr;
    QLabel* givensMessage_ = nullptr;
    QWidget* solutionChoice_ = nullptr;
    QButtonGroup* solutionButtons_ = nullptr;
    std::array<QRadioButton*, 2> solutionRadios_{};
};

} // namespace skarvel::planner
