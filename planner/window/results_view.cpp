/*
 * Builds one name label and one value label for each entry of ResultRows, stored under the entry's
 * index, so that later updates find a row's label by its index alone. Show and Clear rewrite only
 * the value labels, and Show also lifts the greying set by MarkStale. The scroll area around the
 * list works out its height from its width. New texts can wrap differently at an unchanged width,
 * so Refit has to follow them.
 */
#include "planner/window/results_view.h"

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
    // Looked up at each call, so the text follows the translators installed at that moment.
    return QCoreApplication::translate("PlannerResults", text);
}

const QString Dash = QStringLiteral("—");

// The figures in two columns, so that the drawings keep their height.
constexpr std::size_t RowsPerColumn = (ResultCount + 1) / 2;
constexpr int ColumnGap = 16;
// A low window keeps this many lines of the list in view, the rest scrolls.
constexpr int LeastLines = 3;

} // namespace

ResultsView::ResultsView(QWidget* parent) : QWidget(parent)
{
    auto* const grid = new QGridLayout(this);
    // Grid columns 0 and 3 hold names, 1 and 4 values, 2 the gap; spare width goes to the values.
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
        values_[index]->setFocusPolicy(Qt::NoFocus);
        values_[index]->setAccessibleName(FigureText(row.figure));
        values_[index]->setWordWrap(true);
        // Two columns, read down the first and then the second.
        const int gridRow = static_cast<int>(index % RowsPerColumn);
        // With 13 rows and 7 to a column, index 6 ends the first column at grid row 6 and index 7
        // starts the second at row 0, column 3.
        const int column = index < RowsPerColumn ? 0 : 3;
        grid->addWidget(labels_[index], gridRow, column, Qt::AlignTop);
        grid->addWidget(values_[index], gridRow, column + 1, Qt::AlignTop);
    }
    // The empty row below the last line takes the spare height, which keeps the lines together at
    // the top.
    grid->setRowStretch(static_cast<int>(RowsPerColumn), 1);
}

void ResultsView::Show(const Solution& solution, const ResultFormat& format)
{
    setEnabled(true);
    for (std::size_t index = 0; index < ResultRows.size(); ++index) {
        const ResultRow& row = ResultRows[index];
        const std::optional<QString> text = row.text(solution, format);
        QLabel* const value = values_[index];
        value->setText(text ? *text : Dash);
        // A screen reader gets the need in place of a bare dash.
        value->setAccessibleDescription(text ? *text : ResultText(row.needs));
        // An empty tooltip removes the need left from an earlier call.
        value->setToolTip(text ? QString() : ResultText(row.needs));
    }
}

void ResultsView::MarkStale()
{
    setEnabled(false);
}

void ResultsView::Clear()
{
    for (std::size_t index = 0; index < ResultRows.size(); ++index) {
        values_[index]->setText(Dash);
        values_[index]->setAccessibleDescription(ResultText(ResultRows[index].needs));
        values_[index]->setToolTip(ResultText(ResultRows[index].needs));
    }
}

ResultsArea::ResultsArea(ResultsView* results, QWidget* parent) : QScrollArea(parent)
{
    // The scroll area takes ownership of the list here.
    setWidget(results);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    // Maximum makes the size hint the upper limit: the area may shrink but does not grow past its
    // list.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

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
    // Room for the vertical bar is included, as nothing can be scrolled sideways.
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
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
}

} // namespace skarvel::planner
