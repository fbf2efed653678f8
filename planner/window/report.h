#pragma once

#include "planner/window/drawn_plan.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

class QPrinter;

// The plan as a PDF report: inputs, results, the side view, the chart and
// the workshop table of the panel's place across the room.
namespace skarvel::planner {

// Where an input's value comes from: typed by the user, one of the two
// set-up values given, or a set-up value computed from those two.
enum class ValueOrigin : unsigned char { Typed, Given, Computed };

struct ReportRow {
    QString label;
    QString value;
    ValueOrigin origin = ValueOrigin::Typed;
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
    // The screen's step across the room in the workshop table, in centimetres.
    double workshopStep = 10.0;
};

// Writes the report as an A4 PDF, in full or not at all: an existing file is
// replaced only once the new one is complete. Returns the reason in words
// when it could not be written, empty when it was.
QString ExportReport(const QString& path, const ReportContent& content);

// Prints the same pages on the printer, which the user has set up; returns
// the reason in words when it could not print, empty when it did.
QString PrintReport(QPrinter& printer, const ReportContent& content);

} // namespace skarvel::planner
