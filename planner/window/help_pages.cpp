#include "planner/window/help_pages.h"

#include "planner/window/field_unit_text.h"
#include "planner/window/input_table.h"
#include "planner/window/plan_reading.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace skarvel::planner {
namespace {

// The texts are marked with QT_TRANSLATE_NOOP in the "PlannerHelp" context.
QString Text(const char* text)
{
    return QCoreApplication::translate("PlannerHelp", text);
}

QString Paragraph(const QString& text)
{
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString Heading(const QString& text)
{
    return QStringLiteral("<h3>") + text.toHtmlEscaped() + QStringLiteral("</h3>");
}

// "Aspect ratio 4:3, Optics transmission 50 %, …": the fields a new plan
// fills, from the form's table.
QString Defaults(UnitChoice unit)
{
    QStringList defaults;
    for (const InputRow& row : InputRows) {
        const QString value = QString::fromLatin1(row.initialText);
        if (value.isEmpty())
            continue;
        const QString symbol = UnitTextOf(row.field, unit, UnitChoice::Centimetre);
        defaults.append(InputName(row.field) + QChar(0x00A0) + value +
                        (symbol.isEmpty() ? QString() : QChar(0x00A0) + symbol));
    }
    return defaults.join(QStringLiteral(", "));
}

} // namespace

QString AboutPage(UnitChoice unit)
{
    return QStringLiteral("<h2>") +
           Text(QT_TRANSLATE_NOOP("PlannerHelp", "Skarvel Planer %1"))
               .arg(QStringLiteral(SKARVEL_VERSION))
               .toHtmlEscaped() +
           QStringLiteral("</h2>") +
           Paragraph(Text(QT_TRANSLATE_NOOP(
               "PlannerHelp",
               "Plans a projector of your own: where the panel, the lens and the screen stand, how "
               "large and how sharp the picture is, and how bright."))) +
           Paragraph(Text(QT_TRANSLATE_NOOP(
               "PlannerHelp",
               "Free software under the GNU General Public License, version 3 or any later version "
               "(GPL-3.0-or-later). It comes with no warranty."))) +
           Heading(Text(QT_TRANSLATE_NOOP("PlannerHelp", "The model"))) +
           Paragraph(Text(QT_TRANSLATE_NOOP(
               "PlannerHelp",
               "First-order (paraxial) optics: the picture is sharp where 1/f = 1/g + 1/b, with g and "
               "b measured from the lens's principal planes. A lens is thin, its two planes at its "
               "glass, unless its length and focal distances are given; then it is thick, and the "
               "distances to its glass are shown too. Aberrations and the lens's field of view are "
               "not modelled."))) +
           Paragraph(Text(QT_TRANSLATE_NOOP(
               "PlannerHelp",
               "The light is the lamp's flux through the illumination optics, the panel and the lens, "
               "each by its transmission, spread over the picture; the screen's gain raises its "
               "luminance. The corner brightness follows the cos⁴ law."))) +
           Paragraph(Text(QT_TRANSLATE_NOOP("PlannerHelp", "A new plan holds: %1.")).arg(Defaults(unit)));
}

QString HelpPage()
{
    return QStringLiteral("<h2>") +
           Text(QT_TRANSLATE_NOOP("PlannerHelp", "Planning with Skarvel Planer")).toHtmlEscaped() +
           QStringLiteral("</h2>") +
           Paragraph(Text(QT_TRANSLATE_NOOP(
               "PlannerHelp",
               "Type what you know; the planner works out the rest as you type, draws the set-up to "
               "scale and charts it over the room."))) +
           Heading(Text(QT_TRANSLATE_NOOP("PlannerHelp", "Two givens"))) +
           Paragraph(Text(QT_TRANSLATE_NOOP(
               "PlannerHelp",
               "Any two of the set-up's values (the focal length, the distances, the magnification, the "
               "picture's size, the throw ratio) fix all the others. The two you gave carry a checked "
               "“given” mark; typing into a third makes it given and frees the older one. Click "
               "“given” to give a field without typing. Pin the lens you own, and a new value frees "
               "the other given, never the focal length."))) +
           Heading(Text(QT_TRANSLATE_NOOP("PlannerHelp", "The lens"))) +
           Paragraph(Text(QT_TRANSLATE_NOOP(
               "PlannerHelp",
               "Choose how you know the lens. A thin lens needs its focal length alone. A data sheet "
               "adds the lens's length and its two focus distances, and the distances to its glass "
               "follow. A lens you measured gives its focal length from the two focus distances and a "
               "small lamp's sharp picture: “How to measure…” shows the three steps. A prescription, a "
               "text file of the surfaces with radius, thickness and index in millimetres, one a line, "
               "is traced for all of it. The other ways' rows keep what you typed in them, unused."))) +
           Heading(Text(QT_TRANSLATE_NOOP("PlannerHelp", "Units"))) +
           Paragraph(Text(QT_TRANSLATE_NOOP(
               "PlannerHelp",
               "Choose the unit of the lengths above the form, or type a length with its unit, as "
               "“3.5 m”, “350 mm” or “12 in”. The panel's diagonal has a unit of its own. Small "
               "lengths, the pixel and the depth of focus, are given in millimetres."))) +
           Heading(Text(QT_TRANSLATE_NOOP("PlannerHelp", "The room"))) +
           Paragraph(Text(
               "Give the nearest and the farthest distance from the lens at which the screen may "
               "stand. The chart shows the picture's size and the panel's place across the room, and "
               "the results say how far the focus must travel. File › Export Table as CSV writes the panel's "
               "place across the room as a table for a spreadsheet.")) +
           Heading(Text(QT_TRANSLATE_NOOP("PlannerHelp", "The report"))) +
           Paragraph(Text(QT_TRANSLATE_NOOP(
               "PlannerHelp",
               "File › Export Report as PDF writes the inputs with the two givens marked, the results, "
               "the drawings and the workshop table; File › Print prints the same pages. Edit › Undo "
               "takes back any change to the plan, and the Edit menu copies the results, the side "
               "view or the chart."))) +
           Heading(Text(QT_TRANSLATE_NOOP("PlannerHelp", "Keys"))) +
           Paragraph(Text(QT_TRANSLATE_NOOP(
               "PlannerHelp",
               "F1 this help; Ctrl+Z undo; Ctrl+Shift+Z or Ctrl+Y redo; Ctrl+S save; Ctrl+P print; "
               "Alt and the underlined letter moves to a field.")));
}

void ShowPage(QWidget* parent, const QString& objectName, const QString& title, const QString& html)
{
    auto* dialog = parent->findChild<QDialog*>(objectName, Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new QDialog(parent);
        dialog->setObjectName(objectName);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto* const layout = new QVBoxLayout(dialog);
        auto* const browser = new QTextBrowser(dialog);
        browser->setObjectName(objectName + QStringLiteral("Text"));
        browser->setOpenLinks(false);
        layout->addWidget(browser);
        auto* const buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
        QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
        layout->addWidget(buttons);
        dialog->resize(560, 520);
    }
    dialog->setWindowTitle(title);
    dialog->findChild<QTextBrowser*>()->setHtml(html);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace skarvel::planner
