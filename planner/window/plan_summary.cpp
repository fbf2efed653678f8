#include "planner/window/plan_summary.h"

#include "planner/window/field_unit_text.h"
#include "planner/window/plan_session.h"
#include "planner/window/result_table.h"

#include <QCoreApplication>

namespace skarvel::planner {
namespace {

// Each row of the results list: its label and its figure, or a dash for a
// figure that lacks its inputs.
QList<ReportRow> ResultLines(const PlanSession& session)
{
    const ResultFormat format{session.Locale(), session.Unit()};
    QList<ReportRow> lines;
    for (const ResultRow& row : ResultRows) {
        lines.append({FigureText(row.figure),
                      row.text(*session.ShownSolution(), format).value_or(QStringLiteral("—"))});
    }
    return lines;
}

// Every value the form holds, with its unit as the form shows it beside the
// field.
QList<ReportRow> InputLines(const PlanSession& session)
{
    QList<ReportRow> lines;
    for (const Field field : FormOrder) {
        const QString text = session.Text(field);
        if (text.trimmed().isEmpty())
            continue;
        // A length typed with its own unit shows that unit.
        const QString unit = session.TypedWithUnit(field)
                                 ? QString()
                                 : UnitTextOf(field, session.Unit(), session.PanelDiagonalUnit());
        lines.append({InputName(field), unit.isEmpty() ? text : text + QChar(0x00A0) + unit,
                      !IsGeometric(field)               ? ValueOrigin::Typed
                      : session.Givens().IsGiven(field) ? ValueOrigin::Given
                                                        : ValueOrigin::Computed});
    }
    return lines;
}

} // namespace

ReportContent ReportOf(const PlanSession& session, const QString& title)
{
    ReportContent content;
    content.title = title;
    content.inputs = InputLines(session);
    content.results = ResultLines(session);
    content.plan = session.Drawing();
    content.unit = LengthUnitOf(session.Unit());
    content.locale = session.Locale();
    content.workshopStep = session.WorkshopStep();
    return content;
}

QString ClipboardText(const PlanSession& session, const QString& planName)
{
    QString text = QCoreApplication::translate("skarvel::planner::PlannerWindow", "Plan: %1").arg(planName) +
                   QLatin1Char('\n');
    for (const QList<ReportRow>& lines : {InputLines(session), ResultLines(session)}) {
        for (const ReportRow& line : lines)
            text += QStringLiteral("%1: %2\n").arg(line.label, line.value);
    }
    return text;
}

} // namespace skarvel::planner
