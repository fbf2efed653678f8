/*
 * Turns tables of help lines into HTML and shows such HTML in a dialog. Page translates each line,
 * fills its %1, escapes the result and wraps it in the tag of its block; AboutPage and HelpPage
 * run it over their own tables. ShowPage knows nothing of the tables: it takes finished HTML and
 * finds or builds the dialog by object name.
 */
#include "planner/window/help_pages.h"

#include "planner/window/field_unit_text.h"
#include "planner/window/input_table.h"
#include "planner/window/plan_reading.h"
#include "planner/words/help_words.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace skarvel::planner {
namespace {

// "Aspect ratio 4:3, Optics transmission 50 %, …": the fields a new plan
// fills, from the form's table.
QString Defaults(UnitChoice unit)
{
    QStringList defaults;
    for (const InputRow& row : InputRows) {
        const QString value = QString::fromLatin1(row.initialText);
        // A field that a new plan leaves empty has no default to list.
        if (value.isEmpty())
            continue;
        const QString symbol = UnitTextOf(row.field, unit, UnitChoice::Centimetre);
        defaults.append(InputName(row.field) + QChar(0x00A0) + value +
                        (symbol.isEmpty() ? QString() : QChar(0x00A0) + symbol));
    }
    return defaults.join(QStringLiteral(", "));
}

constexpr const char* TagOf(HelpBlock block)
{
    switch (block) {
    case HelpBlock::Title:
        return "h2";
    case HelpBlock::Heading:
        return "h3";
    case HelpBlock::Paragraph:
        return "p";
    }
    // A value outside the cases above falls back to a paragraph, so every path returns a tag.
    return "p";
}

// The lines as HTML in the user's language, each %1 filled as its line says.
template <std::size_t Count> QString Page(const std::array<HelpLine, Count>& lines, UnitChoice unit)
{
    QString html;
    for (const HelpLine& line : lines) {
        QString text = QCoreApplication::translate("PlannerHelp", line.text);
        switch (line.argument) {
        case HelpArgument::None:
            break;
        case HelpArgument::Version:
            text = text.arg(QStringLiteral(SKARVEL_VERSION));
            break;
        case HelpArgument::NewPlanValues:
            text = text.arg(Defaults(unit));
            break;
        }
        const QString tag = QLatin1String(TagOf(line.block));
        // Escaping comes after the %1 is filled, so a "<" or "&" in a translation or in a filled
        // value shows as text; the tags are joined on afterwards and stay markup.
        html += QLatin1Char('<') + tag + QLatin1Char('>') + text.toHtmlEscaped() + QStringLiteral("</") +
                tag + QLatin1Char('>');
    }
    return html;
}

} // namespace

QString AboutPage(UnitChoice unit)
{
    return Page(AboutLines, unit);
}

QString HelpPage()
{
    return Page(HelpLines, UnitChoice::Centimetre);
}

void ShowPage(QWidget* parent, const QString& objectName, const QString& title, const QString& html)
{
    // Only the parent's direct children are searched, so a dialog of the same name deeper down is
    // not taken for this one.
    auto* dialog = parent->findChild<QDialog*>(objectName, Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new QDialog(parent);
        dialog->setObjectName(objectName);
        // Closing destroys the dialog, so a later call builds a new one under the same name.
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
    // A reused dialog gets its title and text again as well, so it shows what this call passed.
    // The browser is looked up by type alone, which relies on the dialog holding just one.
    dialog->setWindowTitle(title);
    dialog->findChild<QTextBrowser*>()->setHtml(html);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace skarvel::planner
