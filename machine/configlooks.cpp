/*
 * Stylesheet pairs for the Config tab's value buttons, and the table that binds each form button
 * to its group, the value it stands for and its pair. The table is walked in two directions. The
 * language and currency press handlers take their row's group and value. Refills give the selected
 * sheet to each row whose value equals the configuration's and the unselected sheet to the rest.
 * Rows may share a pair, and within a group the values need not be in page order or consecutive.
 * Each pair has static storage, so the pointers kept in the rows stay valid for the whole run.
 */
#include "configlooks.h"

namespace ConfigLooks {

namespace {

// Picture buttons: the picture alone, "_2" when selected.
constexpr Look oplLook = {"background-image: url(:/Config/05Config/01/botonConfig01OPL_1.png);",
                          "background-image: url(:/Config/05Config/01/botonConfig01OPL_2.png);"};
// Sheets for the second operation-mode button, value 2. Because the refill passes the mode through
// firstOrSecond, every mode other than 1 lights this one.
constexpr Look autoLook = {"background-image: url(:/Config/05Config/01/botonConfig01auto_1.png);",
                           "background-image: url(:/Config/05Config/01/botonConfig01auto_2.png);"};
// Heating type 1, the first of three heating buttons. The refill passes the read number unchanged,
// so only 1, 2 and 3 light a button.
constexpr Look electricityLook
    = {"background-image: url(:/Config/05Config/02/botonConfig02elect_1.png);",
       "background-image: url(:/Config/05Config/02/botonConfig02elect_2.png);"};
// Heating type 2, even though its row comes after warm water in the table. Only the value, never
// the row's position, decides which button a number lights.
constexpr Look steamLook
    = {"background-image: url(:/Config/05Config/02/botonConfig02steam_1.png);",
       "background-image: url(:/Config/05Config/02/botonConfig02steam_2.png);"};
// Heating type 3. Changing the value in its row changes which read number lights it, while moving
// the row changes nothing.
constexpr Look warmWaterLook
    = {"background-image: url(:/Config/05Config/02/botonConfig02warmWater_1.png);",
       "background-image: url(:/Config/05Config/02/botonConfig02warmWater_2.png);"};
// Pay mode 1. The three pay-mode buttons take the read value as it stands, so a value outside 1 to
// 3 leaves all of them unselected.
constexpr Look coinsLook
    = {"background-image: url(:/Config/05Config/07/botonConfig07coins_1.png);",
       "background-image: url(:/Config/05Config/07/botonConfig07coins_2.png);"};
// Pay mode 2. Each pay-mode button has its own picture pair, unlike the text buttons below, which
// share one pair per group.
constexpr Look creditCardLook
    = {"background-image: url(:/Config/05Config/07/botonConfig07creditcard_1.png);",
       "background-image: url(:/Config/05Config/07/botonConfig07creditcard_2.png);"};
// Pay mode 3. Together with coins and credit card its value is distinct, so at most one of the
// three is lit.
constexpr Look centralLook
    = {"background-image: url(:/Config/05Config/07/botonConfig07central_1.png);",
       "background-image: url(:/Config/05Config/07/botonConfig07central_2.png);"};
// Water saving 1. The three water-saving rows use values 1, 2 and 3, and the refill lights the one
// equal to the stored value.
constexpr Look waterMinimumLook
    = {"background-image: url(:/Config/05Config/08/botonConfig08minimo_1.png);",
       "background-image: url(:/Config/05Config/08/botonConfig08minimo_2.png);"};
// Water saving 2, the middle of the three; its pictures are in the same folder as the other two.
constexpr Look waterMediumLook
    = {"background-image: url(:/Config/05Config/08/botonConfig08medio_1.png);",
       "background-image: url(:/Config/05Config/08/botonConfig08medio_2.png);"};
// Water saving 3. Any stored value other than 1, 2 or 3 leaves the whole group unselected.
constexpr Look waterMaximumLook
    = {"background-image: url(:/Config/05Config/08/botonConfig08maximo_1.png);",
       "background-image: url(:/Config/05Config/08/botonConfig08maximo_2.png);"};
// Shared by the thermal-shutdown and buzzer on buttons, value 1. Both states are bools, and true
// converts to 1 when the refill compares.
constexpr Look onLook = {"background-image: url(:/Config/05Config/09/botonConfig09on_1.png);",
                         "background-image: url(:/Config/05Config/09/botonConfig09on_2.png);"};
// Shared by the two off buttons, value 0, so false lights off and exactly one button of each pair
// is selected.
constexpr Look offLook = {"background-image: url(:/Config/05Config/09/botonConfig09off_1.png);",
                          "background-image: url(:/Config/05Config/09/botonConfig09off_2.png);"};
// The automatic-shutdown group has only this button, value 1. The stored state lights it when it
// equals 1 and otherwise leaves it unselected.
constexpr Look automaticShutdownLook
    = {"background-image: url(:/Config/05Config/10/botonConfig10apagado_1.png);",
       "background-image: url(:/Config/05Config/10/botonConfig10apagado_2.png);"};
// Power saving works the same way: one button of value 1, selected only when the stored state
// equals 1.
constexpr Look powerSavingLook
    = {"background-image: url(:/Config/05Config/10/botonConfig10ahorro_1.png);",
       "background-image: url(:/Config/05Config/10/botonConfig10ahorro_2.png);"};
// Every screen item's on button, value 1, on both the opl and the auto pages; the refill gives it
// the item's visibility.
constexpr Look screenItemOnLook
    = {"background-image: url(:/Config/05Config/10/botonConfig10on_1.png);",
       "background-image: url(:/Config/05Config/10/botonConfig10on_2.png);"};
// Every screen item's off button, value 0. Because visibility is a bool, each on/off pair shows
// exactly one button selected after a refill.
constexpr Look screenItemOffLook
    = {"background-image: url(:/Config/05Config/10/botonConfig10off_1.png);",
       "background-image: url(:/Config/05Config/10/botonConfig10off_2.png);"};

// Text buttons: one picture for the whole group, the text black on the selected one.
constexpr Look languageLook
    = {"background-image: url(:/Config/05Config/03/botonConfig03lenguaje_1.png);color: #32ADA5;"
       "text-align: left;",
       "background-image: url(:/Config/05Config/03/botonConfig03lenguaje_2.png);color: black;"
       "text-align: left;"};
// Shared by the date, hour, temperature, weight and length buttons. It uses the same picture names
// as the language pair, but from folder 04 and without the left text alignment.
constexpr Look formatLook
    = {"background-image: url(:/Config/05Config/04/botonConfig03lenguaje_1.png);color: #32ADA5;",
       "background-image: url(:/Config/05Config/04/botonConfig03lenguaje_2.png);color: black;"};
// One pair for all 78 currency buttons, values 0 to 77. The refill does not pass a stored currency
// outside its table range to the group, so every currency button then stays unselected.
constexpr Look currencyLook
    = {"background-image: url(:/Config/05Config/06/botonConfig06_1.png);color: #32ADA5;",
       "background-image: url(:/Config/05Config/06/botonConfig06_2.png);color: black;"};

using F = MainWindowForm;
using G = ConfigGroup;

} // namespace

// buttonCount must equal the number of rows. More rows fail to compile, while fewer leave trailing
// rows value-initialised, with a null member pointer and a null look that the restyling loops
// would dereference. Within a group the values must be distinct, so that one stored value lights
// one button. A member listed twice gets the look of its later row, because each refill restyles
// every matching row in table order. Languages take values 0 to 33 in row order, one row per
// button.
const std::array<Button, buttonCount> buttons = {{
    {&F::config_button_opl, G::OperationMode, 1, &oplLook},
    {&F::config_button_auto, G::OperationMode, 2, &autoLook},

    // Warm water stands for 3 and steam for 2, whatever their order on the page.
    {&F::config_button_electricity, G::HeatingType, 1, &electricityLook},
    {&F::config_button_warm_water, G::HeatingType, 3, &warmWaterLook},
    {&F::config_button_steam, G::HeatingType, 2, &steamLook},

    {&F::config_button_lang_esp, G::Language, 0, &languageLook},
    {&F::config_button_lang_eng, G::Language, 1, &languageLook},
    {&F::config_button_lang_french, G::Language, 2, &languageLook},
    {&F::config_button_lang_de, G::Language, 3, &languageLook},
    {&F::config_button_lang_it, G::Language, 4, &languageLook},
    {&F::config_button_lang_port, G::Language, 5, &languageLook},
    {&F::config_button_lang_polski, G::Language, 6, &languageLook},
    {&F::config_button_lang_turk, G::Language, 7, &languageLook},
    {&F::config_button_lang_cestina, G::Language, 8, &languageLook},
    {&F::config_button_lang_eusk, G::Language, 9, &languageLook},
    {&F::config_button_lang_cat, G::Language, 10, &languageLook},
    {&F::config_button_lang_gal, G::Language, 11, &languageLook},
    {&F::config_button_lang_svenska, G::Language, 12, &languageLook},
    {&F::config_button_lang_nederlands, G::Language, 13, &languageLook},
    {&F::config_button_lang_magyar, G::Language, 14, &languageLook},
    {&F::config_button_lang_suomalainen, G::Language, 15, &languageLook},
    {&F::config_button_lang_eesti, G::Language, 16, &languageLook},
    {&F::config_button_lang_norsk, G::Language, 17, &languageLook},
    {&F::config_button_lang_slovenski, G::Language, 18, &languageLook},
    {&F::config_button_lang_slovensky, G::Language, 19, &languageLook},
    {&F::config_button_lang_hrvatski, G::Language, 20, &languageLook},
    {&F::config_button_lang_lietuviu, G::Language, 21, &languageLook},
    {&F::config_button_lang_roman, G::Language, 22, &languageLook},
    {&F::config_button_lang_greek, G::Language, 23, &languageLook},
    {&F::config_button_lang_russky, G::Language, 24, &languageLook},
    {&F::config_button_lang_bulgarski, G::Language, 25, &languageLook},
    {&F::config_button_lang_chi, G::Language, 26, &languageLook},
    {&F::config_button_lang_arab, G::Language, 27, &languageLook},
    {&F::config_button_lang_tail, G::Language, 28, &languageLook},
    {&F::config_button_lang_kor, G::Language, 29, &languageLook},
    {&F::config_button_lang_jap, G::Language, 30, &languageLook},
    {&F::config_button_lang_hebr, G::Language, 31, &languageLook},
    {&F::config_button_lang_hindi, G::Language, 32, &languageLook},
    {&F::config_button_lang_taiw, G::Language, 33, &languageLook},

    {&F::config_button_date_d_m_y, G::DateFormat, 1, &formatLook},
    {&F::config_button_date_y_m_d, G::DateFormat, 2, &formatLook},
    {&F::config_button_date_m_d_y, G::DateFormat, 3, &formatLook},
    {&F::config_button_time_24, G::HourFormat, 24, &formatLook},
    {&F::config_button_time_12, G::HourFormat, 12, &formatLook},
    {&F::config_button_temp_c, G::TemperatureUnit, 1, &formatLook},
    {&F::config_button_temp_f, G::TemperatureUnit, 2, &formatLook},
    {&F::config_button_weight_kg, G::WeightUnit, 1, &formatLook},
    {&F::config_button_weight_lb, G::WeightUnit, 2, &formatLook},
    {&F::config_button_mm, G::LengthUnit, 1, &formatLook},
    {&F::config_button_inch, G::LengthUnit, 2, &formatLook},

    {&F::config_button_currency_tok, G::Currency, 0, &currencyLook},
    {&F::config_button_currency_kwd, G::Currency, 1, &currencyLook},
    {&F::config_button_currency_omr, G::Currency, 2, &currencyLook},
    {&F::config_button_currency_azn, G::Currency, 3, &currencyLook},
    {&F::config_button_currency_bgn, G::Currency, 4, &currencyLook},
    {&F::config_button_currency_bhd, G::Currency, 5, &currencyLook},
    {&F::config_button_currency_cny, G::Currency, 6, &currencyLook},
    {&F::config_button_currency_fjd, G::Currency, 7, &currencyLook},
    {&F::config_button_currency_myr, G::Currency, 8, &currencyLook},
    {&F::config_button_currency_pab, G::Currency, 9, &currencyLook},
    {&F::config_button_currency_sgd, G::Currency, 10, &currencyLook},
    {&F::config_button_currency_ars, G::Currency, 11, &currencyLook},
    {&F::config_button_currency_bmd, G::Currency, 12, &currencyLook},
    {&F::config_button_currency_brl, G::Currency, 13, &currencyLook},
    {&F::config_button_currency_cad, G::Currency, 14, &currencyLook},
    {&F::config_button_currency_egp, G::Currency, 15, &currencyLook},
    {&F::config_button_currency_etb, G::Currency, 16, &currencyLook},
    {&F::config_button_currency_gtq, G::Currency, 17, &currencyLook},
    {&F::config_button_currency_kyd, G::Currency, 18, &currencyLook},
    {&F::config_button_currency_sar, G::Currency, 19, &currencyLook},
    {&F::config_button_currency_svc, G::Currency, 20, &currencyLook},
    {&F::config_button_currency_try, G::Currency, 21, &currencyLook},
    {&F::config_button_currency_usd, G::Currency, 22, &currencyLook},
    {&F::config_button_currency_aed, G::Currency, 23, &currencyLook},
    {&F::config_button_currency_bob, G::Currency, 24, &currencyLook},
    {&F::config_button_currency_eek, G::Currency, 25, &currencyLook},
    {&F::config_button_currency_eur, G::Currency, 26, &currencyLook},
    {&F::config_button_currency_gbp, G::Currency, 27, &currencyLook},
    {&F::config_button_currency_gel, G::Currency, 28, &currencyLook},
    {&F::config_button_currency_ghs, G::Currency, 29, &currencyLook},
    {&F::config_button_currency_hrk, G::Currency, 30, &currencyLook},
    {&F::config_button_currency_nzd, G::Currency, 31, &currencyLook},
    {&F::config_button_currency_qar, G::Currency, 32, &currencyLook},
    {&F::config_button_currency_uah, G::Currency, 33, &currencyLook},
    {&F::config_button_currency_bam, G::Currency, 34, &currencyLook},
    {&F::config_button_currency_bdt, G::Currency, 35, &currencyLook},
    {&F::config_button_currency_chf, G::Currency, 36, &currencyLook},
    {&F::config_button_currency_dop, G::Currency, 37, &currencyLook},
    {&F::config_button_currency_hkd, G::Currency, 38, &currencyLook},
    {&F::config_button_currency_ils, G::Currency, 39, &currencyLook},
    {&F::config_button_currency_inr, G::Currency, 40, &currencyLook},
    {&F::config_button_currency_lkr, G::Currency, 41, &currencyLook},
    {&F::config_button_currency_mad, G::Currency, 42, &currencyLook},
    {&F::config_button_currency_mkd, G::Currency, 43, &currencyLook},
    {&F::config_button_currency_pen, G::Currency, 44, &currencyLook},
    {&F::config_button_currency_php, G::Currency, 45, &currencyLook},
    {&F::config_button_currency_pln, G::Currency, 46, &currencyLook},
    {&F::config_button_currency_rub, G::Currency, 47, &currencyLook},
    {&F::config_button_currency_sek, G::Currency, 48, &currencyLook},
    {&F::config_button_currency_thb, G::Currency, 49, &currencyLook},
    {&F::config_button_currency_tnd, G::Currency, 50, &currencyLook},
    {&F::config_button_currency_uyu, G::Currency, 51, &currencyLook},
    {&F::config_button_currency_rsd, G::Currency, 52, &currencyLook},
    {&F::config_button_currency_zar, G::Currency, 53, &currencyLook},
    {&F::config_button_currency_aud, G::Currency, 54, &currencyLook},
    {&F::config_button_currency_czk, G::Currency, 55, &currencyLook},
    {&F::config_button_currency_dkk, G::Currency, 56, &currencyLook},
    {&F::config_button_currency_kes, G::Currency, 57, &currencyLook},
    {&F::config_button_currency_mxn, G::Currency, 58, &currencyLook},
    {&F::config_button_currency_nok, G::Currency, 59, &currencyLook},
    {&F::config_button_currency_ron, G::Currency, 60, &currencyLook},
    {&F::config_button_currency_dzd, G::Currency, 61, &currencyLook},
    {&F::config_button_currency_gyd, G::Currency, 62, &currencyLook},
    {&F::config_button_currency_huf, G::Currency, 63, &currencyLook},
    {&F::config_button_currency_isk, G::Currency, 64, &currencyLook},
    {&F::config_button_currency_kzt, G::Currency, 65, &currencyLook},
    {&F::config_button_currency_twd, G::Currency, 66, &currencyLook},
    {&F::config_button_currency_clp, G::Currency, 67, &currencyLook},
    {&F::config_button_currency_crc, G::Currency, 68, &currencyLook},
    {&F::config_button_currency_irr, G::Currency, 69, &currencyLook},
    {&F::config_button_currency_pyg, G::Currency, 70, &currencyLook},
    {&F::config_button_currency_xpf, G::Currency, 71, &currencyLook},
    {&F::config_button_currency_cop, G::Currency, 72, &currencyLook},
    {&F::config_button_currency_idr, G::Currency, 73, &currencyLook},
    {&F::config_button_currency_jpy, G::Currency, 74, &currencyLook},
    {&F::config_button_currency_krw, G::Currency, 75, &currencyLook},
    {&F::config_button_currency_ugx, G::Currency, 76, &currencyLook},
    {&F::config_button_currency_vef, G::Currency, 77, &currencyLook},

    {&F::config_button_coins, G::PayMode, 1, &coinsLook},
    {&F::config_button_credit_card, G::PayMode, 2, &creditCardLook},
    {&F::config_button_central_payment, G::PayMode, 3, &centralLook},
    {&F::config_button_water_save_min, G::WaterSaving, 1, &waterMinimumLook},
    {&F::config_button_water_save_med, G::WaterSaving, 2, &waterMediumLook},
    {&F::config_button_water_save_max, G::WaterSaving, 3, &waterMaximumLook},
    {&F::config_button_thermal_shutdown_off, G::ThermalShutdown, 0, &offLook},
    {&F::config_button_thermal_shutdown_on, G::ThermalShutdown, 1, &onLook},
    {&F::config_button_buzzer_off, G::Buzzer, 0, &offLook},
    {&F::config_button_buzzer_on, G::Buzzer, 1, &onLook},

    {&F::config_button_hud_id_on, G::OplStandbyId, 1, &screenItemOnLook},
    {&F::config_button_hud_id_off, G::OplStandbyId, 0, &screenItemOffLook},
    {&F::config_button_hud_date_on, G::OplStandbyDate, 1, &screenItemOnLook},
    {&F::config_button_hud_date_off, G::OplStandbyDate, 0, &screenItemOffLook},
    {&F::config_button_hud_logo_on, G::OplStandbyLogo, 1, &screenItemOnLook},
    {&F::config_button_hud_logo_off, G::OplStandbyLogo, 0, &screenItemOffLook},
    {&F::config_button_hud_text_on, G::OplWelcomeText, 1, &screenItemOnLook},
    {&F::config_button_hud_text_off, G::OplWelcomeText, 0, &screenItemOffLook},
    {&F::config_button_hud_time_main_on, G::OplMainTime, 1, &screenItemOnLook},
    {&F::config_button_hud_time_main_off, G::OplMainTime, 0, &screenItemOffLook},
    {&F::config_button_hud_load_on, G::OplMainLoad, 1, &screenItemOnLook},
    {&F::config_button_hud_load_off, G::OplMainLoad, 0, &screenItemOffLook},
    {&F::config_button_hud_config_on, G::OplMainConfig, 1, &screenItemOnLook},
    {&F::config_button_hud_config_off, G::OplMainConfig, 0, &screenItemOffLook},
    {&F::config_button_hud_time_execution_on, G::OplExeTime, 1, &screenItemOnLook},
    {&F::config_button_hud_time_execution_off, G::OplExeTime, 0, &screenItemOffLook},
    {&F::config_button_hud_remaining_time_on, G::OplExeRemainingTime, 1, &screenItemOnLook},
    {&F::config_button_hud_remaining_time_off, G::OplExeRemainingTime, 0, &screenItemOffLook},
    {&F::config_button_hud_stop_on, G::OplExeStop, 1, &screenItemOnLook},
    {&F::config_button_hud_stop_off, G::OplExeStop, 0, &screenItemOffLook},
    {&F::config_button_hud_pause_on, G::OplExePause, 1, &screenItemOnLook},
    {&F::config_button_hud_pause_off, G::OplExePause, 0, &screenItemOffLook},
    {&F::config_button_hud_submenu_on, G::OplExeSubmenu, 1, &screenItemOnLook},
    {&F::config_button_hud_submenu_off, G::OplExeSubmenu, 0, &screenItemOffLook},
    {&F::config_button_hud_controls_on, G::OplExeControls, 1, &screenItemOnLook},
    {&F::config_button_hud_controls_off, G::OplExeControls, 0, &screenItemOffLook},
    {&F::config_button_hud_auto_off_id_on, G::AutoStandbyId, 1, &screenItemOnLook},
    {&F::config_button_hud_auto_off_id_off, G::AutoStandbyId, 0, &screenItemOffLook},
    {&F::config_button_hud_auto_date_on, G::AutoStandbyDate, 1, &screenItemOnLook},
    {&F::config_button_hud_auto_date_off, G::AutoStandbyDate, 0, &screenItemOffLook},
    {&F::config_button_hud_auto_logo_on, G::AutoStandbyLogo, 1, &screenItemOnLook},
    {&F::config_button_hud_auto_logo_off, G::AutoStandbyLogo, 0, &screenItemOffLook},
    {&F::config_button_hud_auto_text_on, G::AutoWelcomeText, 1, &screenItemOnLook},
    {&F::config_button_hud_auto_text_off, G::AutoWelcomeText, 0, &screenItemOffLook},
    {&F::config_button_hud_auto_main_time_on, G::AutoMainTime, 1, &screenItemOnLook},
    {&F::config_button_hud_auto_main_time_off, G::AutoMainTime, 0, &screenItemOffLook},
    {&F::config_button_hud_auto_main_id_on, G::AutoMainId, 1, &screenItemOnLook},
    {&F::config_button_hud_auto_main_id_off, G::AutoMainId, 0, &screenItemOffLook},
    {&F::config_button_hud_auto_execution_time_on, G::AutoExeTime, 1, &screenItemOnLook},
    {&F::config_button_hud_auto_execution_time_off, G::AutoExeTime, 0, &screenItemOffLook},
    {&F::config_button_hud_auto_execution_remaining_time_on, G::AutoExeRemainingTime, 1,
     &screenItemOnLook},
    {&F::config_button_hud_auto_execution_remaining_time_off, G::AutoExeRemainingTime, 0,
     &screenItemOffLook},
    {&F::config_button_hud_auto_execution_stop_on, G::AutoExeStop, 1, &screenItemOnLook},
    {&F::config_button_hud_auto_execution_stop_off, G::AutoExeStop, 0, &screenItemOffLook},
    {&F::config_button_hud_auto_execution_id_on, G::AutoExeId, 1, &screenItemOnLook},
    {&F::config_button_hud_auto_execution_id_off, G::AutoExeId, 0, &screenItemOffLook},

    {&F::config_button_hud_automatic_shutdown, G::AutomaticShutdown, 1, &automaticShutdownLook},
    {&F::config_button_hud_power_saving, G::PowerSaving, 1, &powerSavingLook},
}};

// Stylesheet for the page list's items, applied on each refill. Every item gets the first picture,
// text colour #E6E6E6 and a minimum height of 24 pixels; the selected item gets the second picture
// with black text.
const char listLook[]
    = "QListWidget#listWidget_Config_Washer::item{background-image: "
      "url(:/Config/05Config/botonConfig_1_change.png);min-height:24px;color: #E6E6E6;}"
      "QListWidget#listWidget_Config_Washer::item:selected{background-image: "
      "url(:/Config/05Config/botonConfig_2_change.png);color: black;}";

} // namespace ConfigLooks
