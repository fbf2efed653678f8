// One notification of the projection-distance slider in the real window on
// the offscreen platform, delivered as a key press on the slider delivers it:
// the handler, the calculation, every write and the sizing of the result
// labels, without painting (goal: 50 us or less, median). The key alternates
// between Right and Left, so the slider moves 335, 336, 335, ... and every
// text really changes.

#include "calculator/window/calculator_window.h"
#include "core/float_unit.h"
#include "core/regional_settings.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

void TrackBar3Notification(benchmark::State& state)
{
    skarvel::ResetFloatUnit();
    skarvel::SetRegionalDecimalMark('.');
    skarvel::CalculatorWindow form;
    form.show();
    QCoreApplication::processEvents();

    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    bool forward = true;
    for (auto _ : state) {
        QCoreApplication::sendEvent(form.distanceSlider, forward ? &right : &left);
        forward = !forward;
    }
    // The labels stay empty until the first calculation.
    if (form.Label(skarvel::ResultLabel::ObjectDistance)->Text().empty())
        state.SkipWithError("the key press computed nothing");
}
BENCHMARK(TrackBar3Notification)->Unit(benchmark::kMicrosecond);

} // namespace
