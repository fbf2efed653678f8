/*
 * Puts the window's questions to the user through Qt's modal dialogs. Each call blocks until the
 * box is closed and returns the answer in the terms of the Prompts interface, so that callers need
 * not know Qt's buttons or result codes. No state is kept between calls.
 */
#include "planner/window/prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace skarvel::planner {
QString DialogPrompts::FileToOpen(QWidget* parent, const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString DialogPrompts::FileToSave(QWidget* parent, const QString& caption, const QString& suggested,
                                  const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

UnsavedChoice DialogPrompts::AskAboutUnsavedChanges(QWidget* parent, const QString& planName)
{
    QMessageBox box(
        QMessageBox::Warning, QCoreApplication::applicationName(),
        QCoreApplication::translate("PlannerPrompts", "The plan “%1” has changes that are not saved.")
            .arg(planName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(
        QCoreApplication::translate("PlannerPrompts", "Save them before closing the plan?"));
    // Enter saves, so a hasty key press does not lose the changes.
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    // Escape and closing the box end here too, so changes are discarded only when Discard itself
    // is pressed.
    default:
        return UnsavedChoice::Cancel;
    }
}

void DialogPrompts::ShowError(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QCoreApplication::applicationName(), text);
}

QString DialogPrompts::PartName(QWidget* parent)
{
    // Qt returns an empty text on cancel, and OK on a blank field gives the same, so a caller
    // cannot tell the two apart.
    return QInputDialog::getText(
        parent, QCoreApplication::translate("PlannerParts", "Save as Part"),
        QCoreApplication::translate("PlannerParts", "Name of the part in your parts file:"));
}

bool DialogPrompts::ChoosePrinter(QWidget* parent, QPrinter& printer)
{
    // The dialog works on the caller's printer itself, so the chosen settings are already in it
    // when true is returned.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace skarvel::planner
