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

struct FormState {
    std::array<QString, QuantityCount> texts;
    GivenPair givens;
    UnitChoice unit = UnitChoice::Centimetre;
    UnitChoice panelDiagonalUnit = UnitChoice::Centimetre;
    // A lens by its surfaces, as its plan file keeps them.
    std::optional<std::vector<Surface>> prescription;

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
PlanDocument DocumentOf(const FormState& state, int solution);
FormState StateOf(const PlanDocument& document, const QLocale& locale);

} // namespace skarvel::planner
