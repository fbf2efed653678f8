/*
 * Draws three small lens sketches side by side and shows them in a dialog above a field for each
 * measurement. The drawing keeps no state: each paint works the picture out again from the
 * widget's size, font and palette. The dialog pairs its edits with lens fields when it is built,
 * and a click on the fill button sends the texts that aren't blank out through Measured, unread
 * and unchecked.
 */
#include "planner/window/measuring_guide.h"

#include "common/delivery.h"
#include "planner/words/measuring_words.h"

#include <QCoreApplication>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace skarvel::planner {
namespace {

QString Said(const MeasuringWord& word)
{
    return QCoreApplication::translate(word.context, word.source);
}

// One step's picture in a band of the drawing, in units of the band's
// height h: the lens a short barrel at the middle, its glasses at ±Half.
constexpr double Half = 0.12;
// The sketches are chosen by step number in paintEvent, so a new title needs a new branch there
// too.
constexpr int Steps = 3;

void DrawLens(QPainter& painter, double middle, double height)
{
    // From 0.2 to 0.7 of the height, so its middle is at 0.45, the axis that paintEvent draws the
    // rays along.
    const QRectF barrel(middle - Half * height, 0.2 * height, 2 * Half * height, 0.5 * height);
    painter.drawRoundedRect(barrel, 0.05 * height, 0.05 * height);
}

// Rays from one side meeting at a point on the other, with a card there.
void DrawRays(QPainter& painter, const QPointF& from, double spread, const QPointF& glass, const QPointF& to)
{
    // Each ray runs level to the glass it meets first and bends only there, so the rays cross the
    // barrel already converging.
    for (const double offset : {-spread, 0.0, spread}) {
        QPainterPath ray(QPointF(from.x(), from.y() + offset));
        ray.lineTo(QPointF(glass.x(), glass.y() + offset));
        ray.lineTo(to);
        painter.drawPath(ray);
    }
}

void DrawDistance(QPainter& painter, double from, double to, double y, const QString& name)
{
    painter.drawLine(QPointF(from, y), QPointF(to, y));
    const double tick = painter.fontMetrics().height() / 4.0;
    painter.drawLine(QPointF(from, y - tick), QPointF(from, y + tick));
    painter.drawLine(QPointF(to, y - tick), QPointF(to, y + tick));
    // The ends may come in either order: the label starts at the smaller and takes the absolute
    // width, which centres the name under the line.
    const QRectF label(std::min(from, to), y, std::abs(to - from), painter.fontMetrics().height());
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, name);
}

} // namespace

MeasuringDrawing::MeasuringDrawing(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("measuringDrawing"));
    setMinimumSize(240, 180);
    setAccessibleName(Said(MeasuringDrawingName));
    setAccessibleDescription(Said(MeasuringDrawingDescription));
}

QSize MeasuringDrawing::sizeHint() const
{
    // With a line height of 16 this asks for 384 by 128; a layout still gives the 180 of the
    // minimum height.
    return {Steps * 8 * fontMetrics().height(), 8 * fontMetrics().height()};
}

// Each step a band of its own from left to right; lengths in the band's
// height, so that the drawing scales with the widget.
void MeasuringDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    const double band = this->width() / double{Steps};
    // Each band keeps a margin on both sides, so that one step's rays do
    // not run into the next; its title takes two lines above the sketch.
    const double margin = 0.06 * band;
    const double width = band - 2 * margin;
    const double title = 2.2 * painter.fontMetrics().height();
    const double height = this->height() - title;
    const QPen lensPen(colours.color(QPalette::Text), 1.5);
    const QPen rayPen(QColor(0xe0, 0x9b, 0x00), 1.0);
    const QPen cardPen(colours.color(QPalette::Highlight), 2.0);
    static_assert(MeasuringStepTitles.size() == Steps);
    for (int step = 0; step < Steps; ++step) {
        // Each pass moves the origin twice, to its band and then below the title; without save and
        // restore the shifts would add up from step to step.
        painter.save();
        painter.translate(step * band + margin, 0.0);
        painter.setPen(lensPen);
        painter.drawText(QRectF(0, 0, width, title), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         Said(MeasuringStepTitles[step]));
        painter.translate(0.0, title);
        const double middle = width / 2.0;
        const double axis = 0.45 * height;
        // The panel's side is the left. In a band 200 wide inside its margins and 150 high, the
        // middle is 100 and the glasses lie at 82 and 118; a focus of 50 then puts the card at 32
        // in the first step and at 168 in the second.
        const double panelGlass = middle - Half * height;
        const double screenGlass = middle + Half * height;
        const double focus = 0.25 * width;
        DrawLens(painter, middle, height);
        painter.setPen(rayPen);
        const double spread = 0.15 * height;
        const double sunRadius = 0.05 * height;
        // The sun's rays come in parallel; the lamp's fan out from a point.
        double card = 0.0;
        double glass = 0.0;
        QString name;
        if (step == 0) {
            card = panelGlass - focus;
            glass = panelGlass;
            DrawRays(painter, QPointF(width, axis), spread, QPointF(screenGlass, axis), QPointF(card, axis));
            painter.setBrush(rayPen.color());
            // The centre at 0.15 of the height keeps the sun above both the barrel and the rays,
            // one radius in from the edge.
            painter.drawEllipse(QPointF(width - sunRadius, axis - 2 * spread), sunRadius, sunRadius);
            name = QStringLiteral("pf");
        } else if (step == 1) {
            card = screenGlass + focus;
            glass = screenGlass;
            DrawRays(painter, QPointF(0, axis), spread, QPointF(panelGlass, axis), QPointF(card, axis));
            painter.setBrush(rayPen.color());
            painter.drawEllipse(QPointF(sunRadius, axis - 2 * spread), sunRadius, sunRadius);
            name = QStringLiteral("sf");
        } else {
            const double lamp = width - 2;
            card = 2;
            // DrawRays starts its rays parallel, so the fan is drawn here: out from the lamp,
            // level between the glasses, then together at the card.
            for (const double offset : {-spread, 0.0, spread}) {
                QPainterPath ray(QPointF(lamp, axis));
                ray.lineTo(QPointF(screenGlass, axis + offset));
                ray.lineTo(QPointF(panelGlass, axis + offset));
                ray.lineTo(QPointF(card, axis));
                painter.drawPath(ray);
            }
            painter.setBrush(rayPen.color());
            painter.drawEllipse(QPointF(lamp, axis), 3.0, 3.0);
            painter.setPen(lensPen);
            DrawDistance(painter, screenGlass, lamp, 0.85 * height, QStringLiteral("X"));
            DrawDistance(painter, card, panelGlass, 0.85 * height, QStringLiteral("Y"));
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(cardPen);
        painter.drawLine(QPointF(card, axis - spread), QPointF(card, axis + spread));
        if (step < 2) {
            painter.setPen(lensPen);
            DrawDistance(painter, std::min(card, glass), std::max(card, glass), 0.85 * height, name);
        }
        painter.restore();
    }
}

MeasuringGuide::MeasuringGuide(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("measuringGuide"));
    setWindowTitle(Said(MeasuringTitle));
    auto* const layout = new QVBoxLayout(this);
    layout->addWidget(new MeasuringDrawing(this), 1);
    auto* const steps = new QLabel(Said(MeasuringSteps), this);
    steps->setWordWrap(true);
    layout->addWidget(steps);
    auto* const form = new QFormLayout;
    // The array holds five pairs, so the table must have exactly five rows: more would write past
    // its end, fewer would leave null edits for the fill button to follow.
    static_assert(MeasuringRows.size() == std::tuple_size_v<decltype(fields_)>);
    for (std::size_t index = 0; index < MeasuringRows.size(); ++index) {
        auto* const edit = new QLineEdit(this);
        const QString name = QCoreApplication::translate(MeasuringGuideContext, MeasuringRows[index].name);
        edit->setAccessibleName(name);
        edit->setToolTip(Said(MeasuringFieldTip));
        edit->setObjectName(QStringLiteral("guideEdit%1").arg(index));
        form->addRow(name, edit);
        fields_[index] = {MeasuringRows[index].field, edit};
    }
    layout->addLayout(form);
    auto* const buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The apply role sends neither accepted nor rejected, so the dialog stays open after filling
    // in and the button needs its own connection.
    QPushButton* const fill = buttons->addButton(Said(MeasuringFill), QDialogButtonBox::ApplyRole);
    fill->setObjectName(QStringLiteral("guideFillButton"));
    fill->setToolTip(Said(MeasuringFillTip));
    buttons->button(QDialogButtonBox::Close)->setToolTip(Said(MeasuringCloseTip));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(fill, &QPushButton::clicked, this, [this] {
        Deliver([this] {
            for (const auto& [field, edit] : fields_) {
                // Trimming only decides whether a field is blank. A blank one sends nothing, and
                // the others go out as typed, blanks around them included.
                if (!edit->text().trimmed().isEmpty())
                    emit Measured(field, edit->text());
            }
        });
    });
}

} // namespace skarvel::planner
