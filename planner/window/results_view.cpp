/*
 * Shows the results table as pairs of labels in a grid, and wraps that list in a scroll area whose
 * height follows the wrapped text. The constructor makes a label pair for each table row once;
 * Show, MarkStale and Clear then only change texts and the enabled state. The light engine's lines
 * vary in number, so their labels are made on demand and reused. ResultsArea works out its height
 * whenever a layout asks, but learns of new texts only through Refit, which has to be called after
 * they change.
 */
#include "planner/window/results_view.h"

#include "planner/window/input_table.h"
#include "planner/window/light_engine_results.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace skarvel::planner {
namespace {

QString ResultText(const char* text)
{
    return QCoreApplication::translate("PlannerResults", text);
}

const QString Dash = QStringLiteral("—");

// The figures in two columns, so that the drawings keep their height.
constexpr std::size_t RowsPerColumn = (ResultCount + 1) / 2;
constexpr int ColumnGap = 16;
// A low window keeps this many lines of the list in view, the rest scrolls.
constexpr int LeastLines = 3;

} // namespace

// The grid has five columns: label and value, a gap, then label and value again, with the values
// taking the spare width. With seven rows to a column, index 6 ends the left side and index 7
// starts the right one at row 0, column 3. The labels are children of this widget, which deletes
// them.
ResultsView::ResultsView(QWidget* parent) : QWidget(parent)
{
    auto* const grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(2, ColumnGap);
    for (std::size_t index = 0; index < ResultRows.size(); ++index) {
        const ResultRow& row = ResultRows[index];
        labels_[index] = new QLabel(FigureText(row.figure), this);
        labels_[index]->setWordWrap(true);
        values_[index] = new QLabel(Dash, this);
        values_[index]->setObjectName(QString::fromLatin1(row.objectName));
        values_[index]->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Has to follow the interaction flags, as QLabel sets a focus policy of its own when its
        // text becomes selectable. The other order would let a click on a figure take the focus.
        values_[index]->setFocusPolicy(Qt::NoFocus);
        values_[index]->setAccessibleName(FigureText(row.figure));
        values_[index]->setWordWrap(true);
        // Two columns, read down the first and then the second.
        const int gridRow = static_cast<int>(index % RowsPerColumn);
        const int column = index < RowsPerColumn ? 0 : 3;
        grid->addWidget(labels_[index], gridRow, column, Qt::AlignTop);
        grid->addWidget(values_[index], gridRow, column + 1, Qt::AlignTop);
    }
    // The light engine's lines, label and value, across both columns.
    const int below = static_cast<int>(RowsPerColumn);
    lightEngineHeading_ =
        new QLabel(QCoreApplication::translate(
                       "PlannerForm", GroupTitles[static_cast<std::size_t>(FieldGroup::LightEngine)]),
                   this);
    lightEngineHeading_->setObjectName(QStringLiteral("lightEngineResultsHeading"));
    QFont bold = lightEngineHeading_->font();
    bold.setBold(true);
    lightEngineHeading_->setFont(bold);
    // Stays hidden until ShowLightEngine has a line to put under it.
    lightEngineHeading_->hide();
    grid->addWidget(lightEngineHeading_, below, 0, 1, 5);
    lightEngineGrid_ = new QGridLayout;
    lightEngineGrid_->setContentsMargins(0, 0, 0, 0);
    lightEngineGrid_->setColumnStretch(1, 1);
    grid->addLayout(lightEngineGrid_, below + 1, 0, 1, 5);
    // An empty row below everything takes the spare height, so that the rows above stay together
    // at the top.
    grid->setRowStretch(below + 2, 1);
}

// The label pairs form a pool that grows and never shrinks. After a plan with five lines, one with
// two fills the first two pairs and hides the other three. Both vectors grow together, so an index
// means the same line in each and also its row in the grid.
void ResultsView::ShowLightEngine(const Solution& solution, LampKind lampKind, const ResultFormat& format)
{
    const std::vector<LightEngineLine> lines = LightEngineLines(solution, lampKind, format);
    lightEngineHeading_->setVisible(!lines.empty());
    while (lightEngineValues_.size() < lines.size()) {
        const int row = static_cast<int>(lightEngineValues_.size());
        auto* const label = new QLabel(this);
        label->setWordWrap(true);
        auto* const value = new QLabel(this);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        value->setFocusPolicy(Qt::NoFocus);
        value->setWordWrap(true);
        lightEngineGrid_->addWidget(label, row, 0, Qt::AlignTop);
        lightEngineGrid_->addWidget(value, row, 1, Qt::AlignTop);
        lightEngineLabels_.push_back(label);
        lightEngineValues_.push_back(value);
    }
    for (std::size_t index = 0; index < lightEngineValues_.size(); ++index) {
        QLabel* const label = lightEngineLabels_[index];
        QLabel* const value = lightEngineValues_[index];
        const bool shown = index < lines.size();
        // The test of shown comes first, as lines has no entry at this index for a pair left over
        // from a longer list.
        label->setVisible(shown && !lines[index].label.isEmpty());
        value->setVisible(shown);
        if (!shown)
            continue;
        const LightEngineLine& line = lines[index];
        // A pair may hold a remark for one plan and a figure for the next, so the value's cell is
        // set again each time. The label keeps column 0 and is hidden under a remark, which spans
        // both columns.
        const int row = static_cast<int>(index);
        // A remark takes the whole line, a figure the value's column.
        lightEngineGrid_->removeWidget(value);
        if (line.label.isEmpty())
            lightEngineGrid_->addWidget(value, row, 0, 1, 2, Qt::AlignTop);
        else
            lightEngineGrid_->addWidget(value, row, 1, Qt::AlignTop);
        label->setText(line.label);
        value->setObjectName(QString::fromLatin1(line.objectName));
        value->setText(line.text);
        // A remark has no label of its own, so a screen reader gets the heading as its name.
        value->setAccessibleName(line.label.isEmpty() ? lightEngineHeading_->text() : line.label);
        value->setAccessibleDescription(line.text);
    }
}

// Enables the list again after MarkStale. A row without a text gets the dash, and what it needs as
// tooltip and description; a row with one has its tooltip emptied, or the hint from an earlier
// plan would stay on it.
void ResultsView::Show(const Solution& solution, LampKind lampKind, const ResultFormat& format)
{
    setEnabled(true);
    for (std::size_t index = 0; index < ResultRows.size(); ++index) {
        const ResultRow& row = ResultRows[index];
        const std::optional<QString> text = row.text(solution, format);
        QLabel* const value = values_[index];
        value->setText(text ? *text : Dash);
        value->setAccessibleDescription(text ? *text : ResultText(row.needs));
        value->setToolTip(text ? QString() : ResultText(row.needs));
    }
    ShowLightEngine(solution, lampKind, format);
}

// Disabling this widget disables its labels too, which greys them while their texts stay.
void ResultsView::MarkStale()
{
    setEnabled(false);
}

// Leaves each row as Show does for a figure that is missing. The light engine's labels are hidden
// but kept for the next plan, and the enabled state is not touched.
void ResultsView::Clear()
{
    for (std::size_t index = 0; index < ResultRows.size(); ++index) {
        values_[index]->setText(Dash);
        values_[index]->setAccessibleDescription(ResultText(ResultRows[index].needs));
        values_[index]->setToolTip(ResultText(ResultRows[index].needs));
    }
    lightEngineHeading_->hide();
    for (QLabel* const label : lightEngineLabels_)
        label->hide();
    for (QLabel* const value : lightEngineValues_)
        value->hide();
}

// The scroll area takes ownership of the list. The list has to be resizable to follow the
// viewport's width, since its texts wrap to it and there is no horizontal bar. The Maximum policy
// makes sizeHint the greatest height, from which a layout may shrink the area to minimumSizeHint.
ResultsArea::ResultsArea(ResultsView* results, QWidget* parent) : QScrollArea(parent)
{
    setWidget(results);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

// Falls back on the list's preferred width while the viewport has none. The height for a width
// comes from the list's layout, which can tell it because the labels wrap.
int ResultsArea::NeededHeight() const
{
    const int width = viewport()->width() > 0 ? viewport()->width() : widget()->sizeHint().width();
    return widget()->heightForWidth(width);
}

QSize ResultsArea::sizeHint() const
{
    return {widget()->sizeHint().width(), NeededHeight() + 2 * frameWidth()};
}

QSize ResultsArea::minimumSizeHint() const
{
    const int lines = LeastLines * fontMetrics().lineSpacing();
    return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
            std::min(NeededHeight(), lines) + 2 * frameWidth()};
}

void ResultsArea::Refit()
{
    updateGeometry();
}

// The list's height follows its width, as its texts wrap.
void ResultsArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Only a new width changes the wrapping and so the height needed; a change of height alone
    // asks for no new layout.
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
}

} // namespace skarvel::planner
