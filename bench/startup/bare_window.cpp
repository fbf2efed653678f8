// The start-up baseline: a bare Qt Widgets window with the calculator's
// controls built from the same layout table (same kinds, geometry, texts,
// fonts, ranges and items) in plain Qt: QLabel, QGroupBox, QLineEdit,
// QPushButton, QSlider, QComboBox, and a QLabel showing each JPEG picture
// through Qt's own image reader. No handlers, no rules, no centring.

#include "layout_table.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace skarvel;

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont FontFor(FontRole role)
{
    QFont font(role == FontRole::Headline ? QStringLiteral("Liberation Serif")
                                          : QStringLiteral("Liberation Sans"));
    font.setPixelSize(role == FontRole::Headline ? 29 : 11);
    font.setBold(role == FontRole::Headline);
    return font;
}

QWidget* CreateControl(const ControlSpec& spec, QWidget* parent)
{
    const Geometry& at = spec.geometry;
    QWidget* control = nullptr;
    switch (spec.kind) {
    case ControlKind::Picture: {
        auto* const picture = new QLabel(parent);
        picture->setPixmap(QPixmap(spec.picture == Picture::SetupSketch
                                       ? QStringLiteral(":/setup_sketch.jpg")
                                       : QStringLiteral(":/format_diagram.jpg")));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control = picture;
        break;
    }
    case ControlKind::Label: {
        auto* const label = new QLabel(FromUtf8(spec.text), parent);
        label->setFont(FontFor(spec.font));
        control = label;
        break;
    }
    case ControlKind::GroupBox:
        control = new QGroupBox(FromUtf8(spec.text), parent);
        break;
    case ControlKind::Edit:
        control = new QLineEdit(FromUtf8(spec.text), parent);
        break;
    case ControlKind::Button:
        control = new QPushButton(FromUtf8(spec.text), parent);
        break;
    case ControlKind::Slider: {
        auto* const slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(spec.range.min, spec.range.max);
        slider->setValue(spec.range.position);
        slider->setSingleStep(spec.range.lineSize);
        slider->setPageStep(SliderPageSize);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(SliderTickFrequency);
        control = slider;
        break;
    }
    case ControlKind::ComboBox: {
        auto* const combo = new QComboBox(parent);
        combo->setEditable(true);
        for (const std::string_view item : spec.items)
            combo->addItem(FromUtf8(item));
        combo->setEditText(FromUtf8(spec.text));
        control = combo;
        break;
    }
    }
    control->setGeometry(at.left, at.top, at.width, at.height);
    // Labels and the self-sizing picture take the size of what they show.
    if (spec.kind == ControlKind::Label || (spec.kind == ControlKind::Picture && spec.autoSize))
        control->adjustSize();
    return control;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(FromUtf8(Form1Spec.caption));
    window.setFixedSize(Form1Spec.clientWidth, Form1Spec.clientHeight);
    window.setFont(FontFor(FontRole::Form));

    std::vector<std::pair<std::string_view, QWidget*>> controls;
    for (const ControlSpec& spec : Form1Layout) {
        QWidget* parent = &window;
        if (!spec.parent.empty()) {
            const auto found = std::find_if(controls.begin(), controls.end(),
                                            [&](const auto& entry) { return entry.first == spec.parent; });
            parent = found->second;
        }
        controls.emplace_back(spec.name, CreateControl(spec, parent));
    }
    window.show();
    return application.exec();
}
