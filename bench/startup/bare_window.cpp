// The start-up baseline: a bare Qt Widgets window with the calculator's
// controls built from the same layout table (same kinds, geometry, texts,
// fonts, ranges and items, by the same walk) in plain Qt: QLabel, QGroupBox, QLineEdit,
// QPushButton, QSlider, QComboBox, and a QLabel showing each JPEG picture
// through Qt's own image reader. No handlers, no rules, no centring.

#include "calculator/window/layout_build.h"
#include "calculator/window/layout_table.h"
#include "calculator/window/qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <string_view>

namespace {

using namespace skarvel;

QWidget* CreateControl(const ControlRow& row, QWidget* parent)
{
    const Geometry& at = row.geometry;
    QWidget* control = nullptr;
    switch (row.kind) {
    case ControlKind::Picture: {
        auto* const picture = new QLabel(parent);
        picture->setPixmap(QPixmap(row.picture == Picture::SetupSketch
                                       ? QStringLiteral(":/setup_sketch.jpg")
                                       : QStringLiteral(":/format_diagram.jpg")));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control = picture;
        break;
    }
    case ControlKind::Label: {
        auto* const label = new QLabel(ToQString(row.text), parent);
        label->setFont(FontOf(row.font));
        control = label;
        break;
    }
    case ControlKind::GroupBox:
        control = new QGroupBox(ToQString(row.text), parent);
        break;
    case ControlKind::Edit:
        control = new QLineEdit(ToQString(row.text), parent);
        break;
    case ControlKind::Button:
        control = new QPushButton(ToQString(row.text), parent);
        break;
    case ControlKind::Slider: {
        auto* const slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(row.range.min, row.range.max);
        slider->setValue(row.range.position);
        slider->setSingleStep(row.range.lineSize);
        slider->setPageStep(SliderPageSize);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(SliderTickFrequency);
        control = slider;
        break;
    }
    case ControlKind::ComboBox: {
        auto* const combo = new QComboBox(parent);
        combo->setEditable(true);
        for (const std::string_view item : row.items)
            combo->addItem(ToQString(item));
        combo->setEditText(ToQString(row.text));
        control = combo;
        break;
    }
    }
    control->setGeometry(at.left, at.top, at.width, at.height);
    // Labels and the self-sizing picture take the size of what they show.
    if (row.kind == ControlKind::Label || (row.kind == ControlKind::Picture && row.autoSize))
        control->adjustSize();
    return control;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(ToQString(CalculatorWindowProperties.caption));
    window.setFixedSize(CalculatorWindowProperties.clientWidth, CalculatorWindowProperties.clientHeight);
    window.setFont(FontOf(FontRole::Form));
    BuildControls(window, CreateControl);
    window.show();
    return application.exec();
}
