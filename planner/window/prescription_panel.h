#pragma once

#include "planner/model/prescription.h"
#include "planner/window/length_units.h"

#include <QLocale>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QTableWidget;

namespace skarvel::planner {

// The lens's prescription in the form: buttons to open a file of it or paste
// its text, the surfaces as a read-only table in millimetres as the text
// gives them, what the trace makes of them in the window's unit, and why the
// text last opened or pasted cannot be used.
class PrescriptionPanel : public QWidget {
    Q_OBJECT

  public:
    PrescriptionPanel(const QLocale& locale, QWidget* parent);

    void Show(const std::optional<std::vector<Surface>>& surfaces, UnitChoice unit);
    // Empty clears it.
    void ShowFault(const QString& text);

  signals:
    void OpenAsked();
    void Pasted(const QString& text);

  private:
    QLocale locale_;
    QTableWidget* table_ = nullptr;
    QLabel* figures_ = nullptr;
    QLabel* fault_ = nullptr;
};

} // namespace skarvel::planner
