// The baseline of the planner window's start-up: a bare Qt window with the
// same controls (menus, the form's groups with their fields, locks, units and
// hidden message lines, the results' labels), an empty chart view and an
// empty widget where the side view goes; nothing computed, nothing read.

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

// Builds a window of Qt widgets filled with placeholder texts, shows it and enters the event loop.
// Two small tables drive the form: one gives the fields in each group, the other how many of its
// first rows get a lock button. The form goes into a scroll area on the left, while an empty
// widget, a chart view and the results share a vertical splitter on the right. No signal is
// connected, so the controls only cost their construction, layout and display.
int main(int argc, char** argv)
{
    // Qt requires the application object before the first widget; being declared first, it also
    // outlives the window.
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* const file = window.menuBar()->addMenu(QStringLiteral("&File"));
    // The texts hold a non-ASCII ellipsis, hence fromUtf8; the ampersand marks the mnemonic
    // letter.
    for (const char* text :
         {"&New", "&Open…", "&Save", "Save &As…", "Export Report as &PDF…", "Export &Table as CSV…", "&Quit"})
        file->addAction(QString::fromUtf8(text));
    file->addMenu(QStringLiteral("Open &Recent"));
    window.menuBar()->addMenu(QStringLiteral("&Edit"))->addAction(QStringLiteral("&Copy Results"));

    // Created without a parent; the scroll area takes ownership in setWidget further down.
    auto* const form = new QWidget;
    auto* const formLayout = new QVBoxLayout(form);
    auto* const units = new QComboBox(form);
    units->addItems({QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("m"), QStringLiteral("in")});
    formLayout->addWidget(units);
    // Fields per group: panel, lens, set-up, room, light; the geometric ones with locks.
    const int fields[] = {4, 2, 7, 2, 6};
    // A row gets a lock while its index is below this count: in group 1 only the first of two
    // fields has one. Both tables need an entry for each of the five groups.
    const int locks[] = {0, 1, 7, 0, 0};
    for (int group = 0; group < 5; ++group) {
        auto* const box = new QGroupBox(QStringLiteral("Group"), form);
        auto* const grid = new QGridLayout(box);
        for (int row = 0; row < fields[group]; ++row) {
            // Each field takes two grid rows, its controls on 2 * row and its message on the one
            // below: field 3 uses rows 6 and 7.
            grid->addWidget(new QLabel(QStringLiteral("&Field"), box), 2 * row, 0);
            if (row < locks[group]) {
                auto* const lock = new QToolButton(box);
                lock->setCheckable(true);
                lock->setText(QStringLiteral("given"));
                grid->addWidget(lock, 2 * row, 1);
            }
            if (group == 0 && row == 1) {
                auto* const aspect = new QComboBox(box);
                aspect->setEditable(true);
                aspect->addItems({QStringLiteral("4:3"), QStringLiteral("5:4"), QStringLiteral("16:10"),
                                  QStringLiteral("16:9"), QStringLiteral("21:9")});
                grid->addWidget(aspect, 2 * row, 2);
            } else {
                grid->addWidget(new QLineEdit(box), 2 * row, 2);
            }
            grid->addWidget(new QLabel(QStringLiteral("cm"), box), 2 * row, 3);
            auto* const message = new QLabel(box);
            // Hidden explicitly, so showing the window leaves it hidden, and the layout gives it
            // no space.
            message->hide();
            grid->addWidget(message, 2 * row + 1, 0, 1, 4);
        }
        if (group == 2) {
            for (int index = 0; index < 2; ++index) {
                auto* const radio = new QRadioButton(QStringLiteral("Solution"), box);
                radio->hide();
                // The first row after the last message: seven fields fill rows 0 to 13, so both
                // buttons go on row 14.
                grid->addWidget(radio, 2 * fields[group], index);
            }
        }
        formLayout->addWidget(box);
    }
    auto* const scroll = new QScrollArea;
    scroll->setWidget(form);
    // Lets the form grow with the scroll area instead of keeping its own size.
    scroll->setWidgetResizable(true);

    auto* const views = new QSplitter(Qt::Vertical);
    views->addWidget(new QWidget);
    views->addWidget(new QChartView);
    auto* const results = new QGroupBox(QStringLiteral("Results"));
    auto* const resultsGrid = new QGridLayout(results);
    for (int row = 0; row < 12; ++row) {
        resultsGrid->addWidget(new QLabel(QStringLiteral("Result"), results), row, 0);
        resultsGrid->addWidget(new QLabel(QStringLiteral("—"), results), row, 1);
    }
    views->addWidget(results);

    auto* const split = new QSplitter(Qt::Horizontal);
    split->addWidget(scroll);
    split->addWidget(views);
    // The window takes ownership of the splitter and, through it, of both halves.
    window.setCentralWidget(split);
    window.setWindowTitle(QStringLiteral("Untitled — Skarvel Planer"));
    window.show();
    return QApplication::exec();
}
