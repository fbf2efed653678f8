// The planner window on the offscreen platform with the worked case typed in
// (25.4 cm 4:3 panel of 1024 x 768, f 31.5 cm, f/4, b 335 cm, room 300-450
// cm, 10,000 lm lamp):
// - one keystroke end to end: the key into the lens-to-screen field, reading
//   the form, solving, writing every field and the results, new series for
//   the chart and a new plan for the side view, without painting (goal: 2 ms
//   median). The keys alternate between a digit and Backspace: after "335."
//   the distance goes 335.1, 335, ... (the chart's axes stay), after "335"
//   it goes 3350, 335, ... (the chart's axes move each time);
// - one full paint of the window into a pixmap (goal: 8 ms median).

#include "planner/window/planner_window.h"
#include "planner/window/prompts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct NoPrompts final : skarvel::planner::Prompts {
    QString FileToOpen(QWidget*, const QString&, const QString&) override { return {}; }
    QString FileToSave(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    skarvel::planner::UnsavedChoice AskAboutUnsavedChanges(QWidget*, const QString&) override
    {
        return skarvel::planner::UnsavedChoice::Discard;
    }
    void ShowError(QWidget*, const QString&) override {}
    QString PartName(QWidget*) override { return {}; }
    bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }
};

std::unique_ptr<skarvel::planner::PlannerWindow> WorkedCaseWindow()
{
    auto window = std::make_unique<skarvel::planner::PlannerWindow>(QLocale(QLocale::English),
                                                                    std::make_unique<NoPrompts>());
    window->resize(1200, 900);
    window->show();
    const auto type = [&](const char* name, const char* text) {
        window->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    };
    type("panelDiagonalEdit", "25.4");
    type("panelColumnsEdit", "1024");
    type("panelRowsEdit", "768");
    type("fNumberEdit", "4");
    type("focalLengthEdit", "31.5");
    type("lensScreenEdit", "335");
    type("roomNearEdit", "300");
    type("roomFarEdit", "450");
    type("lampLumensEdit", "10000");
    QCoreApplication::processEvents();
    return window;
}

// Keys alternating between "digit" and Backspace at the end of the field
// that starts as "start".
void Keystroke(benchmark::State& state, const QString& start, Qt::Key digit)
{
    const auto window = WorkedCaseWindow();
    QLineEdit* const edit = window->findChild<QLineEdit*>(QStringLiteral("lensScreenEdit"));
    edit->setText(start);
    edit->setFocus();
    edit->end(false);
    QKeyEvent type(QEvent::KeyPress, digit, Qt::NoModifier, QString(QChar(digit)));
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    bool forward = true;
    for (auto _ : state) {
        QCoreApplication::sendEvent(edit, forward ? &type : &backspace);
        forward = !forward;
    }
    if (edit->text() != start && edit->text() != start + QChar(digit))
        state.SkipWithError("the keys did not reach the field");
    if (!window->Result().Solved())
        state.SkipWithError("the plan has no solution");
    window->setWindowModified(false);
}
BENCHMARK_CAPTURE(Keystroke, AxesStay, QStringLiteral("335."), Qt::Key_1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Keystroke, AxesMove, QStringLiteral("335"), Qt::Key_0)->Unit(benchmark::kMicrosecond);

void FullPaint(benchmark::State& state)
{
    const auto window = WorkedCaseWindow();
    QPixmap pixmap(window->size());
    for (auto _ : state) {
        window->render(&pixmap);
    }
    window->setWindowModified(false);
}
BENCHMARK(FullPaint)->Unit(benchmark::kMillisecond);

// One part of the window painted alone, to see where a full paint goes.
void PartPaint(benchmark::State& state, const QString& name)
{
    const auto window = WorkedCaseWindow();
    QWidget* const part = window->findChild<QWidget*>(name);
    QPixmap pixmap(part->size());
    for (auto _ : state) {
        part->render(&pixmap);
    }
    window->setWindowModified(false);
}
BENCHMARK_CAPTURE(PartPaint, Form, QStringLiteral("formScroll"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PartPaint, SideView, QStringLiteral("sideView"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PartPaint, Chart, QStringLiteral("planChart"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PartPaint, Results, QStringLiteral("resultsBox"))->Unit(benchmark::kMillisecond);

} // namespace
