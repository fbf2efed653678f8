#pragma once

#include "planner/window/drawn_plan.h"
#include "planner/window/report.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The light engine's figures as rows of a label and a value, by the planner's
// figure names, and what the command says of them in sentences: the report's
// light-engine page writes them so.
namespace skarvel::planner {

struct LightEngineLines {
    QList<ReportRow> rows;
    QStringList notes;
};

// Empty for a plan without a light engine.
LightEngineLines LightEngineLinesOf(const DrawnPlan& plan, const LengthUnit& unit, const QLocale& locale);

} // namespace skarvel::planner
