#pragma once

#include "planner/window/drawn_plan.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

// The plan as a PDF report: inputs, results, the side view and the chart.
namespace skarvel::planner {

struct ReportRow {
    QString label;
    QString value;
};

struct ReportContent {
    QString title;
    QList<ReportRow> inputs;
    QList<ReportRow> results;
    // Drawn as the side view and the chart; without it the report says there
    // is no plan to draw.
    std::optional<DrawnPlan> plan;
    LengthUnit unit;
    QLocale locale;
};

// Writes the report as an A4 PDF, in full or not at all: an existing file is
// replaced only once the new one is complete. Returns the reason in words
// when it could not be written, empty when it was.
QString ExportReport(const QString& path, const ReportContent& content);

} // namespace skarvel::planner
