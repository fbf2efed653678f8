#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace skarvel::planner {

enum class UnsavedChoice : unsigned char { Save, Discard, Cancel };

// The questions and messages the window puts to the user in boxes of their
// own. The window holds one; tests give it one that answers at once.
class Prompts {
  public:
    virtual ~Prompts() = default;

    // Empty when the user cancels.
    virtual QString FileToOpen(QWidget* parent, const QString& caption, const QString& filter) = 0;
    virtual QString FileToSave(QWidget* parent, const QString& caption, const QString& suggested,
                               const QString& filter) = 0;
    virtual UnsavedChoice AskAboutUnsavedChanges(QWidget* parent, const QString& planName) = 0;
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // The name to save a part under; empty when the user cancels.
    virtual QString PartName(QWidget* parent) = 0;
    // Lets the user choose and set up the printer; false when cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The boxes and file dialogs of Qt.
class DialogPrompts final : public Prompts {
  public:
    QString FileToOpen(QWidget* parent, const QString& caption, const QString& filter) override;
    QString FileToSave(QWidget* parent, const QString& caption, const QString& suggested,
                       const QString& filter) override;
    UnsavedChoice AskAboutUnsavedChanges(QWidget* parent, const QString& planName) override;
    void ShowError(QWidget* parent, const QString& text) override;
    QString PartName(QWidget* parent) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};

} // namespace skarvel::planner
