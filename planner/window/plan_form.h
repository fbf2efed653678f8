#pragma once

#include "planner/model/given_pair.h"
#include "planner/model/plan.h"
#include "planner/parts/parts_library.h"
#include "planner/window/input_table.h"
#include "planner/window/length_units.h"

#include <QLocale>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace skarvel::planner {

class MirrorList;
class MeasuringGuide;
class PlanSession;
class PrescriptionPanel;

// The form of the plan, built from the table of inputs: panel, lens, set-up
// with a lock on each geometric field, room and light, and the window's one
// choice of length unit. It shows a plan session and tells of every change
// the user makes, which the session keeps.
class PlanForm : public QWidget {
    Q_OBJECT

  public:
    explicit PlanForm(const QLocale& locale, QWidget* parent = nullptr);

    // Shows the session's texts, givens, units and choice of answer; with a
    // solution it clears every mark, without one it marks the fields at
    // fault with their reasons and greys the computed figures, which keep
    // the last good values.
    void Show(const PlanSession& session);

    // Offers the library's parts in their groups' drop-downs.
    void ShowParts(const PartsLibrary& library);

    // Lays each group's fields out one or two to a line: two where the
    // window is wide, one where a narrow one would leave the drawings no room.
    void SetFieldsPerLine(int fields);
    int FieldsPerLine() const { return fieldsPerLine_; }
    // The width the form needs with its fields laid out as they are.
    int NeededWidth() const;

  signals:
    // The user typed into a field, clicked a lock, chose a unit or an answer.
    void Typed(Field input, const QString& text);
    void GivenClicked(Field input);
    void UnitChosen(UnitChoice unit);
    void PanelDiagonalUnitChosen(UnitChoice unit);
    void SolutionChosen(int solution);
    void FocalLengthPinned(bool pinned);
    // The user chose a part of the library, or asked to save the group's
    // values as a part.
    void PartChosen(PartKind kind, const QString& name);
    void SavePartAsked(PartKind kind);
    // The user chose another description of the lens.
    void LensDescribed(LensDescription description);
    // The user asked to open a prescription's file, or pasted its text.
    void PrescriptionOpenAsked();
    void PrescriptionPasted(const QString& text);

  public:
    // Why the prescription just opened or pasted cannot be used; empty
    // clears it. The plan keeps the lens it had.
    void ShowPrescriptionFault(const QString& text);

  private:
    // A widget or a layout of a group's grid, placed by the field it belongs
    // to: part is its column within the field, below puts it under the field's
    // line (its message); the givens' message and the choice of answer follow
    // every field, their place counting on from the last.
    struct GridItem {
        QWidget* widget = nullptr;
        QLayout* layout = nullptr;
        int place = 0;
        int part = 0;
        int span = 1;
        bool below = false;
        Qt::Alignment alignment;
    };
    // A span below zero reaches to the end of the line, however many
    // fields it holds.
    static constexpr int WholeLine = -1;
    struct GroupGrid {
        QGridLayout* grid = nullptr;
        int places = 0;
        std::vector<GridItem> items;
        // The field of each place; none for the lens's choice of description.
        std::vector<std::optional<Field>> placeFields;
    };

    enum class Look : unsigned char { Given, Computed, Stale };

    void AddUnitChoice(QVBoxLayout* layout);
    void AddGroup(QVBoxLayout* layout, FieldGroup group);
    void AddSolutionChoice(GroupGrid& grid);
    void AddLensChoice(GroupGrid& grid, QWidget* box);
    void AddLensExtras(GroupGrid& grid, QWidget* box);
    void ShowDescription(const PlanSession& session);
    void OpenMeasuringGuide();
    void PlaceGroup(GroupGrid& group, int fields);
    QWidget* MakeUnitWidget(Field input);
    QToolButton* MakeLock(Field input, const char* objectName, QWidget* parent);
    QToolButton* MakePin(QWidget* parent);
    QComboBox* MakeLampKindCombo(const InputRow& row, QWidget* parent);
    QWidget* MakeMirrorList(const InputRow& row, QWidget* parent);
    QLayout* MakePartsRow(PartKind kind, QWidget* parent);

    void OnTextChanged(Field input);
    void ShowUnits(const PlanSession& session);
    void ShowSolutionChoice(const PlanSession& session);
    void ShowProblems(const PlanSession& session);
    void SetText(Field input, const QString& text);
    void ShowGivens(const GivenPair& givens);
    void SetLockState(Field input, bool given);
    void SetLook(Field input, Look look);
    void SetMessage(Field input, const QString& text);
    // Shows "required" in an empty field the user has not typed in yet.
    void SetRequiredHint(Field input, bool shown);
    void SetGivensMessage(const QString& text);
    void ClearMessages();

    QLocale locale_;
    QLayout* unitRow_ = nullptr;
    std::vector<GroupGrid> groups_;
    int fieldsPerLine_ = 0;
    // Set while the form writes its own fields, which the user did not change.
    bool writing_ = false;
    bool stale_ = false;

    std::array<QLineEdit*, QuantityCount> edits_{};
    std::array<QToolButton*, QuantityCount> locks_{};
    std::array<QLabel*, QuantityCount> unitLabels_{};
    std::array<QLabel*, QuantityCount> messages_{};
    std::array<Look, QuantityCount> looks_{};
    std::array<QString, QuantityCount> shownMessages_{};
    std::array<bool, QuantityCount> hinted_{};
    std::array<QLabel*, QuantityCount> labels_{};
    // Rows the lens's description leaves out: they keep their texts, hidden.
    std::array<bool, QuantityCount> rowHidden_{};
    std::optional<LensDescription> shownDescription_;
    QComboBox* descriptionCombo_ = nullptr;
    PrescriptionPanel* prescriptionPanel_ = nullptr;
    QPushButton* guideButton_ = nullptr;
    MeasuringGuide* guide_ = nullptr;
    QToolButton* pin_ = nullptr;
    QComboBox* unitCombo_ = nullptr;
    QComboBox* panelUnitCombo_ = nullptr;
    QComboBox* aspectCombo_ = nullptr;
    QComboBox* lampKindCombo_ = nullptr;
    MirrorList* mirrorList_ = nullptr;
    std::array<QComboBox*, PartKindCount> partCombos_{};
    // What is wrong with a parts file, if anything: its parts are left out.
    QLabel* partsReport_ = nullptr;
    QGroupBox* lightEngineBox_ = nullptr;
    QLabel* givensMessage_ = nullptr;
    QWidget* solutionChoice_ = nullptr;
    QButtonGroup* solutionButtons_ = nullptr;
    std::array<QRadioButton*, 2> solutionRadios_{};
};

} // namespace skarvel::planner
