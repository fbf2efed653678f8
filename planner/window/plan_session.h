#pragma once

#include "planner/model/plan.h"
#include "planner/output/plan_document.h"
#include "planner/window/drawn_plan.h"
#include "planner/window/plan_reading.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace skarvel::planner {

// The plan being edited: every field's text as typed or computed, the two
// givens, the units, the choice between two answers, the file it belongs to
// and whether it has changed since. The form shows it and passes on what the
// user does; the drawings, the results, the report, the room's table and the
// clipboard read the shown solution from it. Solve() brings the computed
// fields, the result and the problems up to date after every change.
class PlanSession {
  public:
    explicit PlanSession(const QLocale& locale);

    // A new plan: the initial texts, no file, unchanged, the enlarging answer.
    void Reset();
    // The plan of a file, unchanged, with the answer it was saved on.
    void Load(const PlanDocument& document, const QString& path);
    // Everything the session remembers of the plan, the other descriptions'
    // rows too, as undo keeps it.
    PlanDocument Document() const;
    // What a file keeps of the plan: the document without the rows of the
    // descriptions the lens does not use.
    PlanDocument FileDocument() const { return WithoutUnusedLens(Document()); }
    // The plan now is in its file.
    void MarkSaved(const QString& path);
    // Puts back a plan the session held before (an undone change), keeping
    // the file; modified unless it is the plan as last saved or opened.
    void Restore(const PlanDocument& document);

    // The user's changes, each followed by Solve(); a change makes the plan
    // modified. Typing into a field makes it given (see GivenPair).
    void Type(Field input, const QString& text);
    void Give(Field input);
    // Shows every length in the new unit; false when it is the unit already.
    // Lengths keep the number and unit they were typed in.
    bool SetUnit(UnitChoice unit);
    bool SetPanelDiagonalUnit(UnitChoice unit);
    // 0 for the enlarging answer, 1 for the reducing one; false when chosen already.
    bool Choose(int solution);
    // Keeps the focal length given whatever is typed; false when pinned already.
    bool Pin(bool pinned);
    // The screen's step in the workshop table, in centimetres; false when unchanged.
    bool SetWorkshopStep(double centimetres);
    // Describes the lens another way; the other ways' rows keep their texts.
    // A way that gives the focal length makes it one of the givens. False
    // when the lens is described so already.
    bool Describe(LensDescription description);
    // The lens's surfaces, read from a file or pasted.
    void SetPrescription(std::vector<Surface> surfaces);

    void Solve();

    const QLocale& Locale() const { return locale_; }
    const FormState& State() const { return state_; }
    // The text the field shows: as typed, or converted to the unit shown.
    QString Text(Field input) const { return ShownText(state_, input, locale_); }
    // Whether the field holds a length typed with its own unit ("3.5 m").
    bool TypedWithUnit(Field input) const { return HasOwnUnit(state_, input); }
    const GivenPair& Givens() const { return state_.givens; }
    LensDescription Description() const { return state_.lensDescription; }
    const std::optional<std::vector<Surface>>& Surfaces() const { return state_.prescription; }
    UnitChoice Unit() const { return state_.unit; }
    UnitChoice PanelDiagonalUnit() const { return state_.panelDiagonalUnit; }
    double WorkshopStep() const { return workshopStep_; }
    // Whether the user has typed into the field since the plan was made or opened.
    bool Typed(Field input) const { return typed_[IndexOf(input)]; }

    const PlanInput& Input() const { return input_; }
    const PlanResult& Result() const { return result_; }
    bool Solved() const { return result_.Solved(); }
    // What keeps the plan from a solution, at the fields concerned.
    const std::vector<FieldMessage>& Problems() const { return problems_; }
    // How many answers the plan had when it last had any: the choice between
    // two stays on offer while a change is being typed.
    std::size_t AnswerCount() const { return answerCount_; }
    int ChosenSolution() const { return chosen_; }
    // The one solution every view shows: the chosen one of two answers;
    // nullptr while the plan has no solution.
    const Solution* ShownSolution() const;
    // The shown solution as the drawings draw it; none without a solution.
    std::optional<DrawnPlan> Drawing() const;

    const QString& Path() const { return path_; }
    bool Modified() const { return modified_; }

  private:
    bool ChangeUnit(UnitChoice& current, UnitChoice to);
    void WriteComputedFields();

    QLocale locale_;
    FormState state_;
    std::array<bool, QuantityCount> typed_{};
    int chosen_ = 0;
    double workshopStep_ = DefaultWorkshopStep;
    std::size_t answerCount_ = 0;
    // The focal length as typed, while a description that gives its own
    // shows that one in its field; it comes back with a description that
    // takes it typed.
    std::optional<std::pair<QString, UnitChoice>> typedFocalLength_;
    // An opened plan keeps its saved choice when its two answers appear.
    bool keepChoice_ = false;
    QString path_;
    bool modified_ = false;
    // The plan as its file holds it, or as it was made new.
    PlanDocument saved_;
    PlanInput input_;
    PlanResult result_;
    std::vector<FieldMessage> problems_;
};

} // namespace skarvel::planner
