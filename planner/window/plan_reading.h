#pragma once

#include "planner/model/given_pair.h"
#include "planner/model/plan.h"
#include "planner/output/plan_document.h"
#include "planner/window/input_table.h"
#include "planner/window/length_units.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

// Between the form's texts and the model: the plan the texts describe, what
// is wrong with them in words, and the texts of a saved plan.
namespace skarvel::planner {

// Every field in the unit it was typed or written in.
inline constexpr std::array<UnitChoice, QuantityCount> TextsInCentimetres = [] {
    std::array<UnitChoice, QuantityCount> units{};
    units.fill(UnitChoice::Centimetre);
    return units;
}();

// The form's texts as typed or computed. A length's text without a unit after
// its number is in its text unit, the unit the field showed when it was typed
// or written; it is shown converted while the window shows another unit, and
// as it was typed once the window is back in that unit.
struct FormState {
    std::array<QString, QuantityCount> texts;
    std::array<UnitChoice, QuantityCount> textUnits = TextsInCentimetres;
    GivenPair givens;
    UnitChoice unit = UnitChoice::Centimetre;
    UnitChoice panelDiagonalUnit = UnitChoice::Centimetre;
    // A lens by its surfaces, as its plan file keeps them.
    std::optional<std::vector<Surface>> prescription;
    // How the lens is described: only its rows go into the plan, the others
    // keep what was typed in them.
    LensDescription lensDescription = LensDescription::Thin;

    QString& operator[](Field input) { return texts[IndexOf(input)]; }
    const QString& operator[](Field input) const { return texts[IndexOf(input)]; }
};

// A message for one field, or for the choice of givens when input is empty.
struct FieldMessage {
    std::optional<Field> input;
    QString text;
    // A required field left empty: shown as a hint until the user has typed there.
    bool empty = false;
};

struct PlanReading {
    PlanInput input;
    // Texts that cannot be read; the plan is not solved while there are any.
    std::vector<FieldMessage> problems;
};

PlanReading ReadPlan(const FormState& state);

// The unit a field shows its length in; none for a field that is no length.
std::optional<UnitChoice> ShownLengthUnit(Field input, UnitChoice unit, UnitChoice panelDiagonalUnit);

// The text the field shows: as it is, or converted to the unit shown with
// that unit's decimals.
QString ShownText(const FormState& state, Field input, const QLocale& locale);

// Whether the field's text is a length with its own unit ("3.5 m").
bool HasOwnUnit(const FormState& state, Field input);

// The model's problems at the fields they concern, in the user's words, with
// lengths in the units the fields show.
std::vector<FieldMessage> DescribeProblems(std::span<const Problem> problems, UnitChoice unit,
                                           UnitChoice panelDiagonalUnit, const QLocale& locale);

// Centimetres (or the fraction, or 1) per unit a field's number is typed in.
double FactorOf(Field input, UnitChoice unit, UnitChoice panelDiagonalUnit);

// The text of a computed geometric field: the unit's decimals for lengths.
QString ComputedText(Field input, double value, UnitChoice unit, const QLocale& locale);

// The field's name in words, as assistive technology reads it.
QString InputName(Field input);

// The new plan: empty fields, the documented defaults, 4:3.
FormState InitialState();

// What a file keeps of the form: every field the user gave, never the
// computed ones.
PlanDocument DocumentOf(const FormState& state, int solution, double workshopStep);
// The document without the values of the descriptions it does not use, as a
// file keeps it for every reader.
PlanDocument WithoutUnusedLens(PlanDocument document);
FormState StateOf(const PlanDocument& document, const QLocale& locale);

} // namespace skarvel::planner
