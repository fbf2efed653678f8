#include "planner/window/mirror_list.h"

#include "planner/model/fold_mirror.h"
#include "planner/model/value_text.h"
#include "planner/texts/light_engine_words.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace skarvel::planner {
namespace {

enum Column { Distance, Angle, Reflectance, ColumnCount };

// A new mirror: 45° and a front-surface mirror's reflectance, the model's
// defaults, its distance for the user to type.
const QString NewAngle = QStringLiteral("45");
const QString NewReflectance = QStringLiteral("0.97");

} // namespace

MirrorList::MirrorList(QWidget* parent) : QWidget(parent)
{
    auto* const layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableWidget(0, ColumnCount, this);
    setFocusProxy(table_);
    // Tab leaves the table for the next control; the arrows move between cells.
    table_->setTabKeyNavigation(false);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // As wide as its headings, which stay whole.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without row numbers, which would widen the table as rows come: the
    // mirrors count in their order, as the warnings and results name them.
    table_->verticalHeader()->hide();
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The distance is read as the command reads it: centimetres unless typed
    // with its unit.
    table_->setHorizontalHeaderLabels({tr("Distance (cm)"), tr("Angle (°)"), tr("Reflectance")});
    layout->addWidget(table_);

    auto* const buttons = new QHBoxLayout;
    // Small buttons, so that the list is no wider than the form's fields.
    add_ = new QToolButton(this);
    add_->setText(QStringLiteral("+"));
    add_->setObjectName(QStringLiteral("mirrorAddButton"));
    add_->setToolTip(tr("Adds a fold mirror, up to four"));
    add_->setAccessibleName(tr("Add mirror"));
    remove_ = new QToolButton(this);
    remove_->setText(QStringLiteral("−"));
    remove_->setObjectName(QStringLiteral("mirrorRemoveButton"));
    remove_->setToolTip(tr("Removes the chosen mirror, or the last"));
    remove_->setAccessibleName(tr("Remove mirror"));
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("mirrorWarning"));
    warning_->setWordWrap(true);
    warning_->hide();
    layout->addWidget(warning_);

    connect(add_, &QToolButton::clicked, this, &MirrorList::AddMirror);
    connect(remove_, &QToolButton::clicked, this, &MirrorList::RemoveMirror);
    connect(table_, &QTableWidget::itemChanged, this, [this] {
        if (!writing_)
            Tell();
    });
    ShowState();
}

QString MirrorList::Text() const
{
    QStringList mirrors;
    for (int row = 0; row < table_->rowCount(); ++row) {
        QStringList parts;
        for (int column = 0; column < ColumnCount; ++column) {
            const QTableWidgetItem* const item = table_->item(row, column);
            parts << (item ? item->text().trimmed() : QString());
        }
        mirrors << parts.join(QLatin1Char(':'));
    }
    return mirrors.join(QStringLiteral("; "));
}

void MirrorList::SetText(const QString& text)
{
    if (text == Text())
        return;
    writing_ = true;
    const QStringList mirrors = text.trimmed().isEmpty() ? QStringList() : text.split(QLatin1Char(';'));
    table_->setRowCount(static_cast<int>(mirrors.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QStringList parts = mirrors[row].split(QLatin1Char(':'));
        for (int column = 0; column < ColumnCount; ++column) {
            const QString part = column < parts.size() ? parts[column].trimmed() : QString();
            table_->setItem(row, column, new QTableWidgetItem(part));
        }
    }
    writing_ = false;
    ShowState();
}

void MirrorList::AddMirror()
{
    if (table_->rowCount() >= static_cast<int>(MaxMirrorCount))
        return;
    writing_ = true;
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, Distance, new QTableWidgetItem);
    table_->setItem(row, Angle, new QTableWidgetItem(NewAngle));
    table_->setItem(row, Reflectance, new QTableWidgetItem(NewReflectance));
    writing_ = false;
    table_->setCurrentCell(row, Distance);
    Tell();
}

void MirrorList::RemoveMirror()
{
    if (table_->rowCount() == 0)
        return;
    const int current = table_->currentRow();
    table_->removeRow(current >= 0 ? current : table_->rowCount() - 1);
    Tell();
}

// Only as many buttons as can act, the table as high as its rows, and a
// warning for each ordinary mirror, in the words of the results.
void MirrorList::ShowState()
{
    const int rows = table_->rowCount();
    add_->setEnabled(rows < static_cast<int>(MaxMirrorCount));
    remove_->setEnabled(rows > 0);
    const int rowHeight = table_->verticalHeader()->defaultSectionSize();
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + std::max(rows, 1) * rowHeight +
                           2 * table_->frameWidth());
    QStringList warnings;
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem* const item = table_->item(row, Reflectance);
        const Read<double> reflectance = ReadNumber(item ? item->text().toStdString() : std::string());
        if (reflectance.value && *reflectance.value < GhostBelowReflectance)
            warnings << light_engine_words::MirrorGhost(static_cast<std::size_t>(row) + 1);
    }
    warning_->setText(warnings.join(QLatin1Char('\n')));
    warning_->setVisible(!warnings.isEmpty());
}

void MirrorList::Tell()
{
    ShowState();
    emit Edited(Text());
}

} // namespace skarvel::planner
