/*
 * Keeps one plan's form texts and session state, and turns the texts into a result the views can
 * read. The editing methods change the state and, where something changed, set the modified flag,
 * but they don't solve. Solve must follow: it reads the texts into an input, solves that, and
 * writes the computed fields back into the same texts. Document packs the texts, the chosen answer
 * and the workshop step, and a copy taken at reset, load or save is what Restore compares against.
 */
#include "planner/window/plan_session.h"

#include "planner/window/lens_rows.h"

#include <cmath>
#include <utility>

namespace skarvel::planner {

PlanSession::PlanSession(const QLocale& locale) : locale_(locale)
{
    Reset();
}

void PlanSession::Reset()
{
    state_ = InitialState();
    typed_.fill(false);
    chosen_ = 0;
    workshopStep_ = DefaultWorkshopStep;
    answerCount_ = 0;
    keepChoice_ = false;
    typedFocalLength_.reset();
    path_.clear();
    modified_ = false;
    input_ = PlanInput{};
    result_ = PlanResult{};
    problems_.clear();
    // Must come last, because Document reads the texts, the choice and the step set above.
    saved_ = Document();
}

void PlanSession::Load(const PlanDocument& document, const QString& path)
{
    Reset();
    state_ = StateOf(document, locale_);
    // Anything but 1 becomes 0, so the choice can serve as an index into two answers.
    chosen_ = document.solution == 1 ? 1 : 0;
    workshopStep_ = document.workshopStep;
    // Reset put the answer count at 0, so without this flag the first solve with two answers would
    // fall back to answer 0.
    keepChoice_ = true;
    path_ = path;
    saved_ = Document();
}

PlanDocument PlanSession::Document() const
{
    return DocumentOf(state_, chosen_, workshopStep_);
}

void PlanSession::MarkSaved(const QString& path)
{
    path_ = path;
    modified_ = false;
    saved_ = Document();
}

void PlanSession::Restore(const PlanDocument& document)
{
    state_ = StateOf(document, locale_);
    chosen_ = document.solution == 1 ? 1 : 0;
    workshopStep_ = document.workshopStep;
    keepChoice_ = true;
    // Undoing back to the saved state clears the flag, while undoing past a save sets it.
    modified_ = !(document == saved_);
}

void PlanSession::Type(Field input, const QString& text)
{
    state_[input] = text;
    // A length without a unit is in the unit the field shows.
    if (const auto unit = ShownLengthUnit(input, state_.unit, state_.panelDiagonalUnit))
        state_.textUnits[IndexOf(input)] = *unit;
    typed_[IndexOf(input)] = true;
    state_.givens.Touch(input);
    modified_ = true;
}

bool PlanSession::Describe(LensDescription description)
{
    if (description == state_.lensDescription)
        return false;
    const bool gave = RowOf(state_.lensDescription).givesFocalLength;
    const bool gives = RowOf(description).givesFocalLength;
    state_.lensDescription = description;
    constexpr std::size_t FocalLengthIndex = IndexOf(Field::FocalLength);
    // The text must be set aside before the next Solve, which overwrites the field with the
    // computed focal length. Switching between two descriptions that both give one leaves the
    // stored text alone.
    if (gives && !gave)
        typedFocalLength_ = std::pair{state_[Field::FocalLength], state_.textUnits[FocalLengthIndex]};
    if (gave && !gives && typedFocalLength_) {
        state_[Field::FocalLength] = typedFocalLength_->first;
        state_.textUnits[FocalLengthIndex] = typedFocalLength_->second;
        typedFocalLength_.reset();
    }
    if (gives && !state_.givens.IsGiven(Field::FocalLength))
        state_.givens.Touch(Field::FocalLength);
    modified_ = true;
    return true;
}

void PlanSession::SetPrescription(std::vector<Surface> surfaces)
{
    state_.prescription = std::move(surfaces);
    modified_ = true;
}

void PlanSession::Give(Field input)
{
    state_.givens.Touch(input);
    modified_ = true;
}

bool PlanSession::SetUnit(UnitChoice unit)
{
    return ChangeUnit(state_.unit, unit);
}

bool PlanSession::SetPanelDiagonalUnit(UnitChoice unit)
{
    return ChangeUnit(state_.panelDiagonalUnit, unit);
}

bool PlanSession::Pin(bool pinned)
{
    if (pinned == state_.givens.Pinned())
        return false;
    state_.givens.Pin(pinned);
    modified_ = true;
    return true;
}

bool PlanSession::SetWorkshopStep(double centimetres)
{
    // Written as a negated comparison so that NaN is refused too; infinity is caught by the last
    // test.
    if (centimetres == workshopStep_ || !(centimetres > 0.0) || !std::isfinite(centimetres))
        return false;
    workshopStep_ = centimetres;
    modified_ = true;
    return true;
}

bool PlanSession::Choose(int solution)
{
    if (solution == chosen_)
        return false;
    chosen_ = solution == 1 ? 1 : 0;
    modified_ = true;
    return true;
}

void PlanSession::Solve()
{
    const PlanReading reading = ReadPlan(state_);
    input_ = reading.input;
    // Unreadable texts leave an empty result, so no view keeps showing the previous solution. The
    // qualifier is needed because the member Solve hides the free function.
    result_ = reading.problems.empty() ? planner::Solve(input_) : PlanResult{};
    if (!reading.problems.empty()) {
        problems_ = reading.problems;
        return;
    }
    if (!result_.Solved()) {
        problems_ = DescribeProblems(result_.problems, state_.unit, state_.panelDiagonalUnit, locale_);
        return;
    }
    problems_.clear();
    // Two answers newly there start on the enlarging one, unless the plan
    // was opened with its choice.
    if (result_.solutionCount != answerCount_) {
        // The early returns above leave this count alone. Going from two answers to an unreadable
        // text and back to two therefore keeps the choice, while going from one to two resets it
        // to 0.
        answerCount_ = result_.solutionCount;
        if (answerCount_ == 2 && !keepChoice_)
            chosen_ = 0;
    }
    keepChoice_ = false;
    WriteComputedFields();
}

const Solution* PlanSession::ShownSolution() const
{
    if (!result_.Solved())
        return nullptr;
    // With a single answer the choice may still be 1 from before, so index 0 is used then.
    return &result_.Solutions()[result_.solutionCount == 2 ? static_cast<std::size_t>(chosen_) : 0];
}

std::optional<DrawnPlan> PlanSession::Drawing() const
{
    const Solution* const solution = ShownSolution();
    if (!solution)
        return std::nullopt;
    return DrawnPlan{*solution,      input_.panelDiagonal, input_.aspect,
                     input_.fNumber, input_.room,          input_.lightEngine};
}

// The texts stay as they are: ShownText shows them in the new unit, and a
// solution writes the computed ones in it.
bool PlanSession::ChangeUnit(UnitChoice& current, UnitChoice to)
{
    if (to == current)
        return false;
    current = to;
    modified_ = true;
    return true;
}

void PlanSession::WriteComputedFields()
{
    // Dereferenced without a check, so this may run only once result_ is solved.
    const Solution& solution = *ShownSolution();
    for (const InputRow& row : InputRows) {
        // A measured or prescribed lens's focal length is computed, given or not.
        if (!IsGeometric(row.field) ||
            (state_.givens.IsGiven(row.field) &&
             !(row.field == Field::FocalLength && RowOf(state_.lensDescription).givesFocalLength)))
            continue;
        const std::optional<double> value = ValueOf(solution, row.field);
        state_[row.field] = value ? ComputedText(row.field, *value, state_.unit, locale_) : QString();
        // The unit must change along with the text, or the new number would be read in the field's
        // former unit.
        state_.textUnits[IndexOf(row.field)] = state_.unit;
    }
}

} // namespace skarvel::planner
