/*
 * Builds the form's prescription section and fills it on request. The buttons only emit signals,
 * the paste button with the clipboard's text; reading that text and choosing the file are left to
 * whoever receives them. Results come back through two separate calls: Show fills the table and
 * the line of lens figures, and ShowFault sets the message between buttons and table. Neither call
 * touches the other's message, so a fault can stand above surfaces that are still shown.
 */
#include "planner/window/prescription_panel.h"

#include "common/delivery.h"
#include "planner/texts/number_text.h"
#include "planner/window/message_colour.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace skarvel::planner {

PrescriptionPanel::PrescriptionPanel(const QLocale& locale, QWidget* parent)
    : QWidget(parent), locale_(locale)
{
    setObjectName(QStringLiteral("prescriptionPanel"));
    auto* const panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* const buttons = new QHBoxLayout;
    auto* const open = new QPushButton(tr("Open prescription…"), this);
    open->setObjectName(QStringLiteral("openPrescriptionButton"));
    open->setToolTip(tr("Reads the lens's surfaces from a text file: one surface a line, as radius, "
                        "thickness and index in mm"));
    open->setAccessibleName(tr("Open prescription"));
    auto* const paste = new QPushButton(tr("Paste prescription"), this);
    paste->setObjectName(QStringLiteral("pastePrescriptionButton"));
    paste->setToolTip(tr("Reads the lens's surfaces from the text on the clipboard"));
    paste->setAccessibleName(tr("Paste prescription"));
    buttons->addWidget(open);
    buttons->addWidget(paste);
    buttons->addStretch(1);
    panel->addLayout(buttons);
    // The lambda captures only this panel, and the panel is also the connection's context, so the
    // connection ends with it.
    connect(open, &QPushButton::clicked, this, [this] { Deliver([this] { emit OpenAsked(); }); });
    connect(paste, &QPushButton::clicked, this,
            [this] { Deliver([this] { emit Pasted(QGuiApplication::clipboard()->text()); }); });

    fault_ = new QLabel(this);
    fault_->setObjectName(QStringLiteral("prescriptionFault"));
    fault_->setWordWrap(true);
    // The width hint is ignored so that a long message wraps within the form instead of widening
    // it; the table and the figures below follow the same rule.
    fault_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette palette = fault_->palette();
    palette.setColor(QPalette::WindowText, MessageColour);
    fault_->setPalette(palette);
    // Stays hidden, and takes no room in the layout, until ShowFault is given a text.
    fault_->hide();
    panel->addWidget(fault_);

    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("surfaceTable"));
    table_->setHorizontalHeaderLabels({tr("Surface"), tr("Radius (mm)"), tr("Thickness (mm)"), tr("Index")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control rather than from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setAccessibleName(tr("Surfaces of the prescription"));
    table_->setToolTip(tr("The lens's surfaces in the order light from the panel meets them; read only"));
    // Rows of the text's height, as a table of figures wants them.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Must come before the maximum height is set, which reads this size back. With a font 16
    // pixels high a row takes 20, so six rows allow 120 pixels besides the header and the frame.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Up to six surfaces show at once; the form's width is the fields'.
    table_->setMaximumHeight(6 * table_->verticalHeader()->defaultSectionSize() +
                             table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth());
    table_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panel->addWidget(table_);

    figures_ = new QLabel(this);
    figures_->setObjectName(QStringLiteral("prescriptionFigures"));
    figures_->setWordWrap(true);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panel->addWidget(figures_);
}

void PrescriptionPanel::ShowFault(const QString& text)
{
    fault_->setText(text);
    fault_->setVisible(!text.isEmpty());
    // The fault is also the table's accessible description, so assistive tools can report it with
    // the table; an empty text clears both.
    table_->setAccessibleDescription(text);
}

// The surfaces in millimetres as the file gives them, and the lens the trace
// makes of them in the window's unit.
void PrescriptionPanel::Show(const std::optional<std::vector<Surface>>& surfaces, UnitChoice unit)
{
    table_->setVisible(surfaces.has_value());
    // The rows of an earlier prescription stay in the hidden table; the next call with surfaces
    // overwrites them.
    if (!surfaces) {
        figures_->setText(tr("Open a prescription's file or paste its text."));
        return;
    }
    // Drops rows left over from a longer prescription. The cells of the remaining rows are
    // replaced below, and the table owns the items it is given.
    table_->setRowCount(static_cast<int>(surfaces->size()));
    const auto cell = [this](int row, int column, const QString& text) {
        auto* const item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, column, item);
    };
    // Figures as the file gives them, without thousands' separators.
    QLocale figures = locale_;
    // A radius of 1500 reads 1500 rather than 1,500 in an English locale. This copy serves the
    // table only; the figures below it use locale_ as it is.
    figures.setNumberOptions(QLocale::OmitGroupSeparator);
    for (std::size_t index = 0; index < surfaces->size(); ++index) {
        const Surface& surface = (*surfaces)[index];
        const int row = static_cast<int>(index);
        cell(row, 0, figures.toString(row + 1));
        // A radius of exactly 0 stands for a flat surface, so it is shown as a word. Other numbers
        // get up to 12 significant digits without padding: 51.68 stays 51.68.
        cell(row, 1, surface.radius == 0.0 ? tr("flat") : figures.toString(surface.radius, 'g', 12));
        cell(row, 2, figures.toString(surface.thickness, 'g', 12));
        cell(row, 3, figures.toString(surface.index, 'g', 12));
    }
    const TracedLens traced = TraceSurfaces(*surfaces);
    // Surfaces that can be read may still trace to no lens. The table then stays visible and only
    // the figures are emptied.
    if (!traced.lens) {
        figures_->clear();
        return;
    }
    // The traced lengths are in centimetres, unlike the table's millimetres, and are converted
    // here to the window's unit.
    const auto length = [&](double centimetres) {
        return LengthNumber(locale_, centimetres, LengthUnitOf(unit)) + QLatin1Char(' ') + UnitSymbol(unit);
    };
    figures_->setText(tr("Focal length %1, length %2, panel-side focus %3, screen-side focus %4")
                          .arg(length(traced.lens->focalLength), length(traced.lens->length),
                               length(traced.lens->panelFocus), length(traced.lens->screenFocus)));
}

} // namespace skarvel::planner
