// The editor's own settings: language, temperature unit and currency.
#include "mainwindow.h"

#include "applanguagetable.h"
#include "currencytable.h"
#include "mainwindowform.h"

#include <priceplan.h>
#include <program.h>
#include <settings.h>

#include <QCoreApplication>
#include <QTranslator>

namespace {

const char languageSelectedLook[]
    = "QPushButton{background-image: url(:/Settings/07_Settings/Idioma/botonIdiomas_2.png);"
      "color: black;text-align: left;}";
const char temperatureSelectedLook[]
    = "QPushButton{background-image: url(:/Settings/07_Settings/Idioma/botonIdiomas_2.png);"
      "color: black;text-align: center;}";
const char currencySelectedLook[]
    = "background-image: url(:/Config/05Config/06/botonConfig06_2.png);color: black;";

void select(QPushButton *button, const char *look) {
    button->setStyleSheet(QLatin1String(look));
    button->setChecked(true);
}

} // namespace

QPushButton *MainWindow::languageButton(int index) const {
    const std::array<QPushButton *, AppLanguageTable::count> buttons
        = {ui->settings_button_lang_esp, ui->settings_button_lang_eng, ui->settings_button_lang_fr,
           ui->settings_button_lang_de,  ui->settings_button_lang_it,  ui->settings_button_lang_por,
           ui->settings_button_lang_ru};
    return index >= 0 && index < AppLanguageTable::count ? buttons[index] : nullptr;
}

QPushButton *MainWindow::currencyButton(int index) const {
    if (!CurrencyTable::contains(index))
        return nullptr;
    return ui->frame_currency->findChild<QPushButton *>(QLatin1String("settings_button_currency_")
                                                        + CurrencyTable::code(index));
}

void MainWindow::applySettingsLanguage() {
    // A catalogue that does not load leaves the translator empty: the source texts show.
    translator->load(AppLanguageTable::catalogue(settings->language()),
                     QStringLiteral(":/Languages"));
    QCoreApplication::installTranslator(translator.get());
}

void MainWindow::applySettingsCurrency() {
    // Showing a price in another currency is not an edit of it.
    const FillGuard guard(this);
    if (CurrencyTable::contains(settings->currency()))
        ui->label_currency_symbol->setText(CurrencyTable::symbol(settings->currency()));
    ui->label_plan_price->setValue(getCurrency(pricePlan->price()));
    ui->label_program_price->setValue(getCurrency(program->price()));
    setPricesStepsProperly();
}

void MainWindow::paintSettingsButtons() {
    select(settings->tempCelsius() ? ui->settings_button_temp_c : ui->settings_button_temp_f,
           temperatureSelectedLook);
    if (QPushButton *button = languageButton(settings->language()))
        select(button, languageSelectedLook);
    if (QPushButton *button = currencyButton(settings->currency()))
        select(button, currencySelectedLook);
}
