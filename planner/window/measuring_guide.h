#pragma once

#include "planner/model/field.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <utility>

class QLineEdit;

namespace skarvel::planner {

// The three measurements of a lens without data, drawn: the sun through the
// lens from the screen side focuses pf behind the panel-side glass; turned
// round, sf behind the screen-side glass; a small lamp X before the
// screen-side glass is pictured sharp Y behind the panel-side glass. The
// panel's side is on the left, as in the side view. Drawn to the widget's
// size in logical pixels, so that it stays sharp at any device scale.
class MeasuringDrawing : public QWidget {
    Q_OBJECT

  public:
    explicit MeasuringDrawing(QWidget* parent = nullptr);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A window beside the form that guides through the measurements, with a
// field for each; "Fill in" hands their texts to the lens's fields.
class MeasuringGuide : public QDialog {
    Q_OBJECT

  public:
    explicit MeasuringGuide(QWidget* parent = nullptr);

  signals:
    // One measurement's text for the lens field it belongs to.
    void Measured(Field field, const QString& text);

  private:
    std::array<std::pair<Field, QLineEdit*>, 5> fields_{};
};

} // namespace skarvel::planner
