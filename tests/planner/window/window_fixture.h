#pragma once

#include "planner/window/plan_form.h"
#include "planner/window/planner_window.h"
#include "planner/window/prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace skarvel::test {

using planner::UnsavedChoice;

// Answers the window's questions from a script and records what it was told,
// so that no box ever waits for a click.
struct ScriptedPrompts final : planner::Prompts {
    std::deque<QString> filesToOpen;
    std::deque<QString> filesToSave;
    std::deque<UnsavedChoice> unsavedChoices;
    std::vector<QString> errors;
    int unsavedQuestions = 0;
    // Each print goes to a PDF file of this queue.
    std::deque<QString> printFiles;
    std::deque<QString> partNames;

    QString FileToOpen(QWidget*, const QString&, const QString&) override
    {
        return Next(filesToOpen, "file to open");
    }
    QString FileToSave(QWidget*, const QString&, const QString&, const QString&) override
    {
        return Next(filesToSave, "file to save");
    }
    UnsavedChoice AskAboutUnsavedChanges(QWidget*, const QString&) override
    {
        ++unsavedQuestions;
        if (unsavedChoices.empty()) {
            ADD_FAILURE() << "unexpected question about unsaved changes";
            return UnsavedChoice::Cancel;
        }
        const UnsavedChoice choice = unsavedChoices.front();
        unsavedChoices.pop_front();
        return choice;
    }
    void ShowError(QWidget*, const QString& text) override { errors.push_back(text); }
    QString PartName(QWidget*) override { return Next(partNames, "part's name"); }
    bool ChoosePrinter(QWidget*, QPrinter& printer) override
    {
        const QString file = Next(printFiles, "printer");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return !file.isEmpty();
    }

  private:
    static QString Next(std::deque<QString>& queue, const char* what)
    {
        if (queue.empty()) {
            ADD_FAILURE() << "unexpected request for a " << what;
            return {};
        }
        QString next = queue.front();
        queue.pop_front();
        return next;
    }
};

// The real window, shown offscreen, driven through key and mouse events.
class PlannerWindowTest : public testing::Test {
  protected:
    void SetUp() override { Open(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override
    {
        if (window_) {
            // With the modified flag cleared, closing has no changes to ask about; such a question
            // would find no scripted choice and fail the test.
            window_->setWindowModified(false);
            window_->close();
        }
    }

    void Open(const QLocale& locale)
    {
        auto ownPrompts = std::make_unique<ScriptedPrompts>();
        // Taken before the move empties ownPrompts; the pointer is borrowed and must not be used
        // once the window is gone.
        prompts_ = ownPrompts.get();
        window_ = std::make_unique<planner::PlannerWindow>(locale, std::move(ownPrompts));
        window_->resize(1200, 900);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // Shortcuts such as Ctrl+P reach only an active window, so being exposed is not enough.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    template <class Widget = QLineEdit> Widget* Find(const char* name) const
    {
        auto* const widget = window_->findChild<Widget*>(QString::fromLatin1(name));
        // Does not stop the test: a wrong name or type is reported, then null is returned to the
        // caller.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A line edit, or the line edit of an editable combo box of that name.
    QLineEdit* Edit(const char* name) const
    {
        // Tried first, since Find would record a failure for a combo box's name.
        if (auto* const combo = window_->findChild<QComboBox*>(QString::fromLatin1(name)))
            return combo->lineEdit();
        return Find<QLineEdit>(name);
    }
    QString Text(const char* name) const { return Edit(name)->text(); }

    // Clicks into the field, selects all it holds and types the text over it.
    void Type(const char* name, const QString& text) const
    {
        QLineEdit* const edit = Edit(name);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // Typing an empty text sends no keys and would leave the selected content in place.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    QString Message(const char* editName) const
    {
        const QString name = QString::fromLatin1(editName) + QStringLiteral("Message");
        auto* const label = window_->findChild<QLabel*>(name);
        // A missing label reads the same as a hidden one, so a misspelt name looks like no
        // message.
        return label && label->isVisible() ? label->text() : QString();
    }

    // Chooses how the lens is described the way a user does: the choice
    // from the keyboard, Down or Up until it shows the description.
    void DescribeLens(planner::LensDescription description) const
    {
        auto* const combo = Find<QComboBox>("lensDescriptionCombo");
        combo->setFocus(Qt::TabFocusReason);
        const int wanted = static_cast<int>(description);
        while (combo->currentIndex() != wanted)
            QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
    }

    bool Locked(const char* editName) const
    {
        QString name = QString::fromLatin1(editName);
        // For example, "focalLengthEdit" becomes "focalLengthLock"; a field without such a button
        // counts as unlocked.
        name.replace(QStringLiteral("Edit"), QStringLiteral("Lock"));
        auto* const lock = window_->findChild<QAbstractButton*>(name);
        return lock && lock->isChecked();
    }

    std::unique_ptr<planner::PlannerWindow> window_;
    ScriptedPrompts* prompts_ = nullptr;
};

} // namespace skarvel::test
