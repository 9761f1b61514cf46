// The editor's own settings: language, temperature unit and currency.
#include "mainwindow.h"

#include "applanguagetable.h"
#include "currencytable.h"
#include "mainwindowform.h"

#include <filemanager.h>
#include <historicalrecord.h>
#include <machineconfig.h>
#include <phaselibrary.h>
#include <priceplan.h>
#include <program.h>
#include <rabcrecord.h>
#include <settings.h>

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Selected looks of the three choice groups. The language and temperature ones differ only in text
// alignment; all three use the _2 picture and a black caption. The currency ones are bare
// declarations with no QPushButton selector.
const char languageSelectedLook[]
    = "QPushButton{background-image: url(:/Settings/07_Settings/Idioma/botonIdiomas_2.png);"
      "color: black;text-align: left;}";
const char temperatureSelectedLook[]
    = "QPushButton{background-image: url(:/Settings/07_Settings/Idioma/botonIdiomas_2.png);"
      "color: black;text-align: center;}";
const char currencySelectedLook[]
    = "background-image: url(:/Config/05Config/06/botonConfig06_2.png);color: black;";
// Unselected counterparts of the three looks above: same alignment, the _1 picture and a #32ADA5
// caption. select pairs a selected look with a checked button, and unselect pairs an unselected
// look with an unchecked one.
const char languageLook[]
    = "QPushButton{background-image: url(:/Settings/07_Settings/Idioma/botonIdiomas_1.png);"
      "color: #32ADA5;text-align: left;}";
const char temperatureLook[]
    = "QPushButton{background-image: url(:/Settings/07_Settings/Idioma/botonIdiomas_1.png);"
      "color: #32ADA5;text-align: center;}";
const char currencyLook[]
    = "background-image: url(:/Config/05Config/06/botonConfig06_1.png);color: #32ADA5;";

// The look of the button that opens the panel: the _2 picture while the panel is open, and the _1
// picture once closeSettingsPanel runs.
const char settingsButtonOpenLook[]
    = "background-image: url(:/Settings/07_Settings/botonSettings_2.png);";
const char settingsButtonClosedLook[]
    = "background-image: url(:/Settings/07_Settings/botonSettings_1.png);";

// The three pages of the panel, by their number less one. The page buttons keep their picture;
// only the colour of their caption marks the page shown.
struct SettingsPage
{
    // Style sheet of the page's own button while that page is shown.
    const char *currentLook;
    // Style sheet of the same button while another page is shown: the same picture, with a gray
    // caption.
    const char *otherLook;
    // Panel picture set on background_frame_2 while the page is shown.
    const char *background;
};
// Index 0 is language, 1 temperature and 2 currency, the same order as the buttons and frames in
// showSettingsPage.
const SettingsPage settingsPages[] = {
    {"background-image: url(:/Settings/07_Settings/botonIdioma_1.png);color:#32ADA5;",
     "background-image: url(:/Settings/07_Settings/botonIdioma_1.png);color:gray;",
     "background-image: url(:/Settings/07_Settings/Idioma/fondoIdiomas.png);"},
    {"background-image: url(:/Settings/07_Settings/botonTemperatura_1.png);color:#32ADA5;",
     "background-image: url(:/Settings/07_Settings/botonTemperatura_1.png);color:gray;",
     "background-image: url(:/Settings/07_Settings/Temperatura/fondoTemperatura.png);"},
    {"background-image: url(:/Settings/07_Settings/botonMoneda_1.png);color:#32ADA5;",
     "background-image: url(:/Settings/07_Settings/botonMoneda_1.png);color:gray;",
     "background-image: url(:/Settings/07_Settings/Moneda/fondoMoneda.png);"},
};

// Style and check state change together, so the look and isChecked, which on_button_settings_ok
// reads, agree for any button set through here.
void select(QPushButton *button, const char *look) {
    button->setStyleSheet(QLatin1String(look));
    button->setChecked(true);
}

// Counterpart of select, used when a whole group is cleared before one button is chosen again.
void unselect(QPushButton *button, const char *look) {
    button->setStyleSheet(QLatin1String(look));
    button->setChecked(false);
}

} // namespace

// Maps a language table index to its button. The array's order is the order of the indexes the
// per-button slots pass, from esp at 0 to ru at 6.
QPushButton *MainWindow::languageButton(int index) const {
    const std::array<QPushButton *, AppLanguageTable::count> buttons
        = {ui->settings_button_lang_esp, ui->settings_button_lang_eng, ui->settings_button_lang_fr,
           ui->settings_button_lang_de,  ui->settings_button_lang_it,  ui->settings_button_lang_por,
           ui->settings_button_lang_ru};
    // An index outside the table, such as -1, gives nullptr, so paintSettingsButtons selects
    // nothing for it.
    return index >= 0 && index < AppLanguageTable::count ? buttons[index] : nullptr;
}

// Finds the button by object name rather than through a fixed list. The name is
// settings_button_currency_ followed by the table's code for the index, so a code that does not
// match a button's suffix exactly yields nullptr.
QPushButton *MainWindow::currencyButton(int index) const {
    // The contains test comes first, so code() is only asked for indexes the table holds.
    if (!CurrencyTable::contains(index))
        return nullptr;
    return ui->frame_currency->findChild<QPushButton *>(QLatin1String("settings_button_currency_")
                                                        + CurrencyTable::code(index));
}

// Puts the stored language into effect for the whole application by loading its catalogue from the
// :/Languages resources into the shared translator.
void MainWindow::applySettingsLanguage() {
    // A catalogue that does not load leaves the translator empty: the source texts show.
    translator->load(AppLanguageTable::catalogue(settings->language()),
                     QStringLiteral(":/Languages"));
    // Installed once: installing it again would only lengthen the application's list.
    QCoreApplication::removeTranslator(translator.get());
    // Installing sends the application a LanguageChange event, which widgets that handle it use to
    // translate their text again.
    QCoreApplication::installTranslator(translator.get());
}

// Shows the prices in the stored currency: the symbol label first, then the price plan, the
// program price and the price steps.
void MainWindow::applySettingsCurrency() {
    // Showing a price in another currency is not an edit of it.
    const FillGuard guard(this);
    // An index the table lacks leaves the previous symbol on the label, but the prices below are
    // still redrawn.
    if (CurrencyTable::contains(settings->currency()))
        ui->label_currency_symbol->setText(CurrencyTable::symbol(settings->currency()));
    showPlanPrice();
    // The label shows getCurrency of the program's price, not the price as stored.
    ui->label_program_price->setValue(getCurrency(program->price()));
    // Runs last, after both price fields hold their new values.
    setPricesStepsProperly();
}

// Marks the stored choices as selected. It never clears the other buttons of a group, so a caller
// that wants one selection per group clears them first, as the cancel slot does.
void MainWindow::paintSettingsButtons() {
    // Exactly one temperature button is selected here: Celsius when tempCelsius() is true, and
    // Fahrenheit otherwise.
    select(settings->tempCelsius() ? ui->settings_button_temp_c : ui->settings_button_temp_f,
           temperatureSelectedLook);
    // A stored language or currency with no button selects nothing. That group then has no checked
    // button for on_button_settings_ok to read, and the stored value stays.
    if (QPushButton *button = languageButton(settings->language()))
        select(button, languageSelectedLook);
    if (QPushButton *button = currencyButton(settings->currency()))
        select(button, currencySelectedLook);
}

// Clears every currency button to the unselected look and unchecked; indexes whose button is not
// found are skipped.
void MainWindow::reset_settings_buttons_currency() {
    for (int index = 0; index < CurrencyTable::count; ++index) {
        if (QPushButton *button = currencyButton(index))
            unselect(button, currencyLook);
    }
}

// Opens the settings panel in place of the tabs. A press while it is already open does nothing, so
// the page and selections on screen stay as they are.
void MainWindow::on_buttonSettings_pressed() {
    if (state.settingsPanelOpen)
        return;
    ui->buttonSettings->setStyleSheet(QLatin1String(settingsButtonOpenLook));
    // The tabs stay hidden while the panel shows; closeSettingsPanel shows them again.
    ui->tabWidget->hide();
    // This flag turns later presses into no-ops until closeSettingsPanel clears it.
    state.settingsPanelOpen = true;
    // The window's own background shows behind the panel.
    ui->background_frame->setStyleSheet(QString());
    // Reopens on the page last chosen, or on page 1 for any other value, such as 0. This way
    // showSettingsPage only ever gets 1, 2 or 3.
    showSettingsPage(state.settingsPage == 2 || state.settingsPage == 3 ? state.settingsPage : 1);
    // The frame is shown and enabled only after its page is set up; closeSettingsPanel undoes
    // both.
    ui->settings_frame->show();
    ui->settings_frame->setEnabled(true);
}

// Shows page 1, 2 or 3 (language, temperature, currency). The page must be in that range, because
// page - 1 indexes the three arrays and settingsPages directly.
void MainWindow::showSettingsPage(int page) {
    // Buttons and frames are listed in page order, the same order as settingsPages.
    const std::array<QPushButton *, 3> buttons
        = {ui->button_language, ui->button_temperature, ui->button_currency};
    const std::array<QFrame *, 3> frames
        = {ui->frame_language, ui->frame_temperature, ui->frame_currency};
    const int shown = page - 1;
    // Checking the shown page's button ends the click-and-toggle round described at the page
    // slots: once the button is checked, another setChecked(true) changes nothing and emits no
    // toggle.
    buttons[shown]->setChecked(true);
    // Exactly one of the three frames is left visible.
    for (int index = 0; index < 3; ++index)
        frames[index]->setVisible(index == shown);
    // The panel picture follows the page; for example, page 3 gives the currency background.
    ui->background_frame_2->setStyleSheet(QLatin1String(settingsPages[shown].background));
    // Every page button is restyled, so the one shown gets its currentLook caption and the other
    // two get their gray otherLook.
    for (int index = 0; index < 3; ++index) {
        const SettingsPage &look = settingsPages[index];
        buttons[index]->setStyleSheet(
            QLatin1String(index == shown ? look.currentLook : look.otherLook));
    }
}

// A click on a page button unchecks it and toggles it first; both signals show the page, and
// showing it checks the button again.
void MainWindow::on_button_language_clicked() {
    // The page is shown before settingsPage records it. on_buttonSettings_pressed reads
    // settingsPage to reopen on this page.
    showSettingsPage(1);
    state.settingsPage = 1;
}

void MainWindow::on_button_temperature_clicked() {
    // Page 2, the temperature page, is recorded for the next opening.
    showSettingsPage(2);
    state.settingsPage = 2;
}

void MainWindow::on_button_currency_clicked() {
    // Page 3, the currency page, is recorded for the next opening.
    showSettingsPage(3);
    state.settingsPage = 3;
}

// The checked state passed in is ignored: a toggle either way shows the language page.
void MainWindow::on_button_language_toggled(bool) {
    on_button_language_clicked();
}

void MainWindow::on_button_temperature_toggled(bool) {
    on_button_temperature_clicked();
}

void MainWindow::on_button_currency_toggled(bool) {
    on_button_currency_clicked();
}

// One selection per group: the toolkit has just flipped the clicked button, which is chosen
// again here, also when it was already the chosen one.
void MainWindow::selectSettingsLanguage(int index) {
    // All rows are restyled first, then only index is checked. A choice made here is only pending:
    // only on_button_settings_ok stores it, and cancel repaints the stored one.
    for (int row = 0; row < AppLanguageTable::count; ++row)
        languageButton(row)->setStyleSheet(
            QLatin1String(row == index ? languageSelectedLook : languageLook));
    // This leaves exactly one checked language button, the one found by the OK slot's search for
    // the first checked button.
    for (int row = 0; row < AppLanguageTable::count; ++row)
        languageButton(row)->setChecked(row == index);
}

// The same one-of-two rule for the temperature pair. true gives C the selected look and the check,
// and F the plain look and no check; false gives the reverse.
void MainWindow::selectSettingsTemperature(bool celsius) {
    ui->settings_button_temp_c->setStyleSheet(
        QLatin1String(celsius ? temperatureSelectedLook : temperatureLook));
    ui->settings_button_temp_f->setStyleSheet(
        QLatin1String(celsius ? temperatureLook : temperatureSelectedLook));
    ui->settings_button_temp_c->setChecked(celsius);
    ui->settings_button_temp_f->setChecked(!celsius);
}

// Clears the whole currency group, then marks the button the calling slot names.
void MainWindow::selectSettingsCurrency(QPushButton *button) {
    reset_settings_buttons_currency();
    select(button, currencySelectedLook);
}

// Each language slot passes its button's place in languageButton's array; for example, fr passes
// 2.
void MainWindow::on_settings_button_lang_esp_clicked() {
    selectSettingsLanguage(0);
}

void MainWindow::on_settings_button_lang_eng_clicked() {
    selectSettingsLanguage(1);
}

void MainWindow::on_settings_button_lang_fr_clicked() {
    selectSettingsLanguage(2);
}

void MainWindow::on_settings_button_lang_de_clicked() {
    selectSettingsLanguage(3);
}

void MainWindow::on_settings_button_lang_it_clicked() {
    selectSettingsLanguage(4);
}

void MainWindow::on_settings_button_lang_por_clicked() {
    selectSettingsLanguage(5);
}

void MainWindow::on_settings_button_lang_ru_clicked() {
    selectSettingsLanguage(6);
}

// The temperature slots pass true for the C button and false for the F button.
void MainWindow::on_settings_button_temp_c_clicked() {
    selectSettingsTemperature(true);
}

void MainWindow::on_settings_button_temp_f_clicked() {
    selectSettingsTemperature(false);
}

// Each currency slot hands over its own button rather than an index. The table index is found
// again only on OK, through currencyButton's name lookup.
void MainWindow::on_settings_button_currency_tok_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_tok);
}

void MainWindow::on_settings_button_currency_kwd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_kwd);
}

void MainWindow::on_settings_button_currency_omr_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_omr);
}

void MainWindow::on_settings_button_currency_azn_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_azn);
}

void MainWindow::on_settings_button_currency_bgn_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_bgn);
}

void MainWindow::on_settings_button_currency_bhd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_bhd);
}

void MainWindow::on_settings_button_currency_cny_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_cny);
}

void MainWindow::on_settings_button_currency_fjd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_fjd);
}

void MainWindow::on_settings_button_currency_myr_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_myr);
}

void MainWindow::on_settings_button_currency_pab_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_pab);
}

void MainWindow::on_settings_button_currency_sgd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_sgd);
}

void MainWindow::on_settings_button_currency_ars_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_ars);
}

void MainWindow::on_settings_button_currency_bmd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_bmd);
}

void MainWindow::on_settings_button_currency_brl_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_brl);
}

void MainWindow::on_settings_button_currency_cad_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_cad);
}

void MainWindow::on_settings_button_currency_egp_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_egp);
}

void MainWindow::on_settings_button_currency_etb_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_etb);
}

void MainWindow::on_settings_button_currency_gtq_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_gtq);
}

void MainWindow::on_settings_button_currency_kyd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_kyd);
}

void MainWindow::on_settings_button_currency_sar_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_sar);
}

void MainWindow::on_settings_button_currency_svc_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_svc);
}

void MainWindow::on_settings_button_currency_try_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_try);
}

void MainWindow::on_settings_button_currency_usd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_usd);
}

void MainWindow::on_settings_button_currency_aed_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_aed);
}

void MainWindow::on_settings_button_currency_bob_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_bob);
}

void MainWindow::on_settings_button_currency_eek_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_eek);
}

void MainWindow::on_settings_button_currency_eur_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_eur);
}

void MainWindow::on_settings_button_currency_gbp_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_gbp);
}

void MainWindow::on_settings_button_currency_gel_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_gel);
}

void MainWindow::on_settings_button_currency_ghs_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_ghs);
}

void MainWindow::on_settings_button_currency_hrk_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_hrk);
}

void MainWindow::on_settings_button_currency_nzd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_nzd);
}

void MainWindow::on_settings_button_currency_qar_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_qar);
}

void MainWindow::on_settings_button_currency_uah_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_uah);
}

void MainWindow::on_settings_button_currency_bam_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_bam);
}

void MainWindow::on_settings_button_currency_bdt_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_bdt);
}

void MainWindow::on_settings_button_currency_chf_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_chf);
}

void MainWindow::on_settings_button_currency_dop_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_dop);
}

void MainWindow::on_settings_button_currency_hkd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_hkd);
}

void MainWindow::on_settings_button_currency_ils_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_ils);
}

void MainWindow::on_settings_button_currency_inr_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_inr);
}

void MainWindow::on_settings_button_currency_lkr_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_lkr);
}

void MainWindow::on_settings_button_currency_mad_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_mad);
}

void MainWindow::on_settings_button_currency_mkd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_mkd);
}

void MainWindow::on_settings_button_currency_pen_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_pen);
}

void MainWindow::on_settings_button_currency_php_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_php);
}

void MainWindow::on_settings_button_currency_pln_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_pln);
}

void MainWindow::on_settings_button_currency_rub_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_rub);
}

void MainWindow::on_settings_button_currency_sek_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_sek);
}

void MainWindow::on_settings_button_currency_thb_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_thb);
}

void MainWindow::on_settings_button_currency_tnd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_tnd);
}

void MainWindow::on_settings_button_currency_uyu_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_uyu);
}

void MainWindow::on_settings_button_currency_rsd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_rsd);
}

void MainWindow::on_settings_button_currency_zar_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_zar);
}

void MainWindow::on_settings_button_currency_aud_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_aud);
}

void MainWindow::on_settings_button_currency_czk_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_czk);
}

void MainWindow::on_settings_button_currency_dkk_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_dkk);
}

void MainWindow::on_settings_button_currency_kes_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_kes);
}

void MainWindow::on_settings_button_currency_mxn_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_mxn);
}

void MainWindow::on_settings_button_currency_nok_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_nok);
}

void MainWindow::on_settings_button_currency_ron_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_ron);
}

void MainWindow::on_settings_button_currency_dzd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_dzd);
}

void MainWindow::on_settings_button_currency_gyd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_gyd);
}

void MainWindow::on_settings_button_currency_huf_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_huf);
}

void MainWindow::on_settings_button_currency_isk_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_isk);
}

void MainWindow::on_settings_button_currency_kzt_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_kzt);
}

void MainWindow::on_settings_button_currency_twd_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_twd);
}

void MainWindow::on_settings_button_currency_clp_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_clp);
}

void MainWindow::on_settings_button_currency_crc_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_crc);
}

void MainWindow::on_settings_button_currency_irr_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_irr);
}

void MainWindow::on_settings_button_currency_pyg_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_pyg);
}

void MainWindow::on_settings_button_currency_xpf_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_xpf);
}

void MainWindow::on_settings_button_currency_cop_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_cop);
}

void MainWindow::on_settings_button_currency_idr_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_idr);
}

void MainWindow::on_settings_button_currency_jpy_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_jpy);
}

void MainWindow::on_settings_button_currency_krw_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_krw);
}

void MainWindow::on_settings_button_currency_ugx_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_ugx);
}

void MainWindow::on_settings_button_currency_vef_clicked() {
    selectSettingsCurrency(ui->settings_button_currency_vef);
}

// Stores the checked choices, writes them, applies them to the running window and closes the
// panel. A failed write is reported only after all that.
void MainWindow::on_button_settings_ok_clicked() {
    // Celsius is stored exactly when the C button is checked, so with neither button checked this
    // stores Fahrenheit.
    settings->setTempCelsius(ui->settings_button_temp_c->isChecked());
    // Without a chosen button (a stored index that has none) the stored value stays.
    for (int index = 0; index < AppLanguageTable::count; ++index) {
        // The first checked button decides; selectSettingsLanguage leaves at most one checked.
        if (languageButton(index)->isChecked()) {
            settings->setLanguage(index);
            break;
        }
    }
    // The loop walks the table indexes, so the stored currency is the index whose named button is
    // checked.
    for (int index = 0; index < CurrencyTable::count; ++index) {
        if (currencyButton(index)->isChecked()) {
            settings->setCurrency(index);
            break;
        }
    }
    // The write is tried once, before anything is applied, and its result is kept for the warning
    // at the end.
    const bool written = fileManager->writeSettings(settings.get());

    // The new settings hold for this run even when they could not be kept. The catalogue goes in
    // before the tabs are filled again, so that the texts the fills put in (phase captions,
    // record texts) come out in the new language along with the form's own.
    applySettingsLanguage();
    // Each apply step reads from settings, so all three setters above must run before these calls.
    applySettingsTemp();
    applySettingsCurrency();
    // The one text of the Config tab that a slot words; the configuration is not shown again.
    if (!config->path().isEmpty())
        showWelcomeCharactersLeft();
    // setTabBackgrounds(false) then puts back the current tab's pictures, which
    // on_buttonSettings_pressed cleared from background_frame. Passing false keeps it from hiding
    // the phase frames the way a tab switch does.
    closeSettingsPanel();
    setTabBackgrounds(false);
    // The warning comes last, over the closed panel, with the new settings already in effect.
    if (!written)
        warnSaveFailed();
}

// Throws away the pending choices: every group is cleared, then the buttons are painted from the
// stored settings, so reopening the panel shows what is in force.
void MainWindow::on_button_settings_cancel_clicked() {
    closeSettingsPanel();
    reset_settings_buttons_currency();
    // The first AppLanguageTable::count entries are the language buttons in table order; the last
    // two are the C and F buttons.
    const std::array<QPushButton *, AppLanguageTable::count + 2> buttons
        = {languageButton(0), languageButton(1),          languageButton(2),
           languageButton(3), languageButton(4),          languageButton(5),
           languageButton(6), ui->settings_button_temp_c, ui->settings_button_temp_f};
    for (QPushButton *button : buttons)
        button->setChecked(false);
    for (int index = 0; index < AppLanguageTable::count; ++index)
        buttons[index]->setStyleSheet(QLatin1String(languageLook));
    ui->settings_button_temp_c->setStyleSheet(QLatin1String(temperatureLook));
    ui->settings_button_temp_f->setStyleSheet(QLatin1String(temperatureLook));
    // Painting after the clearing leaves exactly one selected button per group wherever the stored
    // value has a button.
    paintSettingsButtons();
    // Restores the backgrounds that were cleared when the panel opened, without the hiding a tab
    // switch does.
    setTabBackgrounds(false);
}

// Undoes on_buttonSettings_pressed except for the window background. The OK and cancel slots
// restore that through setTabBackgrounds after calling this.
void MainWindow::closeSettingsPanel() {
    ui->buttonSettings->setStyleSheet(QLatin1String(settingsButtonClosedLook));
    ui->tabWidget->show();
    state.settingsPanelOpen = false;
    ui->settings_frame->hide();
    ui->settings_frame->setEnabled(false);
}

// Applies the stored temperature unit to the temperature fields' ranges, then shows every loaded
// document again in that unit.
void MainWindow::applySettingsTemp() {
    // A new range may clamp what a field shows; the documents keep their values.
    const FillGuard guard(this);
    // Both fields get the same range: 19 to 90 in Celsius, 67 to 194 otherwise.
    if (settings->tempCelsius()) {
        ui->labelTemperature->setRange(19, 90);
        ui->labelTemperature_phases->setRange(19, 90);
    } else {
        // Setting the minimum first takes the Celsius range 19–90 through 67–90 to 67–194. For
        // example, a field showing 25 is raised to 67 until the refill below, when a document is
        // loaded, shows it again.
        ui->labelTemperature->setMinimum(67);
        ui->labelTemperature_phases->setMinimum(67);
        ui->labelTemperature->setMaximum(194);
        ui->labelTemperature_phases->setMaximum(194);
    }

    // Every loaded document shows again, in the new unit.
    if (!program->path().isEmpty())
        setProgramTabInfoFromProgramInMemory();
    // Only a non-empty library is repainted; with no phases, the phase tab is left as it is.
    if (!phaseLibrary->phases().isEmpty()) {
        paint_phase_tab();
        // The refilled list has no current row: nothing of the phase shown before may stay on
        // screen or take edits.
        hideLibraryPhase();
    }
    // Each document is repainted only when its path is non-empty, the same test the program gets
    // above.
    if (!rabc->path().isEmpty())
        paint_RABC_data();
    if (!historical->path().isEmpty())
        paint_Historical_data();
}
