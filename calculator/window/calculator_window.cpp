#include "calculator/window/calculator_window.h"

#include "calculator/pictures/picture_control.h"
#include "calculator/window/accessible_controls.h"
#include "calculator/window/group_box_control.h"
#include "calculator/window/layout_build.h"
#include "calculator/window/layout_table.h"
#include "calculator/window/text_fit.h"
#include "calculator/window/window_placement.h"
#include "common/delivery.h"

#include "calculator/window/plain_key.h"
#include "calculator/window/qt_text.h"
#include "core/number_text.h"
#include "core/regional_settings.h"
#include "core/units.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>

namespace skarvel {

namespace {

// A button's caption keeps clear of its 2-pixel frame by a 2-pixel gap.
constexpr int ButtonTextInset = 4;
// Qt's line edits set their text this far in from each side of their field.
constexpr int FieldTextMargin = 2;
// And a text in a field keeps this gap from the arrow beside it.
constexpr int FieldTextGap = 2;

// A caption as shown: without the "&" that marks its accelerator.
QString VisibleCaption(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// The combo box's font, condensed where its widest item would run up to the arrow.
void FitItems(ComboControl& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = true;
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QMargins margins = combo.lineEdit()->textMargins();
    const int room = field.width() - 2 * FieldTextMargin - margins.left() - margins.right() - FieldTextGap;
    const QFontMetricsF metrics(combo.font());
    QString widest;
    for (int index = 0; index < combo.count(); ++index) {
        if (metrics.horizontalAdvance(combo.itemText(index)) > metrics.horizontalAdvance(widest))
            widest = combo.itemText(index);
    }
    combo.setFont(FittedFont(combo.font(), widest, room));
}

bool HasOwnWindow(ControlKind kind)
{
    return kind != ControlKind::Picture && kind != ControlKind::Label;
}

QWidget* CreateControl(const ControlRow& row, QWidget* parent)
{
    const Geometry& at = row.geometry;
    switch (row.kind) {
    case ControlKind::Picture: {
        auto* const picture = new PictureControl(row.picture, parent);
        picture->setGeometry(at.left, at.top, at.width, at.height);
        if (row.autoSize)
            picture->resize(picture->PictureSize());
        return picture;
    }
    case ControlKind::Label: {
        auto* const label = new LabelControl(parent, DesignOf(row.font).lineHeight);
        // A caption's designed width is that of its text in the designed face.
        if (!row.text.empty())
            label->setFont(FittedFont(FontOf(row.font), ToQString(row.text), at.width));
        else if (row.font != FontRole::Form)
            label->setFont(FontOf(row.font));
        label->move(at.left, at.top);
        label->SetText(row.text);
        return label;
    }
    case ControlKind::GroupBox: {
        auto* const box =
            new GroupBoxControl(ToQString(row.text), DesignOf(FontRole::Form).lineHeight, parent);
        box->setGeometry(at.left, at.top, at.width, at.height);
        return box;
    }
    case ControlKind::Edit: {
        auto* const edit = new EditControl(parent);
        edit->setGeometry(at.left, at.top, at.width, at.height);
        edit->setText(ToQString(row.text));
        return edit;
    }
    case ControlKind::Button: {
        auto* const button = new ButtonControl(parent);
        button->setGeometry(at.left, at.top, at.width, at.height);
        button->setText(ToQString(row.text));
        button->setFont(FittedFont(FontOf(FontRole::Form), VisibleCaption(button->text()),
                                   at.width - 2 * ButtonTextInset));
        return button;
    }
    case ControlKind::Slider: {
        auto* const slider = new SliderControl(parent);
        slider->setGeometry(at.left, at.top, at.width, at.height);
        slider->SetRange(row.range.min, row.range.max);
        slider->SetLineSize(row.range.lineSize);
        slider->setPageStep(SliderPageSize);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(SliderTickFrequency);
        slider->SetStartPosition(row.range.position);
        return slider;
    }
    case ControlKind::ComboBox: {
        auto* const combo = new ComboControl(parent);
        combo->setGeometry(at.left, at.top, at.width, at.height);
        combo->SetItems(row.items);
        combo->SetStartText(row.text);
        FitItems(*combo);
        return combo;
    }
    }
    return nullptr;
}

// The window's own settings, then every control of the layout table.
ControlsByName BuildForm(QWidget& form)
{
    InstallAccessibleControls();
    form.setObjectName(ToQString(CalculatorWindowProperties.name));
    form.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    form.setWindowTitle(ToQString(CalculatorWindowProperties.caption));
    form.setFixedSize(CalculatorWindowProperties.clientWidth, CalculatorWindowProperties.clientHeight);
    form.setFont(FontOf(FontRole::Form));
    QPalette palette = form.palette();
    const QColor face(FaceRed, FaceGreen, FaceBlue);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    form.setPalette(palette);
    form.setAutoFillBackground(true);

    const ControlsByName controls = BuildControls(form, [](const ControlRow& row, QWidget* parent) {
        QWidget* const control = CreateControl(row, parent);
        if (!row.accessibleName.empty())
            control->setAccessibleName(ToQString(row.accessibleName));
        return control;
    });
    // Caption labels name the controls beside them; the table's check makes
    // each a label naming a row of the table.
    for (std::size_t index = 0; index < CalculatorLayout.size(); ++index) {
        const std::string_view named = CalculatorLayout[index].labelFor;
        if (!named.empty())
            static_cast<QLabel*>(controls[index].second)
                ->setBuddy(controls[RowOf(CalculatorLayout, named)].second);
    }
    // Labels and pictures stay in creation order; windowed controls go above them.
    for (std::size_t index = 0; index < CalculatorLayout.size(); ++index) {
        if (HasOwnWindow(CalculatorLayout[index].kind))
            controls[index].second->raise();
    }
    return controls;
}

struct ResultLabelRow {
    ResultLabel label;
    ControlName<LabelControl> name;
};

constexpr std::array<ResultLabelRow, ResultLabelCount> ResultLabelNames{{
    {ResultLabel::PictureDiagonal, "Label8"},
    {ResultLabel::ObjectDistance, "Label10"},
    {ResultLabel::Magnification, "Label12"},
    {ResultLabel::Width16x9, "Label13"},
    {ResultLabel::Height16x9, "Label14"},
    {ResultLabel::Height4x3, "Label15"},
    {ResultLabel::Width4x3, "Label16"},
    {ResultLabel::Diagonal16x9, "Label17"},
    {ResultLabel::Diagonal4x3, "Label18"},
}};

} // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QWidget(parent), controls_(BuildForm(*this)), panelDiagonalEdit(Find<EditControl>("Edit1")),
      focalLengthEdit(Find<EditControl>("Edit2")), distanceEdit(Find<EditControl>("Edit3")),
      panelInchesEdit(Find<EditControl>("Edit4")), panelDiagonalSlider(Find<SliderControl>("TrackBar1")),
      focalLengthSlider(Find<SliderControl>("TrackBar2")), distanceSlider(Find<SliderControl>("TrackBar3")),
      formatCombo(Find<ComboControl>("ComboBox1")), computeButton(Find<ButtonControl>("Button1")),
      inchesToCmButton(Find<ButtonControl>("Button2")), cmToInchesButton(Find<ButtonControl>("Button3"))
{
    for (const auto& [label, name] : ResultLabelNames)
        resultLabels_[static_cast<std::size_t>(label)] = Find<LabelControl>(name);
    BindHandlers();
    SetTabOrder();
    // The first control in tab order, with its whole text selected, has the
    // focus when the window is first activated.
    panelDiagonalEdit->setFocus(Qt::OtherFocusReason);
    panelDiagonalEdit->selectAll();
}

template <class Kind> Kind* CalculatorWindow::Find(ControlName<Kind> name) const
{
    // The name has a row of Kind's kind, so the control is of that class.
    return static_cast<Kind*>(Control(name.Name()));
}

QWidget* CalculatorWindow::Control(std::string_view name) const
{
    const std::size_t row = RowOf(CalculatorLayout, name);
    if (row == controls_.size()) [[unlikely]]
        qFatal("No control %s in the layout table", std::string(name).c_str());
    return controls_[row].second;
}

LabelControl* CalculatorWindow::Label(ResultLabel label) const
{
    return resultLabels_[static_cast<std::size_t>(label)];
}

void CalculatorWindow::BindHandlers()
{
    const std::map<Handler, std::function<void()>> handlers{
        {Handler::PanelDiagonalSliderMoved, [this] { OnPanelDiagonalSliderMoved(); }},
        {Handler::FocalLengthSliderMoved, [this] { OnFocalLengthSliderMoved(); }},
        {Handler::DistanceSliderMoved, [this] { OnDistanceSliderMoved(); }},
        {Handler::DistanceEdited, [this] { OnDistanceEdited(); }},
        {Handler::ComputeClicked, [this] { OnComputeClicked(); }},
        {Handler::InchesToCmClicked, [this] { OnInchesToCmClicked(); }},
        {Handler::CmToInchesClicked, [this] { OnCmToInchesClicked(); }},
    };
    for (const ControlRow& row : CalculatorLayout) {
        if (row.handler == Handler::None)
            continue;
        const std::function<void()>& handler = handlers.at(row.handler);
        QWidget* const control = Control(row.name);
        if (auto* const slider = dynamic_cast<SliderControl*>(control))
            slider->SetChangeHandler(handler);
        else if (auto* const edit = dynamic_cast<EditControl*>(control))
            edit->SetChangeHandler(handler);
        else if (auto* const button = dynamic_cast<ButtonControl*>(control))
            button->SetClickHandler(handler);
    }
}

void CalculatorWindow::SetTabOrder()
{
    // Each parent's children by their tab order; a group box takes no focus
    // itself but passes it on to its children in their own order.
    std::function<void(std::string_view, std::vector<QWidget*>&)> collect =
        [&](std::string_view parent, std::vector<QWidget*>& chain) {
            std::vector<const ControlRow*> children;
            for (const ControlRow& row : CalculatorLayout) {
                if (row.parent == parent && row.tabOrder >= 0)
                    children.push_back(&row);
            }
            std::sort(children.begin(), children.end(),
                      [](const ControlRow* a, const ControlRow* b) { return a->tabOrder < b->tabOrder; });
            for (const ControlRow* child : children) {
                if (child->kind == ControlKind::GroupBox)
                    collect(child->name, chain);
                else
                    chain.push_back(Control(child->name));
            }
        };
    std::vector<QWidget*> chain;
    collect({}, chain);
    for (std::size_t index = 1; index < chain.size(); ++index)
        QWidget::setTabOrder(chain[index - 1], chain[index]);
}

void CalculatorWindow::OnPanelDiagonalSliderMoved()
{
    const int position = panelDiagonalSlider->Position();
    panelDiagonalEdit->SetText(MillimetreSliderText(position));
    const std::string panel = panelDiagonalEdit->Text();
    panelInchesEdit->SetText(CentimetresToInches(panel));
    ComputeAndShowFigures();
}

void CalculatorWindow::OnFocalLengthSliderMoved()
{
    focalLengthEdit->SetText(MillimetreSliderText(focalLengthSlider->Position()));
    ComputeAndShowFigures();
}

void CalculatorWindow::OnDistanceSliderMoved()
{
    distanceEdit->SetText(CentimetreSliderText(distanceSlider->Position()));
    ComputeAndShowFigures();
}

void CalculatorWindow::OnDistanceEdited()
{
    distanceSlider->SetPosition(ParseInteger(distanceEdit->Text()));
}

void CalculatorWindow::OnComputeClicked()
{
    ComputeAndShowFigures();
}

void CalculatorWindow::OnInchesToCmClicked()
{
    panelDiagonalEdit->SetText(InchesToCentimetres(panelInchesEdit->Text()));
}

void CalculatorWindow::OnCmToInchesClicked()
{
    panelInchesEdit->SetText(CentimetresToInches(panelDiagonalEdit->Text()));
}

void CalculatorWindow::OnShown()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize outer = frameGeometry().size();
    move(CentredPosition(screen, outer));
    // Without a frame yet the window system has not framed the window: the
    // centring is completed once it has (see CompleteCentring).
    centringPending_ = outer == size();
    formatCombo->SetItemIndex(0);
}

void CalculatorWindow::OnClosed()
{
    QCoreApplication::quit();
}

void CalculatorWindow::ComputeAndShowFigures()
{
    const int format = formatCombo->ItemIndex();
    // Each edit is normalised and written back before the next one is read;
    // the write of distanceEdit may run OnDistanceEdited, which reports its own errors.
    for (EditControl* const edit : {panelDiagonalEdit, focalLengthEdit, distanceEdit})
        edit->SetText(NormaliseDecimalComma(edit->Text()));
    ComputeFigures(panelDiagonalEdit->Text(), focalLengthEdit->Text(), distanceEdit->Text(), format,
                   [this](ResultLabel label, const std::string& text) { Label(label)->SetText(text); });
}

void CalculatorWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window restored from its minimised state is shown again by the window
    // system (a spontaneous event): that runs nothing.
    if (!event->spontaneous())
        Deliver([this] { OnShown(); });
}

bool CalculatorWindow::event(QEvent* event)
{
    if (centringPending_)
        Deliver([this, event] { CompleteCentring(event->type() == QEvent::WindowActivate); });
    return QWidget::event(event);
}

void CalculatorWindow::CompleteCentring(bool activated)
{
    // Asked of and placed through the window itself: the widget's copy of the
    // frame is refreshed only when the window system moves the window, which
    // framing need not do, and with an empty copy move() places the client area.
    QWindow& handle = *windowHandle();
    const QSize outer = handle.frameGeometry().size();
    const bool framed = outer != size();
    if (framed)
        handle.setFramePosition(CentredPosition(QGuiApplication::primaryScreen()->geometry().size(), outer));
    if (framed || activated)
        centringPending_ = false;
}

void CalculatorWindow::closeEvent(QCloseEvent* event)
{
    Deliver([this] { OnClosed(); });
    event->accept();
}

void CalculatorWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        Deliver([] { SetRegionalDecimalMark(ReadUserDecimalMark()); });
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    // B alone clicks "&Berechnen" where the focused control takes no typed
    // characters: a button or a slider. Edits and the combo box type it.
    const bool plain = IsPlainKey(event->modifiers());
    QWidget* const focus = focusWidget();
    const bool takesNoCharacters =
        dynamic_cast<ButtonControl*>(focus) != nullptr || dynamic_cast<SliderControl*>(focus) != nullptr;
    if (plain && takesNoCharacters && event->text().compare(QStringLiteral("b"), Qt::CaseInsensitive) == 0) {
        computeButton->Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace skarvel
