#pragma once

#include <QRect>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace skarvel::test {

// The style option a slider paints with (QSlider's own is protected).
inline QStyleOptionSlider SliderOption(const QSlider& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.subControls = QStyle::SC_None;
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    return option;
}

// Where the style puts a part of the slider (its handle, its groove), in the
// slider's own coordinates.
inline QRect SliderPart(const QSlider& slider, QStyle::SubControl part)
{
    const QStyleOptionSlider option = SliderOption(slider);
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, part, &slider);
}

} // namespace skarvel::test
