/*
 * Turns keys, mouse, wheel and outside value changes into target positions, which Notify clamps,
 * stores, shows and reports to the change handler. position_ is the reference and QSlider's own
 * value follows it through ShowThumb, which blocks signals so that the valueChanged connection
 * does not answer the slider's own writes. The mouse runs as a small state machine: a press picks
 * Drag or TrackClick and grabs the mouse, moves or the repeat timer act on that state, and
 * EndInteraction returns it to None.
 */
#include "calculator/window/slider_control.h"

#include "calculator/window/cancel_mode.h"
#include "calculator/window/plain_key.h"
#include "common/delivery.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>

namespace skarvel {

namespace {
// A held click in the track repeats after this delay, then at this interval.
constexpr int FirstRepeatMs = 400;
constexpr int RepeatMs = 100;
} // namespace

SliderControl::SliderControl(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTracking(true);
    // Our own moves of the thumb are silent; a value Qt changes by another
    // way (assistive technology) counts as a movement by the user.
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) {
        if (value != position_)
            Notify(value);
    });
}

void SliderControl::SetRange(int min, int max)
{
    // QSlider may move its own value into the new range here. position_ is clamped to the same
    // limits below, so the two agree, and no handler runs.
    const QSignalBlocker quiet(this);
    setRange(min, max);
    position_ = std::clamp(position_, min, max);
}

void SliderControl::SetLineSize(int lineSize)
{
    lineSize_ = lineSize;
    const QSignalBlocker quiet(this);
    setSingleStep(lineSize);
}

void SliderControl::SetStartPosition(int position)
{
    position_ = std::clamp(position, minimum(), maximum());
    ShowThumb(position_);
}

void SliderControl::SetPosition(int position)
{
    const int clamped = std::clamp(position, minimum(), maximum());
    if (clamped == position_)
        return;
    // Stored before the call, so the handler already reads the new position, which also stays if
    // the handler throws.
    position_ = clamped;
    ShowThumb(clamped);
    if (onChange_)
        onChange_();
}

void SliderControl::SetChangeHandler(std::function<void()> handler)
{
    onChange_ = std::move(handler);
}

void SliderControl::ShowThumb(int position)
{
    const QSignalBlocker quiet(this);
    setValue(position);
}

void SliderControl::Notify(int position)
{
    // Callers may pass a target beyond the ends: from 95, a page of 10 in a range of 0 to 100
    // lands on 100.
    position_ = std::clamp(position, minimum(), maximum());
    ShowThumb(position_);
    if (onChange_)
        Deliver(onChange_);
}

bool SliderControl::event(QEvent* event)
{
    if (event->type() == CancelModeEvent()) {
        // Ends a drag or a held click without a further notification.
        Deliver([this] { EndInteraction(false); });
        return true;
    }
    return QSlider::event(event);
}

bool SliderControl::KeyTarget(const QKeyEvent& event, int& target) const
{
    if (!IsPlainKey(event.modifiers()))
        return false;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        target = position_ - lineSize_;
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        target = position_ + lineSize_;
        return true;
    case Qt::Key_PageUp:
        target = position_ - pageStep();
        return true;
    case Qt::Key_PageDown:
        target = position_ + pageStep();
        return true;
    case Qt::Key_Home:
        target = minimum();
        return true;
    case Qt::Key_End:
        target = maximum();
        return true;
    default:
        return false;
    }
}

void SliderControl::keyPressEvent(QKeyEvent* event)
{
    int target = 0;
    if (!KeyTarget(*event, target)) {
        event->ignore();
        return;
    }
    keyHeld_ = true;
    Notify(target);
}

void SliderControl::keyReleaseEvent(QKeyEvent* event)
{
    int target = 0;
    if (event->isAutoRepeat() || !keyHeld_ || !KeyTarget(*event, target)) {
        event->ignore();
        return;
    }
    keyHeld_ = false;
    // The end of the key press: once more with the position shown.
    Notify(position_);
}

void SliderControl::focusInEvent(QFocusEvent* event)
{
    // A press whose release went to another widget must not be completed by a later release here.
    keyHeld_ = false;
    QSlider::focusInEvent(event);
}

QRect SliderControl::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int SliderControl::ValueAtPixel(int x) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const int handleWidth = HandleRect().width();
    // x is where the thumb's left edge should be, so the travel is the groove less one thumb. With
    // a groove of 110, a thumb of 10 and a range of 0 to 100, 40 pixels into the groove gives 40.
    // Pixels outside the travel give the nearer end.
    const int span = groove.width() - handleWidth;
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x - groove.x(), span, option.upsideDown);
}

void SliderControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || interaction_ != Interaction::None) {
        event->ignore();
        return;
    }
    const int x = event->position().toPoint().x();
    const QRect handle = HandleRect();
    if (handle.contains(event->position().toPoint())) {
        interaction_ = Interaction::Drag;
        // Keeps the grabbed point of the thumb under the pointer, so the first move does not make
        // it jump.
        dragOffset_ = x - handle.x();
        {
            const QSignalBlocker quiet(this);
            setSliderDown(true);
        }
        grabMouse();
        return;
    }
    // Half a thumb is taken off to get the value at which the thumb is centred on the pointer.
    clickValue_ = ValueAtPixel(x - handle.width() / 2);
    if (clickValue_ == position_)
        return;
    clickDirection_ = clickValue_ > position_ ? 1 : -1;
    interaction_ = Interaction::TrackClick;
    grabMouse();
    // Started before the first step: should the handler end the interaction, EndInteraction then
    // stops a timer that already runs.
    repeat_.start(FirstRepeatMs, this);
    PageTowardClick();
}

void SliderControl::PageTowardClick()
{
    Notify(position_ + clickDirection_ * pageStep());
}

void SliderControl::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != repeat_.timerId()) {
        QSlider::timerEvent(event);
        return;
    }
    // The steps stop once the thumb has reached the pointer.
    const bool reached = clickDirection_ > 0 ? position_ >= clickValue_ : position_ <= clickValue_;
    // With pages of 10 from 0 toward 25 the steps are 10, 20, 30, so the thumb may pass the
    // pointer. The timer alone stops here; the state stays TrackClick, so the release still
    // notifies.
    if (interaction_ != Interaction::TrackClick || reached) {
        repeat_.stop();
        return;
    }
    repeat_.start(RepeatMs, this);
    PageTowardClick();
}

void SliderControl::mouseMoveEvent(QMouseEvent* event)
{
    if (interaction_ != Interaction::Drag)
        return;
    const int value = ValueAtPixel(event->position().toPoint().x() - dragOffset_);
    if (value != position_)
        Notify(value);
}

void SliderControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || interaction_ == Interaction::None)
        return;
    EndInteraction(true);
}

void SliderControl::EndInteraction(bool notify)
{
    if (interaction_ == Interaction::None)
        return;
    // Cleared first, so a nested call returns at once and the handler called at the end finds the
    // slider idle.
    interaction_ = Interaction::None;
    repeat_.stop();
    {
        const QSignalBlocker quiet(this);
        setSliderDown(false);
    }
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    if (notify)
        Notify(position_);
}

void SliderControl::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    const int notches = wheel_.Add(delta);
    if (notches == 0)
        return;
    // Like the arrow keys: up toward the minimum, down toward the maximum. A
    // wheel event is one movement: one notification, however many notches.
    const long long target = position_ - static_cast<long long>(notches) * lineSize_;
    // Computed in long long and clamped before narrowing, so a large line size cannot overflow.
    // From 50, two notches up with a line size of 5 give 40.
    Notify(static_cast<int>(std::clamp<long long>(target, minimum(), maximum())));
}

} // namespace skarvel
