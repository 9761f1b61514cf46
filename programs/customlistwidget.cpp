/*
 * Draws one phase row from the values that the setters stored: refresh() writes them into the
 * form's labels and icons, using the settings only to choose the cold threshold and whether the
 * degree mark shows, and setSelected() swaps the row's background picture. The form is created in
 * the constructor and owned by the widget, so refresh() can be called again after any setter.
 */
#include "customlistwidget.h"

#include "phasepanel.h"
#include "ui_customlistwidget.h"

#include <settings.h>

// Derives from the generated form so that the header can name it by a forward declaration.
class CustomListWidgetForm : public Ui_CustomListWidgetForm
{
};

namespace {

QString iconSheet(const char *picture, int value) {
    return QStringLiteral("background-image: url(:/Programs/01_Programas/%1%2.png);")
        .arg(QLatin1String(picture))
        .arg(value);
}

} // namespace

CustomListWidget::CustomListWidget(QWidget *parent)
    : QWidget(parent)
    , form(new CustomListWidgetForm) {
    form->setupUi(this);
}

CustomListWidget::~CustomListWidget() = default;

// 7 becomes "07" and 12 stays "12".
QString CustomListWidget::numberText(int number) {
    return number < 10 ? QLatin1Char('0') + QString::number(number) : QString::number(number);
}

void CustomListWidget::refresh(const Settings &settings) {
    form->label_num_phase->setText(numberText(number));
    form->label_phase_name->setText(name);

    // The degree mark only goes with Celsius; a Fahrenheit row shows the bare number.
    const bool celsius = settings.tempCelsius();
    // 20 and 68 are the same point in Celsius and Fahrenheit; a value below it shows the ice icon
    // and no number.
    const bool cold = temperature < (celsius ? 20.0 : 68.0);
    if (cold) {
        form->label_phase_temp->setText(QString());
        restyle(form->label_phase_temp_2,
                QStringLiteral("background-image: url(:/Programs/01_Programas/icono_hielo.png);"));
    } else {
        form->label_phase_temp->setText(QString::number(temperature, 'g', 6));
        restyle(form->label_phase_temp_2,
                QStringLiteral(
                    "background-image: url(:/Programs/01_Programas/icono_temperatura.png);"));
    }
    form->label_phase_temp_3->setVisible(celsius && !cold);

    form->label_phase_time->setText(QString::number(time) + QLatin1Char('\''));

    // A level outside 1 to 5, or a speed outside 1 to 4, shows as 1 in both the number and the
    // picture's file name.
    const int shownLevel = level >= 1 && level <= 5 ? level : 1;
    form->label_phase_level->setText(QString::number(shownLevel));
    restyle(form->label_phase_level_2, iconSheet("icono_nivel", shownLevel));

    const int shownSpeed = speed >= 1 && speed <= 4 ? speed : 1;
    form->label_phase_speed->setText(QString::number(shownSpeed));
    restyle(form->label_phase_speed_2, iconSheet("icono_velocidad", shownSpeed));
}

void CustomListWidget::setSelected(bool selected) {
    restyle(
        form->background_frame,
        selected
            ? QStringLiteral("background-image: url(:/Programs/01_Programas/boton_fase_2.png);")
            : QStringLiteral("background-image: url(:/Programs/01_Programas/boton_fase_1.png);"));
}
