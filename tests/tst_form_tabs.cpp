// The R.A.B.C., Historical, Config and Price Plan tabs of the main window form:
// the tree, stacking, the texts that setupUi and retranslateUi set, and spot
// checks of the irregular controls. Also the whole form's counts per class.
#include "formtest.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTranslator>

#include <map>

using FormTest::aspect;

namespace {

// One row of the expected object tree of tabs 3 to 6: the class name the harness must report for
// an object, the object's name, and the name of its parent. The table is walked in order by
// several tests, so a row's position in it carries meaning as well as its contents.
struct Control
{
    // Class name exactly as aspect(name, "class") must return it. Rows whose class is QGridLayout
    // are layouts, and childrenOf and widgetsOfTab skip them because a layout takes no part in
    // stacking or in the widget creation lists.
    const char *cls;
    const char *name;
    // Object name of the parent. The value "tabWidget" marks a page row: widgetsOfTab uses it as
    // the boundary between tabs, and stacking leaves it out of the containers whose children it
    // orders.
    const char *parent;
};

// Pairs an object name with the text its "text" aspect must give. setupTexts compares these code
// point by code point, while retranslatedTexts expects each one wrapped in the marking brackets.
struct NamedText
{
    const char *name;
    // Held as a QString built from a literal so that non-Latin-1 characters such as U+00BA keep
    // their exact code points for the comparisons.
    QString text;
};

// Every object of tabs 3 to 6 in creation order; a container's children follow it.
const Control controls[] = {
    {"QWidget", "tab_3", "tabWidget"},
    {"QLabel", "label_rabc_weight", "tab_3"},
    {"QLabel", "label_48", "tab_3"},
    {"QLabel", "label_rabc_operation_mode", "tab_3"},
    {"QLabel", "label_7", "tab_3"},
    {"QPushButton", "buttonSaveRABCAs", "tab_3"},
    {"QLabel", "label_50", "tab_3"},
    {"QLabel", "label_rabc_model", "tab_3"},
    {"QPushButton", "graphLevelButton", "tab_3"},
    {"QLabel", "label_rabc_time", "tab_3"},
    {"QLabel", "label_rabc_program", "tab_3"},
    {"QPushButton", "graphTempButton", "tab_3"},
    {"QLabel", "label_73", "tab_3"},
    {"QPushButton", "buttonOpenRABC", "tab_3"},
    {"QLabel", "label_5", "tab_3"},
    {"QPushButton", "buttonSaveRABC", "tab_3"},
    {"QLabel", "label_6", "tab_3"},
    {"QLabel", "label_11", "tab_3"},
    {"QTextEdit", "commentsRABC", "tab_3"},
    {"QPushButton", "buttonPrintRABCGraph", "tab_3"},
    {"QPushButton", "buttonPrintRABCTable", "tab_3"},
    {"QLabel", "label_18", "tab_3"},
    {"QLabel", "label_8", "tab_3"},
    {"QLabel", "label_10", "tab_3"},
    {"QTableWidget", "tableWidget", "tab_3"},
    {"QCustomPlot", "chart", "tab_3"},
    {"QGridLayout", "gridLayout_10", "chart"},
    {"QLabel", "label_rabc_serial_number", "tab_3"},
    {"QLineEdit", "label_rabc_name", "tab_3"},
    {"QLabel", "label_rabc_date", "tab_3"},
    {"QLabel", "label_52", "tab_3"},
    {"QLabel", "label_rabc_warming_type", "tab_3"},
    {"QLabel", "label_9", "tab_3"},
    {"QLabel", "label_72", "tab_3"},
    {"QLabel", "label_65", "tab_3"},
    {"QLabel", "label_66", "tab_3"},
    {"QWidget", "tab_4", "tabWidget"},
    {"QLabel", "label_historic_serial_number", "tab_4"},
    {"QFrame", "working_times_frame", "tab_4"},
    {"QTableWidget", "working_times_table", "working_times_frame"},
    {"QLabel", "label_96", "working_times_frame"},
    {"QLabel", "label_99", "working_times_frame"},
    {"QLabel", "label_101", "working_times_frame"},
    {"QLabel", "label_historic_model", "tab_4"},
    {"QFrame", "individual_output_frame", "tab_4"},
    {"QTableWidget", "individual_output_Table", "individual_output_frame"},
    {"QLabel", "label_89", "individual_output_frame"},
    {"QLabel", "label_90", "individual_output_frame"},
    {"QLabel", "label_91", "individual_output_frame"},
    {"QFrame", "max_values_frame", "tab_4"},
    {"QTableWidget", "max_values_table", "max_values_frame"},
    {"QLabel", "label_97", "max_values_frame"},
    {"QLabel", "label_98", "max_values_frame"},
    {"QLabel", "label_100", "max_values_frame"},
    {"QPushButton", "buttonSaveHistorical", "tab_4"},
    {"QFrame", "num_errors_frame", "tab_4"},
    {"QLabel", "label_92", "num_errors_frame"},
    {"QTableWidget", "num_errors_table", "num_errors_frame"},
    {"QLabel", "label_95", "num_errors_frame"},
    {"QLabel", "label_93", "num_errors_frame"},
    {"QLabel", "label_94", "num_errors_frame"},
    {"QLabel", "label_77", "tab_4"},
    {"QPushButton", "buttonSaveHistoricalAs", "tab_4"},
    {"QPushButton", "buttonPrintHistorical", "tab_4"},
    {"QLabel", "label_85", "tab_4"},
    {"QLabel", "label_74", "tab_4"},
    {"QPushButton", "buttonOpenHistorical", "tab_4"},
    {"QLabel", "label_78", "tab_4"},
    {"QLabel", "label_83", "tab_4"},
    {"QListWidget", "listWidget_2", "tab_4"},
    {"QLabel", "label_historic_operation_mode", "tab_4"},
    {"QLabel", "label_historic_time", "tab_4"},
    {"QLabel", "label_87", "tab_4"},
    {"QLineEdit", "label_historical_name", "tab_4"},
    {"QLabel", "label_historic_date", "tab_4"},
    {"QLabel", "label_historic_warming_type", "tab_4"},
    {"QLabel", "label_80", "tab_4"},
    {"QLabel", "label_20", "tab_4"},
    {"QTextEdit", "commentsHistorics", "tab_4"},
    {"QPushButton", "label_list_widget_1", "tab_4"},
    {"QPushButton", "label_list_widget_2", "tab_4"},
    {"QPushButton", "label_list_widget_3", "tab_4"},
    {"QPushButton", "label_list_widget_4", "tab_4"},
    {"QPushButton", "label_list_widget_5", "tab_4"},
    {"QPushButton", "label_list_widget_1_num", "tab_4"},
    {"QPushButton", "label_list_widget_2_num", "tab_4"},
    {"QPushButton", "label_list_widget_3_num", "tab_4"},
    {"QPushButton", "label_list_widget_4_num", "tab_4"},
    {"QPushButton", "label_list_widget_5_num", "tab_4"},
    {"QFrame", "frame_errors", "tab_4"},
    {"QTableWidget", "errorsTable", "frame_errors"},
    {"QLabel", "label_79", "frame_errors"},
    {"QLabel", "label_82", "frame_errors"},
    {"QLabel", "label_86", "frame_errors"},
    {"QLabel", "label_84", "tab_4"},
    {"QLabel", "label_88", "tab_4"},
    {"QLabel", "label_historic_start_date", "tab_4"},
    {"QLabel", "label_historic_sw_version", "tab_4"},
    {"QWidget", "tab_5", "tabWidget"},
    {"QPushButton", "buttonOpenConfig", "tab_5"},
    {"QPushButton", "buttonCreateNewConfig", "tab_5"},
    {"QPushButton", "buttonSaveConfig", "tab_5"},
    {"QPushButton", "buttonSaveConfigAs", "tab_5"},
    {"QListWidget", "listWidget_Config_Washer", "tab_5"},
    {"QFrame", "thermal_shutdown_frame", "tab_5"},
    {"QLabel", "label_109", "thermal_shutdown_frame"},
    {"QPushButton", "config_button_thermal_shutdown_off", "thermal_shutdown_frame"},
    {"QPushButton", "config_button_thermal_shutdown_on", "thermal_shutdown_frame"},
    {"QFrame", "currency_frame", "tab_5"},
    {"QLabel", "label_103", "currency_frame"},
    {"QPushButton", "config_button_currency_tok", "currency_frame"},
    {"QPushButton", "config_button_currency_kwd", "currency_frame"},
    {"QPushButton", "config_button_currency_omr", "currency_frame"},
    {"QPushButton", "config_button_currency_azn", "currency_frame"},
    {"QPushButton", "config_button_currency_bhd", "currency_frame"},
    {"QPushButton", "config_button_currency_fjd", "currency_frame"},
    {"QPushButton", "config_button_currency_bgn", "currency_frame"},
    {"QPushButton", "config_button_currency_cny", "currency_frame"},
    {"QPushButton", "config_button_currency_pab", "currency_frame"},
    {"QPushButton", "config_button_currency_ars", "currency_frame"},
    {"QPushButton", "config_button_currency_myr", "currency_frame"},
    {"QPushButton", "config_button_currency_sgd", "currency_frame"},
    {"QPushButton", "config_button_currency_brl", "currency_frame"},
    {"QPushButton", "config_button_currency_egp", "currency_frame"},
    {"QPushButton", "config_button_currency_aed", "currency_frame"},
    {"QPushButton", "config_button_currency_svc", "currency_frame"},
    {"QPushButton", "config_button_currency_try", "currency_frame"},
    {"QPushButton", "config_button_currency_usd", "currency_frame"},
    {"QPushButton", "config_button_currency_gtq", "currency_frame"},
    {"QPushButton", "config_button_currency_bmd", "currency_frame"},
    {"QPushButton", "config_button_currency_etb", "currency_frame"},
    {"QPushButton", "config_button_currency_kyd", "currency_frame"},
    {"QPushButton", "config_button_currency_sar", "currency_frame"},
    {"QPushButton", "config_button_currency_cad", "currency_frame"},
    {"QPushButton", "config_button_currency_eek", "currency_frame"},
    {"QPushButton", "config_button_currency_gel", "currency_frame"},
    {"QPushButton", "config_button_currency_bdt", "currency_frame"},
    {"QPushButton", "config_button_currency_uah", "currency_frame"},
    {"QPushButton", "config_button_currency_bam", "currency_frame"},
    {"QPushButton", "config_button_currency_gbp", "currency_frame"},
    {"QPushButton", "config_button_currency_hrk", "currency_frame"},
    {"QPushButton", "config_button_currency_bob", "currency_frame"},
    {"QPushButton", "config_button_currency_ghs", "currency_frame"},
    {"QPushButton", "config_button_currency_nzd", "currency_frame"},
    {"QPushButton", "config_button_currency_qar", "currency_frame"},
    {"QPushButton", "config_button_currency_eur", "currency_frame"},
    {"QPushButton", "config_button_currency_pyg", "currency_frame"},
    {"QPushButton", "config_button_currency_dzd", "currency_frame"},
    {"QPushButton", "config_button_currency_czk", "currency_frame"},
    {"QPushButton", "config_button_currency_crc", "currency_frame"},
    {"QPushButton", "config_button_currency_clp", "currency_frame"},
    {"QPushButton", "config_button_currency_inr", "currency_frame"},
    {"QPushButton", "config_button_currency_huf", "currency_frame"},
    {"QPushButton", "config_button_currency_mkd", "currency_frame"},
    {"QPushButton", "config_button_currency_dkk", "currency_frame"},
    {"QPushButton", "config_button_currency_zar", "currency_frame"},
    {"QPushButton", "config_button_currency_kzt", "currency_frame"},
    {"QPushButton", "config_button_currency_sek", "currency_frame"},
    {"QPushButton", "config_button_currency_twd", "currency_frame"},
    {"QPushButton", "config_button_currency_uyu", "currency_frame"},
    {"QPushButton", "config_button_currency_chf", "currency_frame"},
    {"QPushButton", "config_button_currency_gyd", "currency_frame"},
    {"QPushButton", "config_button_currency_php", "currency_frame"},
    {"QPushButton", "config_button_currency_dop", "currency_frame"},
    {"QPushButton", "config_button_currency_irr", "currency_frame"},
    {"QPushButton", "config_button_currency_nok", "currency_frame"},
    {"QPushButton", "config_button_currency_thb", "currency_frame"},
    {"QPushButton", "config_button_currency_pen", "currency_frame"},
    {"QPushButton", "config_button_currency_aud", "currency_frame"},
    {"QPushButton", "config_button_currency_kes", "currency_frame"},
    {"QPushButton", "config_button_currency_ron", "currency_frame"},
    {"QPushButton", "config_button_currency_rub", "currency_frame"},
    {"QPushButton", "config_button_currency_ils", "currency_frame"},
    {"QPushButton", "config_button_currency_lkr", "currency_frame"},
    {"QPushButton", "config_button_currency_hkd", "currency_frame"},
    {"QPushButton", "config_button_currency_rsd", "currency_frame"},
    {"QPushButton", "config_button_currency_isk", "currency_frame"},
    {"QPushButton", "config_button_currency_xpf", "currency_frame"},
    {"QPushButton", "config_button_currency_pln", "currency_frame"},
    {"QPushButton", "config_button_currency_mad", "currency_frame"},
    {"QPushButton", "config_button_currency_mxn", "currency_frame"},
    {"QPushButton", "config_button_currency_tnd", "currency_frame"},
    {"QPushButton", "config_button_currency_cop", "currency_frame"},
    {"QPushButton", "config_button_currency_idr", "currency_frame"},
    {"QPushButton", "config_button_currency_jpy", "currency_frame"},
    {"QPushButton", "config_button_currency_krw", "currency_frame"},
    {"QPushButton", "config_button_currency_ugx", "currency_frame"},
    {"QPushButton", "config_button_currency_vef", "currency_frame"},
    {"QFrame", "operation_mode_frame", "tab_5"},
    {"QLabel", "label_69", "operation_mode_frame"},
    {"QPushButton", "config_button_opl", "operation_mode_frame"},
    {"QPushButton", "config_button_auto", "operation_mode_frame"},
    {"QLabel", "label_111", "operation_mode_frame"},
    {"QLabel", "label_112", "operation_mode_frame"},
    {"QFrame", "pay_mode_frame", "tab_5"},
    {"QLabel", "label_108", "pay_mode_frame"},
    {"QPushButton", "config_button_coins", "pay_mode_frame"},
    {"QPushButton", "config_button_credit_card", "pay_mode_frame"},
    {"QPushButton", "config_button_central_payment", "pay_mode_frame"},
    {"QLabel", "label_122", "pay_mode_frame"},
    {"QLabel", "label_124", "pay_mode_frame"},
    {"QLabel", "label_126", "pay_mode_frame"},
    {"QFrame", "water_saving_frame", "tab_5"},
    {"QLabel", "label_110", "water_saving_frame"},
    {"QPushButton", "config_button_water_save_min", "water_saving_frame"},
    {"QPushButton", "config_button_water_save_med", "water_saving_frame"},
    {"QPushButton", "config_button_water_save_max", "water_saving_frame"},
    {"QLabel", "label_127", "water_saving_frame"},
    {"QLabel", "label_128", "water_saving_frame"},
    {"QLabel", "label_129", "water_saving_frame"},
    {"QFrame", "buzzer_frame", "tab_5"},
    {"QLabel", "label_102", "buzzer_frame"},
    {"QPushButton", "config_button_buzzer_on", "buzzer_frame"},
    {"QPushButton", "config_button_buzzer_off", "buzzer_frame"},
    {"QFrame", "heating_type_frame", "tab_5"},
    {"QLabel", "label_75", "heating_type_frame"},
    {"QPushButton", "config_button_electricity", "heating_type_frame"},
    {"QPushButton", "config_button_warm_water", "heating_type_frame"},
    {"QPushButton", "config_button_steam", "heating_type_frame"},
    {"QLabel", "label_116", "heating_type_frame"},
    {"QLabel", "label_118", "heating_type_frame"},
    {"QLabel", "label_119", "heating_type_frame"},
    {"QFrame", "language_frame", "tab_5"},
    {"QLabel", "label_106", "language_frame"},
    {"QPushButton", "config_button_lang_esp", "language_frame"},
    {"QPushButton", "config_button_lang_eng", "language_frame"},
    {"QPushButton", "config_button_lang_french", "language_frame"},
    {"QPushButton", "config_button_lang_de", "language_frame"},
    {"QPushButton", "config_button_lang_it", "language_frame"},
    {"QPushButton", "config_button_lang_port", "language_frame"},
    {"QPushButton", "config_button_lang_polski", "language_frame"},
    {"QPushButton", "config_button_lang_turk", "language_frame"},
    {"QPushButton", "config_button_lang_cestina", "language_frame"},
    {"QPushButton", "config_button_lang_eusk", "language_frame"},
    {"QPushButton", "config_button_lang_cat", "language_frame"},
    {"QPushButton", "config_button_lang_gal", "language_frame"},
    {"QPushButton", "config_button_lang_slovensky", "language_frame"},
    {"QPushButton", "config_button_lang_hrvatski", "language_frame"},
    {"QPushButton", "config_button_lang_slovenski", "language_frame"},
    {"QPushButton", "config_button_lang_suomalainen", "language_frame"},
    {"QPushButton", "config_button_lang_svenska", "language_frame"},
    {"QPushButton", "config_button_lang_nederlands", "language_frame"},
    {"QPushButton", "config_button_lang_magyar", "language_frame"},
    {"QPushButton", "config_button_lang_eesti", "language_frame"},
    {"QPushButton", "config_button_lang_roman", "language_frame"},
    {"QPushButton", "config_button_lang_greek", "language_frame"},
    {"QPushButton", "config_button_lang_lietuviu", "language_frame"},
    {"QPushButton", "config_button_lang_norsk", "language_frame"},
    {"QPushButton", "config_button_lang_russky", "language_frame"},
    {"QPushButton", "config_button_lang_jap", "language_frame"},
    {"QPushButton", "config_button_lang_empty_1", "language_frame"},
    {"QPushButton", "config_button_lang_bulgarski", "language_frame"},
    {"QPushButton", "config_button_lang_taiw", "language_frame"},
    {"QPushButton", "config_button_lang_kor", "language_frame"},
    {"QPushButton", "config_button_lang_tail", "language_frame"},
    {"QPushButton", "config_button_lang_arab", "language_frame"},
    {"QPushButton", "config_button_lang_hindi", "language_frame"},
    {"QPushButton", "config_button_lang_hebr", "language_frame"},
    {"QPushButton", "config_button_lang_empty_2", "language_frame"},
    {"QPushButton", "config_button_lang_chi", "language_frame"},
    {"QFrame", "date_time_format_frame", "tab_5"},
    {"QLabel", "label_104", "date_time_format_frame"},
    {"QPushButton", "config_button_date_d_m_y", "date_time_format_frame"},
    {"QPushButton", "config_button_date_y_m_d", "date_time_format_frame"},
    {"QPushButton", "config_button_date_m_d_y", "date_time_format_frame"},
    {"QPushButton", "config_button_time_24", "date_time_format_frame"},
    {"QPushButton", "config_button_time_12", "date_time_format_frame"},
    {"QFrame", "measurement_units_frame", "tab_5"},
    {"QLabel", "label_107", "measurement_units_frame"},
    {"QPushButton", "config_button_temp_c", "measurement_units_frame"},
    {"QPushButton", "config_button_temp_f", "measurement_units_frame"},
    {"QPushButton", "config_button_weight_kg", "measurement_units_frame"},
    {"QPushButton", "config_button_weight_lb", "measurement_units_frame"},
    {"QPushButton", "config_button_mm", "measurement_units_frame"},
    {"QPushButton", "config_button_inch", "measurement_units_frame"},
    {"QFrame", "hud_frame", "tab_5"},
    {"QLabel", "label_105", "hud_frame"},
    {"QPushButton", "config_button_hud_id_off", "hud_frame"},
    {"QPushButton", "config_button_hud_id_on", "hud_frame"},
    {"QPushButton", "config_button_hud_logo_off", "hud_frame"},
    {"QPushButton", "config_button_hud_logo_on", "hud_frame"},
    {"QPushButton", "config_button_hud_id_edit", "hud_frame"},
    {"QPushButton", "config_button_hud_text_on", "hud_frame"},
    {"QPushButton", "config_button_hud_date_off", "hud_frame"},
    {"QPushButton", "config_button_hud_text_off", "hud_frame"},
    {"QPushButton", "config_button_hud_text_edit", "hud_frame"},
    {"QPushButton", "config_button_hud_date_on", "hud_frame"},
    {"QPushButton", "config_button_hud_time_main_on", "hud_frame"},
    {"QPushButton", "config_button_hud_time_main_off", "hud_frame"},
    {"QPushButton", "config_button_hud_config_on", "hud_frame"},
    {"QPushButton", "config_button_hud_load_off", "hud_frame"},
    {"QPushButton", "config_button_hud_config_off", "hud_frame"},
    {"QPushButton", "config_button_hud_load_on", "hud_frame"},
    {"QPushButton", "config_button_hud_stop_off", "hud_frame"},
    {"QPushButton", "config_button_hud_time_execution_on", "hud_frame"},
    {"QPushButton", "config_button_hud_stop_on", "hud_frame"},
    {"QPushButton", "config_button_hud_time_execution_off", "hud_frame"},
    {"QPushButton", "config_button_hud_pause_off", "hud_frame"},
    {"QPushButton", "config_button_hud_remaining_time_on", "hud_frame"},
    {"QPushButton", "config_button_hud_pause_on", "hud_frame"},
    {"QPushButton", "config_button_hud_remaining_time_off", "hud_frame"},
    {"QPushButton", "config_button_hud_submenu_on", "hud_frame"},
    {"QPushButton", "config_button_hud_submenu_off", "hud_frame"},
    {"QPushButton", "config_button_hud_controls_on", "hud_frame"},
    {"QPushButton", "config_button_hud_controls_off", "hud_frame"},
    {"QPushButton", "config_button_hud_power_saving", "hud_frame"},
    {"QPushButton", "config_button_hud_automatic_shutdown", "hud_frame"},
    {"QLabel", "label_130", "hud_frame"},
    {"QLabel", "label_131", "hud_frame"},
    {"QLabel", "label_132", "hud_frame"},
    {"QLabel", "label_133", "hud_frame"},
    {"QLabel", "label_134", "hud_frame"},
    {"QLabel", "label_135", "hud_frame"},
    {"QLabel", "label_136", "hud_frame"},
    {"QLabel", "label_137", "hud_frame"},
    {"QLabel", "label_139", "hud_frame"},
    {"QLabel", "label_140", "hud_frame"},
    {"QLabel", "label_142", "hud_frame"},
    {"QLabel", "label_143", "hud_frame"},
    {"QLabel", "label_144", "hud_frame"},
    {"QLabel", "label_145", "hud_frame"},
    {"QLabel", "label_146", "hud_frame"},
    {"QLabel", "label_147", "hud_frame"},
    {"QLabel", "label_148", "hud_frame"},
    {"QLineEdit", "label_config_name", "tab_5"},
    {"QLabel", "label_19", "tab_5"},
    {"QTextEdit", "commentsConfig", "tab_5"},
    {"QFrame", "hud_auto_frame", "tab_5"},
    {"QLabel", "label_149", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_off_id_off", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_off_id_on", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_logo_off", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_logo_on", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_off_id_edit", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_text_on", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_text_off", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_text_edit", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_main_id_on", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_main_time_off", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_main_id_off", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_main_time_on", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_execution_id_off", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_execution_id_on", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_execution_stop_off", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_execution_stop_on", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_execution_time_on", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_execution_time_off", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_execution_remaining_time_on", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_execution_remaining_time_off", "hud_auto_frame"},
    {"QLabel", "label_150", "hud_auto_frame"},
    {"QLabel", "label_151", "hud_auto_frame"},
    {"QLabel", "label_152", "hud_auto_frame"},
    {"QLabel", "label_156", "hud_auto_frame"},
    {"QLabel", "label_157", "hud_auto_frame"},
    {"QLabel", "label_159", "hud_auto_frame"},
    {"QLabel", "label_161", "hud_auto_frame"},
    {"QLabel", "label_164", "hud_auto_frame"},
    {"QLabel", "label_165", "hud_auto_frame"},
    {"QLabel", "label_167", "hud_auto_frame"},
    {"QLabel", "label_168", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_date_off", "hud_auto_frame"},
    {"QPushButton", "config_button_hud_auto_date_on", "hud_auto_frame"},
    {"QLabel", "label_138", "hud_auto_frame"},
    {"QFrame", "hud_id_edit_frame", "tab_5"},
    {"QLabel", "label_158", "hud_id_edit_frame"},
    {"QLabel", "label_162", "hud_id_edit_frame"},
    {"QLabel", "label_163", "hud_id_edit_frame"},
    {"QPushButton", "config_id_edit_cancel", "hud_id_edit_frame"},
    {"QPushButton", "config_id_edit_ok", "hud_id_edit_frame"},
    {"QSpinBox", "config_id_edit_input", "hud_id_edit_frame"},
    {"QFrame", "hud_text_edit_frame", "tab_5"},
    {"QLabel", "label_171", "hud_text_edit_frame"},
    {"QPushButton", "config_text_edit_ok", "hud_text_edit_frame"},
    {"QPushButton", "config_text_edit_cancel", "hud_text_edit_frame"},
    {"QLabel", "label_172", "hud_text_edit_frame"},
    {"QLabel", "label_remaining_characters", "hud_text_edit_frame"},
    {"QTextEdit", "config_text_edit_input", "hud_text_edit_frame"},
    {"QWidget", "tab_6", "tabWidget"},
    {"QPushButton", "buttonOpenPricePlan", "tab_6"},
    {"QPushButton", "buttonCreateNewPricePlan", "tab_6"},
    {"QPushButton", "buttonSavePricePlan", "tab_6"},
    {"QPushButton", "buttonSavePricePlanAs", "tab_6"},
    {"QLineEdit", "label_plan_name", "tab_6"},
    {"QLabel", "label_21", "tab_6"},
    {"QTextEdit", "commentsPricePlan", "tab_6"},
    {"QFrame", "frame_plan", "tab_6"},
    {"QLabel", "label_67", "frame_plan"},
    {"QLabel", "label_68", "frame_plan"},
    {"QPushButton", "buttonSelectProgram6", "frame_plan"},
    {"QPushButton", "buttonSelectProgram2", "frame_plan"},
    {"QPushButton", "buttonRepeatSaturday", "frame_plan"},
    {"QPushButton", "buttonRepeatMonday", "frame_plan"},
    {"QLabel", "label_56", "frame_plan"},
    {"QPushButton", "buttonSelectProgram4", "frame_plan"},
    {"QLabel", "label_49", "frame_plan"},
    {"QPushButton", "buttonDelta", "frame_plan"},
    {"QPushButton", "buttonSelectProgram3", "frame_plan"},
    {"QLabel", "label_60", "frame_plan"},
    {"QPushButton", "buttonRepeatThursday", "frame_plan"},
    {"QPushButton", "buttonPrice", "frame_plan"},
    {"QPushButton", "buttonRepeatSunday", "frame_plan"},
    {"QPushButton", "buttonSelectProgram5", "frame_plan"},
    {"QPushButton", "buttonSelectProgram1", "frame_plan"},
    {"QPushButton", "buttonRepeatWednesday", "frame_plan"},
    {"QLabel", "label_price_absolute_delta", "frame_plan"},
    {"QLabel", "label_58", "frame_plan"},
    {"QLabel", "label_54", "frame_plan"},
    {"QLabel", "label_55", "frame_plan"},
    {"QPushButton", "buttonRepeatTuesday", "frame_plan"},
    {"QPushButton", "buttonRepeatFriday", "frame_plan"},
    {"QSpinBox", "label_plan_start_day", "frame_plan"},
    {"QSpinBox", "label_plan_start_month", "frame_plan"},
    {"QSpinBox", "label_plan_start_year", "frame_plan"},
    {"QSpinBox", "label_plan_end_day", "frame_plan"},
    {"QSpinBox", "label_plan_end_month", "frame_plan"},
    {"QSpinBox", "label_plan_end_year", "frame_plan"},
    {"QSpinBox", "label_plan_start_hour", "frame_plan"},
    {"QSpinBox", "label_plan_end_hour", "frame_plan"},
    {"QDoubleSpinBox", "label_plan_price", "frame_plan"},
    {"QLineEdit", "label_plan_start_minute", "frame_plan"},
    {"QLineEdit", "label_plan_end_minute", "frame_plan"},
};

// Texts that setupUi sets and nothing translates (the language and currency
// grids have tests of their own).
const NamedText neverTranslated[] = {
    {"label_rabc_weight", QStringLiteral("0 Kg")},
    {"label_rabc_operation_mode", QStringLiteral("Self Service")},
    {"label_rabc_model", QStringLiteral("QV-14")},
    {"label_rabc_time", QStringLiteral("09:35:00")},
    {"label_rabc_program", QStringLiteral("Economic 90\u00BAC")},
    {"label_rabc_serial_number", QStringLiteral("43k2j2348283")},
    {"label_rabc_date", QStringLiteral("2015-03-09")},
    {"label_rabc_warming_type", QStringLiteral("Electric")},
    {"label_historic_serial_number", QStringLiteral("43k2j2348283")},
    {"label_historic_model", QStringLiteral("QV-14")},
    {"label_historic_operation_mode", QStringLiteral("Self Service")},
    {"label_historic_time", QStringLiteral("09:35:00")},
    {"label_historic_date", QStringLiteral("2015-03-09")},
    {"label_historic_warming_type", QStringLiteral("Electric")},
    {"label_list_widget_1_num", QStringLiteral("01")},
    {"label_list_widget_2_num", QStringLiteral("02")},
    {"label_list_widget_3_num", QStringLiteral("03")},
    {"label_list_widget_4_num", QStringLiteral("04")},
    {"label_list_widget_5_num", QStringLiteral("05")},
    {"label_historic_start_date", QStringLiteral("Self Service")},
    {"label_historic_sw_version", QStringLiteral("Electric")},
    {"config_button_date_d_m_y", QStringLiteral("dd / mm / yyyy")},
    {"config_button_date_y_m_d", QStringLiteral("yyyy / mm / dd")},
    {"config_button_date_m_d_y", QStringLiteral("mm / dd / yyyy")},
    {"config_button_time_24", QStringLiteral("24 h")},
    {"config_button_time_12", QStringLiteral("12 h")},
    {"config_button_temp_c", QStringLiteral("\u00BAC")},
    {"config_button_temp_f", QStringLiteral("\u00BAF")},
    {"label_132", QStringLiteral("ID")},
    {"label_133", QStringLiteral("LOGO")},
    {"label_remaining_characters", QStringLiteral("16 characters remaining")},
};

// Source texts of the translatable texts.
const NamedText translatedTexts[] = {
    {"label_48", QStringLiteral("R.A.B.C. Records")},
    {"label_7", QStringLiteral("Model")},
    {"buttonSaveRABCAs", QStringLiteral("Save As")},
    {"label_50", QStringLiteral("R.A.B.C. Values")},
    {"label_73", QStringLiteral("TEMP")},
    {"buttonOpenRABC", QStringLiteral("Open file")},
    {"label_5", QStringLiteral("R.A.B.C. Comments")},
    {"buttonSaveRABC", QStringLiteral("Save File")},
    {"label_6", QStringLiteral("Serial N.")},
    {"label_11", QStringLiteral("Weight")},
    {"buttonPrintRABCGraph", QStringLiteral("Print Graph")},
    {"buttonPrintRABCTable", QStringLiteral("Print Table")},
    {"label_18", QStringLiteral("Warming Type")},
    {"label_8", QStringLiteral("Date")},
    {"label_10", QStringLiteral("Program")},
    {"label_52", QStringLiteral("Operation Mode")},
    {"label_9", QStringLiteral("Time2")},
    {"label_72", QStringLiteral("LEVEL")},
    {"label_65", QStringLiteral("LEVEL")},
    {"label_66", QStringLiteral("TEMP")},
    {"label_96", QStringLiteral("WORKING TIME")},
    {"label_99", QStringLiteral("PARTIAL VALUE")},
    {"label_101", QStringLiteral("TOTAL VALUE")},
    {"label_89", QStringLiteral("OUTPUT")},
    {"label_90", QStringLiteral("PARTIAL VALUE")},
    {"label_91", QStringLiteral("TOTAL VALUE")},
    {"label_97", QStringLiteral("MAXIMUM VALUE REGISTERED")},
    {"label_98", QStringLiteral("PARTIAL VALUE")},
    {"label_100", QStringLiteral("TOTAL VALUE")},
    {"buttonSaveHistorical", QStringLiteral("Save File")},
    {"label_92", QStringLiteral("CODE")},
    {"label_95", QStringLiteral("DESCRIPTION")},
    {"label_93", QStringLiteral("PARTIAL VALUE")},
    {"label_94", QStringLiteral("TOTAL VALUE")},
    {"label_77", QStringLiteral("Serial N.")},
    {"buttonSaveHistoricalAs", QStringLiteral("Save As")},
    {"buttonPrintHistorical", QStringLiteral("Print")},
    {"label_85", QStringLiteral("Model")},
    {"label_74", QStringLiteral("Select Historical Data")},
    {"buttonOpenHistorical", QStringLiteral("Open file")},
    {"label_78", QStringLiteral("Date")},
    {"label_83", QStringLiteral("Operation Mode")},
    {"label_87", QStringLiteral("Warming Type")},
    {"label_80", QStringLiteral("Time2")},
    {"label_20", QStringLiteral("Historical Comments")},
    {"label_list_widget_1", QStringLiteral("Last 20 Errors registered")},
    {"label_list_widget_2", QStringLiteral("Individual output activation")},
    {"label_list_widget_3", QStringLiteral("Number of Errors by type")},
    {"label_list_widget_4", QStringLiteral("Total working time values")},
    {"label_list_widget_5", QStringLiteral("Registered maximum values")},
    {"label_79", QStringLiteral("ERROR")},
    {"label_82", QStringLiteral("DATE")},
    {"label_86", QStringLiteral("TIME")},
    {"label_84", QStringLiteral("Start Date")},
    {"label_88", QStringLiteral("Software Version")},
    {"buttonOpenConfig", QStringLiteral("Open file")},
    {"buttonCreateNewConfig", QStringLiteral("Create New")},
    {"buttonSaveConfig", QStringLiteral("Save File")},
    {"buttonSaveConfigAs", QStringLiteral("Save As")},
    {"label_109", QStringLiteral("Thermal Shutdown")},
    {"label_103", QStringLiteral("Currency")},
    {"label_69", QStringLiteral("Operation Mode")},
    {"label_111", QStringLiteral("OPL Mode")},
    {"label_112", QStringLiteral("Automatic Mode")},
    {"label_108", QStringLiteral("Payment Mode")},
    {"label_122", QStringLiteral("Central of Payments")},
    {"label_124", QStringLiteral("Coins")},
    {"label_126", QStringLiteral("Credit Card")},
    {"label_110", QStringLiteral("Water Saving")},
    {"label_127", QStringLiteral("MINIMUM")},
    {"label_128", QStringLiteral("MEDIUM")},
    {"label_129", QStringLiteral("MAXIMUM")},
    {"label_102", QStringLiteral("Buzzer")},
    {"label_75", QStringLiteral("Heating Type")},
    {"label_116", QStringLiteral("Warm Water")},
    {"label_118", QStringLiteral("Electricity")},
    {"label_119", QStringLiteral("Steam")},
    {"label_106", QStringLiteral("Language selection")},
    {"label_104", QStringLiteral("Date and Time format")},
    {"label_107", QStringLiteral("Measurement Units")},
    {"config_button_weight_kg", QStringLiteral("Kilograms")},
    {"config_button_weight_lb", QStringLiteral("Pounds")},
    {"config_button_mm", QStringLiteral("Milimeters")},
    {"config_button_inch", QStringLiteral("Inches")},
    {"label_105", QStringLiteral("HUD OPL OFF screen")},
    {"label_130", QStringLiteral("HUD OPL Main screen")},
    {"label_131", QStringLiteral("HUD OPL Execution screen")},
    {"label_134", QStringLiteral("WELCOME TEXT")},
    {"label_135", QStringLiteral("DATE")},
    {"label_136", QStringLiteral("TIME")},
    {"label_137", QStringLiteral("CONFIG")},
    {"label_139", QStringLiteral("LOAD")},
    {"label_140", QStringLiteral("TIME")},
    {"label_142", QStringLiteral("STOP")},
    {"label_143", QStringLiteral("CONFIG SUBMENU")},
    {"label_144", QStringLiteral("REMAINING TIME")},
    {"label_145", QStringLiteral("PAUSE")},
    {"label_146", QStringLiteral("CONTROLS")},
    {"label_147", QStringLiteral("Automatic shutdown")},
    {"label_148", QStringLiteral("Power saving")},
    {"label_19", QStringLiteral("Config Comments")},
    {"label_149", QStringLiteral("HUD AUTO OFF screen")},
    {"label_150", QStringLiteral("HUD AUTO Main screen")},
    {"label_151", QStringLiteral("HUD AUTO Execution screen")},
    {"label_152", QStringLiteral("ID")},
    {"label_156", QStringLiteral("LOGO")},
    {"label_157", QStringLiteral("WELCOME TEXT")},
    {"label_159", QStringLiteral("ID")},
    {"label_161", QStringLiteral("TIME")},
    {"label_164", QStringLiteral("ID")},
    {"label_165", QStringLiteral("TIME")},
    {"label_167", QStringLiteral("STOP")},
    {"label_168", QStringLiteral("REMAINING TIME")},
    {"label_138", QStringLiteral("DATE")},
    {"label_158", QStringLiteral("Washing Machine ID number")},
    {"label_162", QStringLiteral("Description")},
    {"label_163", QStringLiteral("ID")},
    {"config_id_edit_cancel", QStringLiteral("CANCEL")},
    {"config_id_edit_ok", QStringLiteral("OK")},
    {"label_171", QStringLiteral("Welcome text")},
    {"config_text_edit_ok", QStringLiteral("OK")},
    {"config_text_edit_cancel", QStringLiteral("CANCEL")},
    {"label_172", QStringLiteral("Write your welcome text. Max. 100 characters.")},
    {"buttonOpenPricePlan", QStringLiteral("Open file")},
    {"buttonCreateNewPricePlan", QStringLiteral("Create New")},
    {"buttonSavePricePlan", QStringLiteral("Save File")},
    {"buttonSavePricePlanAs", QStringLiteral("Save As")},
    {"label_21", QStringLiteral("Price Plan Comments")},
    {"label_67", QStringLiteral("PRICE")},
    {"label_68", QStringLiteral("DISCOUNT")},
    {"buttonSelectProgram6", QStringLiteral("Program 6")},
    {"buttonSelectProgram2", QStringLiteral("Program 2")},
    {"buttonRepeatSaturday", QStringLiteral("Sa")},
    {"buttonRepeatMonday", QStringLiteral("Mo")},
    {"label_56", QStringLiteral("REPEAT DAYS OF THE WEEK")},
    {"buttonSelectProgram4", QStringLiteral("Program 4")},
    {"label_49", QStringLiteral("ASOCIATED PROGRAMS")},
    {"buttonSelectProgram3", QStringLiteral("Program 3")},
    {"label_60", QStringLiteral("END")},
    {"buttonRepeatThursday", QStringLiteral("Th")},
    {"buttonRepeatSunday", QStringLiteral("Sun")},
    {"buttonSelectProgram5", QStringLiteral("Program 5")},
    {"buttonSelectProgram1", QStringLiteral("Program 1")},
    {"buttonRepeatWednesday", QStringLiteral("We")},
    {"label_58", QStringLiteral("START")},
    {"label_54", QStringLiteral("Price Plan Config")},
    {"label_55", QStringLiteral("SET PRICE OR DISCOUNT")},
    {"buttonRepeatTuesday", QStringLiteral("Tu")},
    {"buttonRepeatFriday", QStringLiteral("Fr")},
};

// Picture buttons and labels to which retranslateUi gives an empty text.
const char *const emptyTexts[] = {
    "graphLevelButton",
    "graphTempButton",
    "config_button_thermal_shutdown_off",
    "config_button_thermal_shutdown_on",
    "config_button_opl",
    "config_button_auto",
    "config_button_coins",
    "config_button_credit_card",
    "config_button_central_payment",
    "config_button_water_save_min",
    "config_button_water_save_med",
    "config_button_water_save_max",
    "config_button_buzzer_on",
    "config_button_buzzer_off",
    "config_button_electricity",
    "config_button_warm_water",
    "config_button_steam",
    "config_button_hud_id_off",
    "config_button_hud_id_on",
    "config_button_hud_logo_off",
    "config_button_hud_logo_on",
    "config_button_hud_id_edit",
    "config_button_hud_text_on",
    "config_button_hud_date_off",
    "config_button_hud_text_off",
    "config_button_hud_text_edit",
    "config_button_hud_date_on",
    "config_button_hud_time_main_on",
    "config_button_hud_time_main_off",
    "config_button_hud_config_on",
    "config_button_hud_load_off",
    "config_button_hud_config_off",
    "config_button_hud_load_on",
    "config_button_hud_stop_off",
    "config_button_hud_time_execution_on",
    "config_button_hud_stop_on",
    "config_button_hud_time_execution_off",
    "config_button_hud_pause_off",
    "config_button_hud_remaining_time_on",
    "config_button_hud_pause_on",
    "config_button_hud_remaining_time_off",
    "config_button_hud_submenu_on",
    "config_button_hud_submenu_off",
    "config_button_hud_controls_on",
    "config_button_hud_controls_off",
    "config_button_hud_power_saving",
    "config_button_hud_automatic_shutdown",
    "config_button_hud_auto_off_id_off",
    "config_button_hud_auto_off_id_on",
    "config_button_hud_auto_logo_off",
    "config_button_hud_auto_logo_on",
    "config_button_hud_auto_off_id_edit",
    "config_button_hud_auto_text_on",
    "config_button_hud_auto_text_off",
    "config_button_hud_auto_text_edit",
    "config_button_hud_auto_main_id_on",
    "config_button_hud_auto_main_time_off",
    "config_button_hud_auto_main_id_off",
    "config_button_hud_auto_main_time_on",
    "config_button_hud_auto_execution_id_off",
    "config_button_hud_auto_execution_id_on",
    "config_button_hud_auto_execution_stop_off",
    "config_button_hud_auto_execution_stop_on",
    "config_button_hud_auto_execution_time_on",
    "config_button_hud_auto_execution_time_off",
    "config_button_hud_auto_execution_remaining_time_on",
    "config_button_hud_auto_execution_remaining_time_off",
    "config_button_hud_auto_date_off",
    "config_button_hud_auto_date_on",
    "buttonDelta",
    "buttonPrice",
    "label_price_absolute_delta",
};

// Raise lists; every other container of these tabs stacks in creation order.
const std::map<QString, QStringList> raiseLists = {
    {QStringLiteral("tab_4"),
     {"label_historic_serial_number",
      "label_historic_model",
      "buttonSaveHistorical",
      "label_77",
      "buttonSaveHistoricalAs",
      "buttonPrintHistorical",
      "label_85",
      "label_74",
      "buttonOpenHistorical",
      "label_78",
      "label_83",
      "listWidget_2",
      "label_historic_operation_mode",
      "label_historic_time",
      "label_87",
      "label_historical_name",
      "label_historic_date",
      "label_historic_warming_type",
      "label_80",
      "label_20",
      "commentsHistorics",
      "label_list_widget_1",
      "label_list_widget_2",
      "label_list_widget_3",
      "label_list_widget_4",
      "label_list_widget_5",
      "label_list_widget_1_num",
      "label_list_widget_2_num",
      "label_list_widget_3_num",
      "label_list_widget_4_num",
      "label_list_widget_5_num",
      "label_84",
      "label_88",
      "label_historic_start_date",
      "label_historic_sw_version",
      "working_times_frame",
      "individual_output_frame",
      "max_values_frame",
      "num_errors_frame",
      "frame_errors"}},
    {QStringLiteral("tab_5"),
     {"buttonOpenConfig",
      "buttonCreateNewConfig",
      "buttonSaveConfig",
      "buttonSaveConfigAs",
      "listWidget_Config_Washer",
      "label_config_name",
      "label_19",
      "commentsConfig",
      "thermal_shutdown_frame",
      "currency_frame",
      "operation_mode_frame",
      "pay_mode_frame",
      "water_saving_frame",
      "buzzer_frame",
      "heating_type_frame",
      "date_time_format_frame",
      "hud_frame",
      "hud_auto_frame",
      "hud_id_edit_frame",
      "hud_text_edit_frame",
      "measurement_units_frame",
      "language_frame"}},
    {QStringLiteral("tab_6"),
     {"frame_plan", "buttonOpenPricePlan", "buttonCreateNewPricePlan", "buttonSavePricePlan",
      "buttonSavePricePlanAs", "label_plan_name", "label_21", "commentsPricePlan"}},
    {QStringLiteral("hud_id_edit_frame"),
     {"label_162", "label_158", "label_163", "config_id_edit_cancel", "config_id_edit_ok",
      "config_id_edit_input"}},
};

// Translates every text of the form's context into "[source]", so that a test
// can tell the texts retranslateUi sets from those setupUi sets once.
class MarkingTranslator : public QTranslator
{
public:
    // QTranslator::isEmpty() reports true while no translation file is loaded. This translator
    // loads none but must still count as holding translations, so it returns false
    // unconditionally.
    bool isEmpty() const override { return false; }
    // Called for each tr lookup while the translator is installed. The disambiguation and plural
    // count are ignored, so every source text of the form's context maps to one marked string
    // whatever those arguments are.
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        // Any other context gets a null string, which makes Qt fall back to the source text. As a
        // result, only the form's own texts are marked and the test harness's texts stay as they
        // are.
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        // The source text is read as UTF-8 and wrapped in brackets. For example, "Save As" becomes
        // "[Save As]", which is the form retranslatedTexts builds from translatedTexts for its
        // comparison.
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

// Reads the "text" aspect of the named object through FormTest::aspect. Every text comparison in
// this file goes through this helper, so all of them use one access path.
QString textOf(const QString &name) {
    return aspect(name, QStringLiteral("text"));
}

// Lists the direct children of a container in table order, which is their creation order. Only the
// parent column is matched, so grandchildren are excluded. A container whose only listed child is
// a layout, such as chart, yields an empty list.
QStringList childrenOf(const QString &parent) {
    QStringList names;
    for (const Control &c : controls) {
        // The parent is compared by name and layouts are dropped in the same test. For example,
        // for "hud_id_edit_frame" this returns label_158, label_162, label_163, the two buttons
        // and config_id_edit_input, in the table's order.
        if (parent == QLatin1String(c.parent) && qstrcmp(c.cls, "QGridLayout") != 0)
            names << QLatin1String(c.name);
    }
    return names;
}

// Returns the page itself followed by everything created under it, at any depth, with layouts
// excluded. This is the list creationOrder expects back and the list italicOff scans for Config
// labels.
QStringList widgetsOfTab(const QString &tab) {
    // Depth-first creation order: a page, then its controls, a container's children
    // right after the container.
    QStringList names;
    // True while the rows belong to the requested tab. It starts false so that nothing before the
    // first page row is taken.
    bool in = false;
    for (const Control &c : controls) {
        // The flag is re-evaluated at each page row, so every page row both ends the previous
        // tab's run and may start the next one. For example, for "tab_4" the run starts at the
        // tab_4 row and ends at the tab_5 row, while for "tab_6" it runs to the end of the table.
        if (qstrcmp(c.parent, "tabWidget") == 0)
            in = tab == QLatin1String(c.name);
        // The page row itself passes this test, so the returned list begins with the page name.
        // Layout rows are skipped even inside the run.
        if (in && qstrcmp(c.cls, "QGridLayout") != 0)
            names << QLatin1String(c.name);
    }
    return names;
}

// The objects of the frame, tab_1, tab_2 and the settings panel, by class, once the
// harness lists them.
QVector<QPair<QString, QString>> otherPartsExpected() {
    // Pairs are (class, name), in the same order wholeFormCounts uses for this file's controls, so
    // both sources can be appended to one list. When FORMTEST_FRAME_EXPECTED is not defined,
    // nothing is added and the function returns an empty vector.
    QVector<QPair<QString, QString>> names;
#ifdef FORMTEST_FRAME_EXPECTED
    // Each entry the harness lists is converted from its C strings into a (class, name) pair. The
    // entries keep the harness's order.
    for (const FormTest::Expected &e : FormTest::frameExpected())
        names.append({QLatin1String(e.cls), QLatin1String(e.name)});
#endif
    // Returned by value. Its only caller appends the pairs to its own list and then counts them.
    return names;
}

// True only when all three conditions hold: the font was set on the widget itself (WA_SetFont),
// the font's style field was set explicitly rather than inherited (StyleResolved is present in the
// resolve mask), and that style is not italic. A font inherited from the parent, or one set
// without touching the style, does not count.
bool italicSetOff(const QWidget *w) {
    return w->testAttribute(Qt::WA_SetFont) && (w->font().resolve() & QFont::StyleResolved)
        && !w->font().italic();
}

} // namespace

// QtTest runs initTestCase first and then the private slots in declaration order, all against one
// shared form. Slots that change the form (retranslatedTexts, pricePlanFields,
// currencyButtonsDoNotToggle) reset what they touched, because slots after them, such as
// statisticsTables, read setup texts and values.
class TestFormTabs : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any other slot. The shared form is therefore reached before any check
    // depends on it, and later slots use the same form through FormTest.
    void initTestCase() { FormTest::form(); }
    void tree();
    // Supplies the rows for creationOrder. QtTest calls it first and then runs creationOrder once
    // for each row it adds.
    void creationOrder_data();
    void creationOrder();
    void memberOrder();
    void stacking();
    void wholeFormCounts();
    void spotChecks_data();
    void spotChecks();
    void configPageFrames();
    void languageGrid();
    void currencyGrid();
    void screenItemPairs();
    void italicOff();
    void headerLabelsArePlainText();
    void setupTexts();
    void retranslatedTexts();
    void statisticsTables();
    void historicalSelector();
    void chartLayout();
    void pricePlanFields();
    void currencyButtonsDoNotToggle();
};

// Compares every table row's class and parent with what the form reports. All mismatches are
// collected so that one run lists every wrong object instead of stopping at the first.
void TestFormTabs::tree() {
    QStringList wrong;
    for (const Control &c : controls) {
        const QString name = QLatin1String(c.name);
        const QString cls = aspect(name, QStringLiteral("class"));
        const QString parent = aspect(name, QStringLiteral("parent"));
        // A row is wrong if either the class or the parent differs. The message puts the found
        // pair next to the expected one, e.g. "label_6: QLabel in tab_4, expected QLabel in
        // tab_3".
        if (cls != QLatin1String(c.cls) || parent != QLatin1String(c.parent))
            wrong << QStringLiteral("%1: %2 in %3, expected %4 in %5")
                         .arg(name, cls, parent, QLatin1String(c.cls), QLatin1String(c.parent));
    }
    // An empty list means every row matched. Otherwise the full report is printed one object per
    // line.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// One data row per page, named after the page, so a failure names the tab whose order broke
// without further tracing.
void TestFormTabs::creationOrder_data() {
    QTest::addColumn<QString>("tab");
    for (const char *tab : {"tab_3", "tab_4", "tab_5", "tab_6"})
        QTest::newRow(tab) << QString::fromLatin1(tab);
}

// Gives FormTest::creationOrder the expected list of page, children and grandchildren, and
// requires the same list back. Membership and order must both agree.
void TestFormTabs::creationOrder() {
    QFETCH(QString, tab);
    const QStringList expected = widgetsOfTab(tab);
    QCOMPARE(FormTest::creationOrder(expected), expected);
}

void TestFormTabs::memberOrder() {
    // The members follow the creation order; the chart's layout comes right
    // after the chart, and these pages lie between tab_2's and the settings panel.
    const qptrdiff offsets[] = {
        FORM_MEMBER_OFFSET(tab_2),
        FORM_MEMBER_OFFSET(tab_3),
        FORM_MEMBER_OFFSET(label_rabc_weight),
        FORM_MEMBER_OFFSET(chart),
        FORM_MEMBER_OFFSET(gridLayout_10),
        FORM_MEMBER_OFFSET(label_rabc_serial_number),
        FORM_MEMBER_OFFSET(label_66),
        FORM_MEMBER_OFFSET(tab_4),
        FORM_MEMBER_OFFSET(label_historic_sw_version),
        FORM_MEMBER_OFFSET(tab_5),
        FORM_MEMBER_OFFSET(config_button_currency_tok),
        FORM_MEMBER_OFFSET(config_button_currency_vef),
        FORM_MEMBER_OFFSET(config_text_edit_input),
        FORM_MEMBER_OFFSET(tab_6),
        FORM_MEMBER_OFFSET(label_plan_end_minute),
        FORM_MEMBER_OFFSET(background_frame_2),
    };
    // Pairwise check that each offset is strictly greater than the one before. On failure the
    // message is the index i of the later member. For example, if gridLayout_10 lay before chart,
    // the message would be 4, since chart is offsets[3] and gridLayout_10 is offsets[4].
    for (size_t i = 1; i < sizeof(offsets) / sizeof(offsets[0]); ++i)
        QVERIFY2(offsets[i - 1] < offsets[i], qPrintable(QString::number(i)));
}

// Each container named as a parent in the table, other than the tab widget itself, must stack its
// direct children in one of two orders: the order of its raise list if it has one, otherwise
// creation order.
void TestFormTabs::stacking() {
    QStringList containers;
    for (const Control &c : controls) {
        // Containers are collected in table order without duplicates. The list includes chart,
        // whose only listed child is a layout, so its expected child list is empty.
        if (!containers.contains(QLatin1String(c.parent)) && qstrcmp(c.parent, "tabWidget") != 0)
            containers << QLatin1String(c.parent);
    }
    // Checks the collection itself. hud_text_edit_frame is among the last containers in the table,
    // so finding it shows the loop covered the Config tab's frames.
    QVERIFY(containers.contains(QStringLiteral("hud_text_edit_frame")));
    for (const QString &container : qAsConst(containers)) {
        // The container must exist as a widget before its children can be ordered. On failure the
        // message names the container.
        QWidget *parent = FormTest::widget(container);
        QVERIFY2(parent, qPrintable(container));
        // A raise list replaces creation order as the expected result. The actual order is
        // computed from the children childrenOf lists, so a raise list must name exactly those
        // children, neither more nor fewer, for the comparison to pass.
        const auto raised = raiseLists.find(container);
        const QStringList expected
            = raised != raiseLists.end() ? raised->second : childrenOf(container);
        // FormTest::stackOrder receives the container and the table's child names. Its result must
        // equal either the raise list or the creation order.
        QCOMPARE(FormTest::stackOrder(parent, childrenOf(container)), expected);
    }
}

void TestFormTabs::wholeFormCounts() {
    // Counted over the names the form must have, never over findChildren().
    const std::map<QString, int> expected = {
        {QStringLiteral("QPushButton"), 494}, {QStringLiteral("QLabel"), 190},
        {QStringLiteral("QSpinBox"), 77},     {QStringLiteral("QDoubleSpinBox"), 2},
        {QStringLiteral("QLineEdit"), 8},     {QStringLiteral("QTextEdit"), 7},
        {QStringLiteral("QTableWidget"), 6},  {QStringLiteral("QListWidget"), 4},
        {QStringLiteral("QFrame"), 32},       {QStringLiteral("QTabWidget"), 1},
        {QStringLiteral("QCustomPlot"), 1},   {QStringLiteral("QWidget"), 7},
        {QStringLiteral("QGridLayout"), 2},   {QStringLiteral("QAction"), 53},
    };
    // Starts from this file's controls as (class, name) pairs and then appends the harness's list
    // of the other parts of the form, so the totals below cover the whole form rather than just
    // tabs 3 to 6.
    QVector<QPair<QString, QString>> names; // class, name
    for (const Control &c : controls)
        names.append({QLatin1String(c.cls), QLatin1String(c.name)});
    for (const auto &n : otherPartsExpected())
        names.append(n);

    // listed counts names per class as the lists give them, and found counts only those whose live
    // class matches. A class passes only when both counts equal its expected total, which tells a
    // wrong list apart from a wrong form.
    std::map<QString, int> listed, found;
    QStringList missing;
    for (const auto &n : qAsConst(names)) {
        // operator[] starts an unseen class at zero. A name whose live class differs still counts
        // in listed but is recorded among the names not found.
        ++listed[n.first];
        if (aspect(n.second, QStringLiteral("class")) == n.first)
            ++found[n.first];
        else
            missing << n.second;
    }
    QStringList report;
    // Only the classes in expected are reported. A class that appears in the lists but not in
    // expected shows up only in the total size checked at the end.
    for (const auto &e : expected) {
        // The message gives the expected count and both observed counts. For example, "QLabel:
        // expected 190, names listed 190, present 189" points at the form, not at the lists.
        if (listed[e.first] != e.second || found[e.first] != e.second)
            report << QStringLiteral("%1: expected %2, names listed %3, present %4")
                          .arg(e.first)
                          .arg(e.second)
                          .arg(listed[e.first])
                          .arg(found[e.first]);
    }
    // Names whose live class differs from the listed one are reported together on one line after
    // the per-class lines.
    if (!missing.isEmpty())
        report << QStringLiteral("missing or of another class: ") + missing.join(QLatin1Char(' '));
    QVERIFY2(report.isEmpty(), qPrintable(report.join(QLatin1Char('\n'))));
    // The expected map adds up to the same figure: 494 + 190 + 77 + 2 + 8 + 7 + 6 + 4 + 32 + 1 + 1
    // + 7 = 829 widget names, plus 2 layouts and 53 actions, for 884. The count therefore catches
    // duplicated or surplus list entries that the per-class counts alone would not.
    QCOMPARE(names.size(), 884); // 829 widgets, 2 layouts, 53 actions
}

// Each row names one object, one aspect and the exact string FormTest::aspect must return. The
// strings follow the formats used throughout: geometry as x,y,w,h; sizes as WxH; ranges as
// min..max/step, with a decimals count added for a double spin box; fonts as a point size with
// "bold" or as "inherited"; flags as a comma list, with an empty string for none.
void TestFormTabs::spotChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    // Expected style sheet shared by the right-aligned accent labels checked here, label_6 on
    // R.A.B.C. and label_74 on Historical.
    const QString accentRight = QStringLiteral("color: #32ADA5;qproperty-alignment: AlignRight;");
    // Background image that both the R.A.B.C. print-graph button and the Config save-as button
    // must carry.
    const QString guardar
        = QStringLiteral("background-image: url(:/Programs/01_Programas/boton_guardar_1.png);");
    // Full style sheet of the Historical tables checked here (errorsTable and max_values_table).
    // tableWidget on the R.A.B.C. tab must carry only its first part, the QScrollBar rule.
    const QString tableSheet = QStringLiteral(
        "QScrollBar{\nborder-color: gray;background-color: #313131;border-width: 1px;\n}"
        "\n\nQTableWidget{\ncolor: #32ADA5;\n}");
    // Local row type with the same three columns the data table declares. The loop below can then
    // add rows without converting each field by hand.
    const struct
    {
        const char *name;
        const char *what;
        QString expected;
    } rows[] = {
        // R.A.B.C.
        {"tab_3", "styleSheet", QStringLiteral("background: transparent;")},
        {"label_6", "geometry", QStringLiteral("8,127,140,20")},
        {"label_6", "styleSheet", accentRight},
        {"label_6", "font", QStringLiteral("10 bold")},
        {"label_6", "sizePolicy", QStringLiteral("Fixed/Preferred")},
        {"label_48", "sizePolicy", QStringLiteral("Preferred/Fixed")},
        {"label_rabc_program", "styleSheet", QString()},
        {"label_66", "styleSheet", QString()},
        {"label_73", "font", QStringLiteral("6")},
        {"label_73", "styleSheet", QStringLiteral("color: gray;")},
        {"graphLevelButton", "geometry", QStringLiteral("867,120,36,40")},
        {"graphLevelButton", "sizePolicy", QStringLiteral("Fixed/Fixed")},
        {"graphLevelButton", "flags", QStringLiteral("flat")},
        {"graphTempButton", "styleSheet",
         QStringLiteral("background-image: url(:/RABC/03RABC/botonTemp_1.png);")},
        {"buttonOpenRABC", "geometry", QStringLiteral("6,17,281,26")},
        {"buttonPrintRABCGraph", "styleSheet", guardar},
        {"buttonPrintRABCGraph", "geometry", QStringLiteral("845,619,138,25")},
        // the table with a maximum width of 0 keeps its minimum width
        {"tableWidget", "geometry", QStringLiteral("24,290,260,251")},
        {"tableWidget", "minimumSize", QStringLiteral("260x0")},
        {"tableWidget", "maximumSize", QStringLiteral("0x16777215")},
        {"tableWidget", "sizePolicy", QStringLiteral("Preferred/Preferred")},
        {"tableWidget", "columnCount", QStringLiteral("0")},
        {"tableWidget", "rowCount", QStringLiteral("0")},
        {"tableWidget", "styleSheet",
         QStringLiteral("QScrollBar{\nborder-color: gray;background-color: #313131;"
                        "border-width: 1px;\n}")},
        {"chart", "geometry", QStringLiteral("373,172,571,431")},
        {"chart", "sizePolicy", QStringLiteral("MinimumExpanding/MinimumExpanding")},
        {"chart", "minimumSize", QStringLiteral("300x300")},
        {"label_rabc_name", "readOnly", QStringLiteral("false")},
        {"commentsRABC", "styleSheet", QStringLiteral("color: #32ADA5;")},
        {"commentsRABC", "enabled", QStringLiteral("true")},
        // Historical
        {"label_74", "geometry", QStringLiteral("80,288,191,20")},
        {"label_74", "styleSheet", accentRight},
        {"label_77", "sizePolicy", QStringLiteral("Fixed/Preferred")},
        {"label_84", "geometry", QStringLiteral("8,232,140,16")},
        {"buttonOpenHistorical", "styleSheet",
         QStringLiteral("background-image: url(:/RABC/03RABC/botonAbrirRABC_1.png);")},
        {"buttonSaveHistorical", "geometry", QStringLiteral("565,619,138,25")},
        {"listWidget_2", "geometry", QStringLiteral("5,325,287,144")},
        {"listWidget_2", "sizePolicy", QStringLiteral("Preferred/Expanding")},
        {"listWidget_2", "minimumSize", QStringLiteral("0x0")},
        {"listWidget_2", "maximumSize", QStringLiteral("16777215x16777215")},
        {"listWidget_2", "font", QStringLiteral("8 bold")},
        {"listWidget_2", "styleSheet",
         QStringLiteral("QListWidget#listWidget_2::item{\n\tbackground-image: "
                        "url(:/Historic/04Historico/botonHistorico_1.png);\n\tmin-height:28px;"
                        "\n\tcolor: white;\n}")},
        {"label_list_widget_3", "styleSheet", QStringLiteral("text-align: right;")},
        {"label_list_widget_3", "font", QStringLiteral("inherited")},
        {"label_list_widget_5_num", "font", QStringLiteral("7")},
        {"frame_errors", "geometry", QStringLiteral("340,65,651,550")},
        {"frame_errors", "frame", QStringLiteral("StyledPanel/Raised")},
        {"errorsTable", "geometry", QStringLiteral("10,30,621,520")},
        {"errorsTable", "sizePolicy", QStringLiteral("Expanding/Expanding")},
        {"errorsTable", "styleSheet", tableSheet},
        {"max_values_table", "styleSheet", tableSheet},
        {"label_95", "geometry", QStringLiteral("180,5,131,16")},
        {"label_91", "geometry", QStringLiteral("515,5,91,16")},
        {"label_96", "font", QStringLiteral("10 bold")},
        {"label_20", "font", QStringLiteral("10")},
        // Config
        {"buttonOpenConfig", "flags", QStringLiteral("flat")},
        {"buttonCreateNewConfig", "flags", QString()},
        {"buttonSaveConfig", "flags", QString()},
        {"buttonSaveConfigAs", "flags", QString()},
        {"buttonSaveConfigAs", "styleSheet", guardar},
        {"listWidget_Config_Washer", "geometry", QStringLiteral("30,90,272,245")},
        {"listWidget_Config_Washer", "font", QStringLiteral("10 bold")},
        {"listWidget_Config_Washer", "sizePolicy", QStringLiteral("Preferred/Preferred")},
        {"listWidget_Config_Washer", "count", QStringLiteral("10")},
        {"listWidget_Config_Washer", "sortingEnabled", QStringLiteral("false")},
        {"listWidget_Config_Washer", "styleSheet",
         QStringLiteral("QListWidget#listWidget_Config_Washer::item{\n\tbackground-image: "
                        "url(:/Config/05Config/botonConfig_1_change.png);\n\tmin-height:24px;"
                        "\n\tcolor: #E6E6E6;\n}")},
        {"label_19", "geometry", QStringLiteral("40,555,241,21")},
        {"label_19", "font", QStringLiteral("10")},
        {"label_19", "sizePolicy", QStringLiteral("Preferred/Preferred")},
        {"label_69", "sizePolicy", QStringLiteral("Preferred/Fixed")},
        {"label_103", "geometry", QStringLiteral("60,30,571,19")},
        {"label_109", "geometry", QStringLiteral("60,30,571,19")},
        {"label_106", "geometry", QStringLiteral("60,30,581,19")},
        {"config_button_opl", "geometry", QStringLiteral("60,75,42,42")},
        {"config_button_opl", "font", QStringLiteral("inherited")},
        {"config_button_steam", "styleSheet",
         QStringLiteral("QPushButton{\nbackground-image: "
                        "url(:/Config/05Config/02/botonConfig02steam_1.png);\n}")},
        {"label_119", "geometry", QStringLiteral("120,245,521,19")},
        {"config_button_water_save_med", "geometry", QStringLiteral("280,80,131,28")},
        {"config_button_water_save_med", "font", QStringLiteral("10")},
        {"label_128", "geometry", QStringLiteral("320,60,71,19")},
        {"label_128", "font", QStringLiteral("7 bold")},
        {"config_button_buzzer_on", "geometry", QStringLiteral("280,80,131,28")},
        {"config_button_buzzer_off", "styleSheet",
         QStringLiteral("QPushButton{\nbackground-image: "
                        "url(:/Config/05Config/09/botonConfig09off_1.png);\n}")},
        {"config_button_date_m_d_y", "geometry", QStringLiteral("440,70,131,28")},
        {"config_button_temp_f", "styleSheet",
         QStringLiteral(
             "QPushButton{\nbackground-image: "
             "url(:/Config/05Config/04/botonConfig03lenguaje_1.png);\ncolor: #32ADA5;\n}")},
        {"config_button_inch", "geometry", QStringLiteral("290,200,131,28")},
        {"config_button_inch", "flags", QStringLiteral("flat")},
        {"config_button_hud_id_edit", "geometry", QStringLiteral("374,70,45,36")},
        {"config_button_hud_id_edit", "styleSheet",
         QStringLiteral("QPushButton{\nbackground-image: "
                        "url(:/Config/05Config/10/botonConfig10edit_1.png);\n}")},
        {"config_button_hud_power_saving", "geometry", QStringLiteral("228,495,42,42")},
        {"config_button_hud_power_saving", "styleSheet",
         QStringLiteral("QPushButton{\nbackground-image: "
                        "url(:/Config/05Config/10/botonConfig10ahorro_1.png);\n}")},
        {"config_button_hud_automatic_shutdown", "styleSheet",
         QStringLiteral("QPushButton{\nbackground-image: "
                        "url(:/Config/05Config/10/botonConfig10apagado_1.png);\n}")},
        {"label_147", "geometry", QStringLiteral("110,520,111,19")},
        {"label_147", "font", QStringLiteral("7 bold")},
        {"label_132", "font", QStringLiteral("6 bold")},
        {"label_138", "geometry", QStringLiteral("492,101,151,19")},
        {"config_button_hud_auto_execution_remaining_time_off", "geometry",
         QStringLiteral("490,461,45,36")},
        {"config_id_edit_input", "range", QStringLiteral("1..99/1")},
        {"config_id_edit_input", "value", QStringLiteral("1")},
        {"config_id_edit_input", "font", QStringLiteral("inherited")},
        {"config_id_edit_ok", "styleSheet",
         QStringLiteral("background-image: url(:/Phases/02_Fases/Popup/botonOkCancel_1.png);")},
        {"config_id_edit_ok", "flags", QStringLiteral("flat")},
        {"label_162", "styleSheet", QStringLiteral("color: gray;")},
        {"label_162", "font", QStringLiteral("8 bold")},
        {"label_remaining_characters", "geometry", QStringLiteral("480,175,151,20")},
        {"config_text_edit_input", "geometry", QStringLiteral("120,100,491,81")},
        {"config_text_edit_input", "font", QStringLiteral("10")},
        {"config_text_edit_input", "styleSheet", QStringLiteral("color: black;")},
        {"label_config_name", "readOnly", QStringLiteral("false")},
        // Price Plan
        {"frame_plan", "geometry", QStringLiteral("-1,59,991,481")},
        {"frame_plan", "frame", QStringLiteral("StyledPanel/Raised")},
        {"buttonOpenPricePlan", "styleSheet",
         QStringLiteral("background-image: url(:/Config/05Config/botonAbrirConfiguracion_1.png);")},
        {"buttonCreateNewPricePlan", "flags", QStringLiteral("flat")},
        {"label_21", "geometry", QStringLiteral("40,540,241,21")},
        {"commentsPricePlan", "geometry", QStringLiteral("36,562,241,70")},
        {"buttonSelectProgram1", "flags", QStringLiteral("flat")},
        {"buttonSelectProgram3", "flags", QStringLiteral("flat")},
        {"buttonSelectProgram4", "flags", QString()},
        {"buttonSelectProgram6", "flags", QString()},
        {"buttonSelectProgram6", "geometry", QStringLiteral("40,370,242,48")},
        {"buttonSelectProgram6", "font", QStringLiteral("12 bold")},
        {"buttonSelectProgram2", "styleSheet",
         QStringLiteral("background-image: url(:/PricePlan/06Precios/botonPrecio_1.png);")},
        {"buttonRepeatSunday", "geometry", QStringLiteral("700,430,42,42")},
        {"buttonRepeatMonday", "sizePolicy", QStringLiteral("Fixed/Fixed")},
        {"buttonRepeatMonday", "font", QStringLiteral("10 bold")},
        {"buttonRepeatMonday", "flags", QStringLiteral("flat")},
        {"buttonPrice", "styleSheet",
         QStringLiteral("background-image: url(:/PricePlan/06Precios/botonPrecioCoins_1.png);")},
        {"buttonDelta", "geometry", QStringLiteral("435,310,42,42")},
        {"label_price_absolute_delta", "geometry", QStringLiteral("605,279,22,44")},
        {"label_price_absolute_delta", "font", QStringLiteral("inherited")},
        {"label_price_absolute_delta", "styleSheet",
         QStringLiteral("background-image: url(:/PricePlan/06Precios/iconoPrecio.png);")},
        {"label_67", "font", QStringLiteral("8 bold")},
        {"label_67", "styleSheet", QStringLiteral("color: gray;")},
        {"label_54", "geometry", QStringLiteral("398,40,591,19")},
        {"label_plan_start_day", "range", QStringLiteral("1..31/1")},
        {"label_plan_end_month", "range", QStringLiteral("1..12/1")},
        {"label_plan_start_year", "range", QStringLiteral("0..9999/1")},
        {"label_plan_end_hour", "range", QStringLiteral("0..23/1")},
        {"label_plan_end_hour", "styleSheet", QStringLiteral("color: #32ADA5;")},
        {"label_plan_price", "range", QStringLiteral("0..999.99/0.5/2")},
        {"label_plan_price", "styleSheet", QString()},
        {"label_plan_start_minute", "geometry", QStringLiteral("720,73,36,34")},
        {"label_plan_start_minute", "inputMask", QString()},
        {"label_plan_end_minute", "maxLength", QStringLiteral("32767")},
    };
    // Rows are named "name what", e.g. "label_6 geometry", so a failing row points at one aspect
    // of one object. Names and aspects are ASCII, so Latin-1 conversion keeps them unchanged.
    for (const auto &r : rows)
        QTest::addRow("%s %s", r.name, r.what)
            << QString::fromLatin1(r.name) << QString::fromLatin1(r.what) << r.expected;
}

// One comparison per data row. QtTest reports each row separately, so one wrong aspect does not
// hide the others.
void TestFormTabs::spotChecks() {
    QFETCH(QString, name);
    QFETCH(QString, what);
    QFETCH(QString, expected);
    QCOMPARE(aspect(name, what), expected);
}

void TestFormTabs::configPageFrames() {
    // Fourteen frames share one rectangle; the list rows switch between them.
    const char *frames[]
        = {"thermal_shutdown_frame",  "currency_frame",     "operation_mode_frame",
           "pay_mode_frame",          "water_saving_frame", "buzzer_frame",
           "heating_type_frame",      "language_frame",     "date_time_format_frame",
           "measurement_units_frame", "hud_frame",          "hud_auto_frame",
           "hud_id_edit_frame",       "hud_text_edit_frame"};
    // Each frame is checked for the same four things: shared rectangle, frame shape, empty style
    // sheet and parent tab_5.
    for (const char *f : frames) {
        const QString name = QLatin1String(f);
        // 340,65,651,550 is also the rectangle frame_errors carries in the spot checks, so the
        // Config and Historical pages occupy the same area of their tabs.
        QCOMPARE(aspect(name, QStringLiteral("geometry")), QStringLiteral("340,65,651,550"));
        QCOMPARE(aspect(name, QStringLiteral("frame")), QStringLiteral("StyledPanel/Raised"));
        QCOMPARE(aspect(name, QStringLiteral("styleSheet")), QString());
        QCOMPARE(aspect(name, QStringLiteral("parent")), QStringLiteral("tab_5"));
        // None of the frames may be hidden. All fourteen stay visible at once, so which one is
        // seen depends on the tab_5 stacking order alone.
        QVERIFY(!FormTest::widget(name)->isHidden());
    }
    // The Historical pages share the same rectangle.
    for (const char *f : {"working_times_frame", "individual_output_frame", "max_values_frame",
                          "num_errors_frame", "frame_errors"})
        QCOMPARE(aspect(QLatin1String(f), QStringLiteral("geometry")),
                 QStringLiteral("340,65,651,550"));
}

void TestFormTabs::languageGrid() {
    // Column by column from the top, as the configuration numbers the languages.
    const struct
    {
        // Suffix appended to "config_button_lang_" to form the object name. The grid position, not
        // the suffix, fixes the button's place.
        const char *suffix;
        // Exact expected text, including its leading spaces. The two empty_ entries expect a null
        // string, i.e. no text.
        QString text;
    } grid[3][12] = {
        {{"esp", QStringLiteral("     Espa\u00F1ol")},
         {"eng", QStringLiteral("     English")},
         {"french", QStringLiteral("     Fran\u00E7ais")},
         {"de", QStringLiteral("     Deutsch")},
         {"it", QStringLiteral("     Italiano")},
         {"port", QStringLiteral("     Portugu\u00EAs")},
         {"polski", QStringLiteral("     Polski")},
         {"turk", QStringLiteral("     T\u00FCrk\u00E7e")},
         {"cestina", QStringLiteral("     \u010Ce\u0161tina")},
         {"eusk", QStringLiteral("     Euskara")},
         {"cat", QStringLiteral("     Catal\u00E1")},
         {"gal", QStringLiteral("     Galego")}},
        {{"svenska", QStringLiteral("     Svenska")},
         {"nederlands", QStringLiteral("     Nederlands")},
         {"magyar", QStringLiteral("     Magyar")},
         {"suomalainen", QStringLiteral("     Suomi")},
         {"eesti", QStringLiteral("     Eesti")},
         {"norsk", QStringLiteral("     Norsk")},
         {"slovenski", QStringLiteral("     Sloven\u0161\u010Dina")},
         {"slovensky", QStringLiteral("     Sloven\u010Dina")},
         {"hrvatski", QStringLiteral("     Hrvatski")},
         {"lietuviu", QStringLiteral("     Lietuvi\u0173")},
         {"roman", QStringLiteral("     Rom\u00E2n\u0103")},
         {"greek", QStringLiteral("     \u03B5\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC")}},
        {{"russky", QStringLiteral("     P\u0443\u0441\u0441\u043A\u0438\u0439")},
         {"bulgarski",
          QStringLiteral("     \u0411\u044A\u043B\u0433\u0430\u0440\u0441\u043A\u0438 "
                         "\u0435\u0437\u0438\u0300\u043A")},
         {"chi", QStringLiteral("     \u7C21\u9AD4\u4E2D\u6587")},
         {"arab", QStringLiteral("     \u0627\u0644\u0639\u0631\u0628\u064A\u0629   ")},
         {"tail", QStringLiteral("     \u0E44\u0E17\u0E22")},
         {"kor", QStringLiteral("     \uD55C\uAD6D\uC5B4")},
         {"jap", QStringLiteral("     \u65E5\u672C\u8A9E")},
         {"hebr", QStringLiteral("     \u05E2\u05D1\u05E8\u05D9\u05EA ")},
         {"hindi", QStringLiteral("     \u0939\u093F\u0928\u094D\u0926\u0940")},
         {"taiw", QStringLiteral("      \u7E41\u9AD4\u4E2D\u6587")},
         {"empty_1", QString()},
         {"empty_2", QString()}},
    };
    // One style sheet that every language button must carry, text-align: left included, so the
    // leading spaces of each text line up the same way.
    const QString sheet = QStringLiteral(
        "QPushButton{\nbackground-image: url(:/Config/05Config/03/botonConfig03lenguaje_1.png);"
        "\ncolor: #32ADA5;\ntext-align: left;\n}");
    // c is the column and r the row. Geometry steps 150 across and 35 down from 140,80. For
    // example, c 2 and r 3 (the grid's "arab" entry) gives 440,185,131,28.
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 12; ++r) {
            // The name is built from the grid entry, so a button moved to another cell fails on
            // geometry, not on lookup.
            const QString name
                = QStringLiteral("config_button_lang_") + QLatin1String(grid[c][r].suffix);
            // All 36 buttons, the two empty ones included, must live directly in language_frame.
            QCOMPARE(aspect(name, QStringLiteral("parent")), QStringLiteral("language_frame"));
            QCOMPARE(aspect(name, QStringLiteral("geometry")),
                     QStringLiteral("%1,%2,131,28").arg(140 + 150 * c).arg(80 + 35 * r));
            // Compared code point by code point, so that a look-alike letter fails.
            QVERIFY2(textOf(name).toUcs4() == grid[c][r].text.toUcs4(), qPrintable(name));
            // Style, font and flags are the same for every cell. Only geometry and text vary
            // across the grid.
            QCOMPARE(aspect(name, QStringLiteral("styleSheet")), sheet);
            QCOMPARE(aspect(name, QStringLiteral("font")), QStringLiteral("10"));
            QCOMPARE(aspect(name, QStringLiteral("flags")), QStringLiteral("flat"));
        }
    }
    // The irregular names, spelled out.
    QCOMPARE(textOf(QStringLiteral("config_button_lang_russky")).at(5), QChar(0x0050));
    // The last three code points must be U+0438, the combining U+0300 and U+043A. The accent must
    // therefore stay a separate combining mark and not be folded into a precomposed letter.
    QCOMPARE(textOf(QStringLiteral("config_button_lang_bulgarski")).right(3),
             QString(QChar(0x0438)) + QChar(0x0300) + QChar(0x043A));
    // The three trailing spaces after the final letter must survive.
    QVERIFY(
        textOf(QStringLiteral("config_button_lang_arab")).endsWith(QStringLiteral("\u0629   ")));
    // This entry has six leading spaces, while every other language has five.
    QVERIFY(textOf(QStringLiteral("config_button_lang_taiw")).startsWith(QLatin1String("      ")));
    // The text must end in U+00E1.
    QCOMPARE(textOf(QStringLiteral("config_button_lang_cat")), QStringLiteral("     Catal\u00E1"));
}

// Thirteen rows of six three-letter codes. Each code both names its button (lowercased into the
// object name) and is the button's expected text, so one string per row drives every check.
void TestFormTabs::currencyGrid() {
    // Rows are read left to right. Column order inside a row sets the x position, and row order
    // sets the y position.
    const char *rows[13]
        = {"EUR BMD BOB CHF SEK RON", "USD BRL EEK DOP THB DZD", "GBP CAD TOK HKD TND GYD",
           "AZN KWD OMR ILS UYU HUF", "BGN EGP GEL INR RSD ISK", "BHD ETB GHS LKR ZAR KZT",
           "CNY GTQ HRK MAD AUD TWD", "FJD KYD NZD MKD CZK CLP", "MYR SAR QAR PEN DKK CRC",
           "PAB SVC UAH PHP KES IRR", "SGD TRY BAM PLN MXN PYG", "ARS AED BDT RUB NOK XPF",
           "COP IDR JPY KRW UGX VEF"};
    const QString sheet = QStringLiteral(
        "QPushButton{\nbackground-image: url(:/Config/05Config/06/botonConfig06_1.png);"
        "\ncolor: #32ADA5;\n}");
    // Geometry steps 80 across and 35 down from 140,70. For example, row 2, column 2 is TOK: 140 +
    // 80·2 = 300 and 70 + 35·2 = 140, giving "300,140,74,28".
    for (int r = 0; r < 13; ++r) {
        const QStringList codes = QString::fromLatin1(rows[r]).split(QLatin1Char(' '));
        // Guards the row strings themselves. A doubled or dropped space would change the split
        // count, and every later column would shift.
        QCOMPARE(codes.size(), 6);
        for (int c = 0; c < 6; ++c) {
            // "EUR" becomes config_button_currency_eur. The object names are lower case, and the
            // texts keep the upper-case code.
            const QString name = QStringLiteral("config_button_currency_") + codes[c].toLower();
            QCOMPARE(aspect(name, QStringLiteral("parent")), QStringLiteral("currency_frame"));
            QCOMPARE(aspect(name, QStringLiteral("geometry")),
                     QStringLiteral("%1,%2,74,28").arg(140 + 80 * c).arg(70 + 35 * r));
            // The displayed text is the code exactly as written in the row string.
            QCOMPARE(textOf(name), codes[c]);
            QCOMPARE(aspect(name, QStringLiteral("styleSheet")), sheet);
            QCOMPARE(aspect(name, QStringLiteral("font")), QStringLiteral("10"));
            // Unlike the settings panel's twins, never checkable.
            QCOMPARE(aspect(name, QStringLiteral("flags")), QStringLiteral("flat"));
        }
    }
}

void TestFormTabs::screenItemPairs() {
    // Off at x 280 or 490, on 47 to the right, edit another 47 further, all 45 x 36.
    QStringList wrong;
    // Common prefix of the screen-item pictures. The style sheet is built as this prefix plus
    // "off", "on" or "edit" plus "_1.png".
    const QString folder = QStringLiteral(":/Config/05Config/10/botonConfig10");
    for (const Control &c : controls) {
        const QString name = QLatin1String(c.name);
        // Both the hud and the hud_auto names start with config_button_hud_, so one loop covers
        // both frames. Power saving and automatic shutdown are excluded because their pictures and
        // their 42 x 42 size differ, as the spot checks show.
        if (!name.startsWith(QLatin1String("config_button_hud_"))
            || name.endsWith(QLatin1String("power_saving"))
            || name.endsWith(QLatin1String("automatic_shutdown")))
            continue;
        // The live geometry is read directly from the widget, not through the aspect string, so x
        // and size can be compared as numbers.
        const QRect g = FormTest::widget(name)->geometry();
        // The column is taken from the button's own x, with anything left of 490 counted as the
        // 280 column. The expected x then comes from the name, so a button shifted within its
        // column still fails.
        const int column = g.x() < 490 ? 280 : 490;
        QString picture;
        int x = column;
        // The suffix decides the position: "_off" sits on the column, "_on" 47 to the right, and
        // any other name (the "_edit" ones) 94 to the right. For example,
        // config_button_hud_id_edit must be at 280 + 94 = 374.
        if (name.endsWith(QLatin1String("_off"))) {
            picture = QStringLiteral("off");
        } else if (name.endsWith(QLatin1String("_on"))) {
            picture = QStringLiteral("on");
            x += 47;
        } else {
            picture = QStringLiteral("edit");
            x += 94;
        }
        // For example, an "on" button must carry "QPushButton{\nbackground-image:
        // url(:/Config/05Config/10/botonConfig10on_1.png);\n}".
        const QString sheet = QStringLiteral("QPushButton{\nbackground-image: url(%1%2_1.png);\n}")
                                  .arg(folder, picture);
        // Position, size, picture, flatness and an inherited font are all required. Any mismatch
        // records the name once, and the single report lists every wrong button.
        if (g.x() != x || g.size() != QSize(45, 36)
            || aspect(name, QStringLiteral("styleSheet")) != sheet
            || aspect(name, QStringLiteral("flags")) != QLatin1String("flat")
            || aspect(name, QStringLiteral("font")) != QLatin1String("inherited"))
            wrong << name;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
}

void TestFormTabs::italicOff() {
    // Only labels switch italic off explicitly: every label of the Config tab,
    // the header values, headings and comment captions elsewhere.
    QStringList expected = {"label_rabc_weight",
                            "label_48",
                            "label_rabc_operation_mode",
                            "label_50",
                            "label_rabc_model",
                            "label_rabc_time",
                            "label_rabc_program",
                            "label_5",
                            "label_rabc_serial_number",
                            "label_rabc_date",
                            "label_rabc_warming_type",
                            "label_65",
                            "label_66",
                            "label_historic_serial_number",
                            "label_historic_model",
                            "label_74",
                            "label_historic_operation_mode",
                            "label_historic_time",
                            "label_historic_date",
                            "label_historic_warming_type",
                            "label_20",
                            "label_historic_start_date",
                            "label_historic_sw_version",
                            "label_21",
                            "label_49",
                            "label_54"};
    // Appends each label of tab_5, identified by its live class among that tab's table names. The
    // 26 names above plus the 59 labels of tab_5 make the 85 checked next.
    for (const QString &name : widgetsOfTab(QStringLiteral("tab_5"))) {
        if (aspect(name, QStringLiteral("class")) == QLatin1String("QLabel"))
            expected << name;
    }
    // All of the form's 85 fonts with italic off are on these tabs.
    QCOMPARE(expected.size(), 85);
    QStringList actual;
    // The scan covers only this file's controls. Together with the count of 85, this pins the
    // italic-off set in both directions.
    for (const Control &c : controls) {
        const QWidget *w = FormTest::widget(QLatin1String(c.name));
        // A name that yields no widget is skipped rather than dereferenced.
        if (w && italicSetOff(w))
            actual << QLatin1String(c.name);
    }
    // Differences are reported both ways, each tagged with which side it is on, so a label that
    // lost the setting and a widget that gained it read differently.
    QStringList differ;
    for (const QString &name : qAsConst(expected)) {
        if (!actual.contains(name))
            differ << name + QStringLiteral(" (not set off)");
    }
    for (const QString &name : qAsConst(actual)) {
        if (!expected.contains(name))
            differ << name + QStringLiteral(" (set off)");
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char(' '))));
}

void TestFormTabs::headerLabelsArePlainText() {
    // These labels will show text read from files: never as rich text.
    for (const char *v : {"serial_number", "model", "date", "time", "program", "weight",
                          "warming_type", "operation_mode"}) {
        // qobject_cast yields null when the object is not a QLabel, and the QVERIFY below turns
        // that into a failure instead of a crash.
        auto *l = qobject_cast<QLabel *>(
            FormTest::widget(QStringLiteral("label_rabc_") + QLatin1String(v)));
        QVERIFY(l);
        QCOMPARE(l->textFormat(), Qt::PlainText);
    }
    for (const char *v : {"serial_number", "model", "date", "time", "warming_type",
                          "operation_mode", "sw_version", "start_date"}) {
        auto *l = qobject_cast<QLabel *>(
            FormTest::widget(QStringLiteral("label_historic_") + QLatin1String(v)));
        QVERIFY(l);
        QCOMPARE(l->textFormat(), Qt::PlainText);
    }
    // label_48 keeps the default AutoText, which shows the plain-text format is specific to the
    // value labels and not a form-wide setting.
    QCOMPARE(FormTest::ui().label_48->textFormat(), Qt::AutoText);
}

// Compares the setup-only texts code point by code point and collects every mismatch before
// failing, so one run names all the wrong controls.
void TestFormTabs::setupTexts() {
    QStringList wrong;
    for (const NamedText &t : neverTranslated) {
        if (textOf(QLatin1String(t.name)).toUcs4() != t.text.toUcs4())
            wrong << QLatin1String(t.name);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
    // U+00BA, not the degree sign.
    QCOMPARE(FormTest::ui().config_button_temp_c->text().at(0).unicode(), ushort(0x00BA));
    // Index 11 of "Economic 90ºC" is the U+00BA: eight letters, a space, then "9" at index 9 and
    // "0" at index 10.
    QCOMPARE(FormTest::ui().label_rabc_program->text().at(11).unicode(), ushort(0x00BA));
    // The tab titles are read from the tab widget itself, not through the aspect strings.
    QTabWidget *tabs = FormTest::ui().tabWidget;
    QCOMPARE(tabs->tabText(tabs->indexOf(FormTest::ui().tab_3)),
             QStringLiteral("         R.A.B.C."));
    // Placing tab_3 at index 2 and tab_6 at index 5 fixes the indices that retranslatedTexts
    // passes to tabText.
    QCOMPARE(tabs->indexOf(FormTest::ui().tab_3), 2);
    QCOMPARE(tabs->indexOf(FormTest::ui().tab_6), 5);
}

// Installs a translator that brackets every source text of the form, reruns retranslateUi, and
// sorts the tabs' objects into three groups: translated texts must come back bracketed, empty-text
// controls must come back empty, and everything else must keep the text it had.
void TestFormTabs::retranslatedTexts() {
    MainWindowForm &ui = FormTest::ui();
    QMainWindow &window = FormTest::form().window;
    QListWidget *pages = ui.listWidget_Config_Washer;
    // Seeds each empty-text control with "x" first. An empty text afterwards then proves
    // retranslateUi cleared it, rather than the control never having had a text.
    for (const char *name : emptyTexts) {
        QWidget *w = FormTest::widget(QLatin1String(name));
        QVERIFY2(w, name);
        w->setProperty("text", QStringLiteral("x"));
    }
    // Sorting is switched on so the test can see that retranslateUi leaves the flag as it found it
    // and leaves the rows in their source order.
    pages->setSortingEnabled(true);
    // Every other text of these tabs is setupUi's and must come through unchanged.
    QSet<QString> retranslated;
    // Both the translated and the emptied names are excluded from the snapshot. Every remaining
    // control must come through the translated run unchanged.
    for (const NamedText &t : translatedTexts)
        retranslated << QLatin1String(t.name);
    for (const char *name : emptyTexts)
        retranslated << QLatin1String(name);
    // The snapshot is taken before translation and keyed by name. Each entry later has to match
    // exactly.
    QMap<QString, QString> untouched;
    for (const Control &c : controls) {
        if (!retranslated.contains(QLatin1String(c.name)))
            untouched.insert(QLatin1String(c.name), textOf(QLatin1String(c.name)));
    }

    MarkingTranslator marking;
    // The translator is installed only around this one retranslateUi call and removed immediately,
    // so no tr lookup made later in this test is marked.
    QCoreApplication::installTranslator(&marking);
    ui.retranslateUi(&window);
    QCoreApplication::removeTranslator(&marking);
    // The other tests read the source texts again, whatever fails below.
    const auto restore = qScopeGuard([&] { ui.retranslateUi(&window); });

    QStringList wrong;
    // Each source text must now read with brackets, e.g. label_11 as "[Weight]".
    for (const NamedText &t : translatedTexts) {
        if (textOf(QLatin1String(t.name)) != QLatin1Char('[') + t.text + QLatin1Char(']'))
            wrong << QLatin1String(t.name);
    }
    // Controls whose text retranslateUi does not set must still show what they showed before the
    // marked run.
    for (auto it = untouched.cbegin(); it != untouched.cend(); ++it) {
        if (textOf(it.key()) != it.value())
            wrong << it.key();
    }
    // The "x" seeded above must be gone from each empty-text control.
    for (const char *name : emptyTexts) {
        if (!textOf(QLatin1String(name)).isEmpty())
            wrong << QLatin1String(name);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));

    QTabWidget *tabs = ui.tabWidget;
    // tab_3's title keeps its setup text without brackets, so retranslateUi does not set it. The
    // titles of tab_4 to tab_6 at indices 3 to 5 are bracketed.
    QCOMPARE(tabs->tabText(2), QStringLiteral("         R.A.B.C."));
    QCOMPARE(tabs->tabText(3), QStringLiteral("[      Historical]"));
    QCOMPARE(tabs->tabText(4), QStringLiteral("[           Config]"));
    QCOMPARE(tabs->tabText(5), QStringLiteral("[      Price Plan]"));
    // The ten Config list rows in their source order. With sorting on, any reordering by
    // retranslateUi would show up here.
    const char *rows[] = {"01     Operation Mode",
                          "02     Language",
                          "03     Date and Time Format",
                          "04     Measurement Units",
                          "05     Currency",
                          "06     Payment mode",
                          "07     Water saving",
                          "08     Thermal Shutdown",
                          "09     HUD",
                          "10     Buzz"};
    // The count is checked first, so item(i) below is not asked for beyond the list's end.
    QCOMPARE(pages->count(), 10);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(pages->item(i)->text(), QStringLiteral("[%1]").arg(QLatin1String(rows[i])));
    // The sorting flag is still on after the run. It is turned back off next, because the spot
    // checks expect sortingEnabled false.
    QVERIFY(pages->isSortingEnabled());
    pages->setSortingEnabled(false);
    // The five rows of listWidget_2 stay empty even under the marking translator.
    QCOMPARE(ui.listWidget_2->count(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ui.listWidget_2->item(i)->text(), QString());
    // Horizontal header item 1 of num_errors_table is translated. The vertical header of row 30
    // (index 29) is not, and keeps its number.
    QCOMPARE(ui.num_errors_table->horizontalHeaderItem(1)->text(), QStringLiteral("[Description]"));
    QCOMPARE(ui.num_errors_table->verticalHeaderItem(29)->text(), QStringLiteral("30"));

    // Reruns without the translator to bring back the source texts, and checks that below. The
    // scope guard runs it once more on exit.
    ui.retranslateUi(&window);
    QCOMPARE(tabs->tabText(3), QStringLiteral("      Historical"));
    // label_9 and label_152 serve as spot checks that the second run restored plain source texts.
    QCOMPARE(ui.label_9->text(), QStringLiteral("Time2"));
    QCOMPARE(ui.label_152->text(), QStringLiteral("ID"));
}

// Each Historical table must have as many columns as listed headers, the listed number of rows
// numbered from 1 in its vertical header, and no cell items at all. The headers are source texts,
// so this depends on retranslatedTexts having restored them.
void TestFormTabs::statisticsTables() {
    const struct
    {
        QTableWidget *table;
        QStringList headers;
        int rows;
    } tables[] = {
        {FormTest::ui().errorsTable, {"Error", "Date", "Time"}, 20},
        {FormTest::ui().individual_output_Table, {"Error", "Date", "Time"}, 38},
        {FormTest::ui().num_errors_table,
         {"Code", "Description", "Partial value", "Total value"},
         30},
        {FormTest::ui().working_times_table, {"Working time", "Partial value", "Total value"}, 20},
        {FormTest::ui().max_values_table,
         {"Max value registered", "Partial value", "Total value"},
         20},
    };
    for (const auto &t : tables) {
        // The column count is taken from the header list, so one list fixes both the count and the
        // titles.
        QCOMPARE(t.table->columnCount(), t.headers.size());
        QCOMPARE(t.table->rowCount(), t.rows);
        for (int c = 0; c < t.headers.size(); ++c)
            QCOMPARE(t.table->horizontalHeaderItem(c)->text(), t.headers[c]);
        // Row r's header reads r + 1. For example, num_errors_table's last row, index 29, reads
        // "30".
        for (int r = 0; r < t.rows; ++r)
            QCOMPARE(t.table->verticalHeaderItem(r)->text(), QString::number(r + 1));
        // Cells exist only as rows and columns. item(r, c) returns null where no QTableWidgetItem
        // was set.
        for (int r = 0; r < t.rows; ++r) {
            for (int c = 0; c < t.headers.size(); ++c)
                QVERIFY(!t.table->item(r, c));
        }
    }
    // Reads the widget's actual width rather than the geometry aspect. It must come out at its 260
    // minimum.
    QCOMPARE(FormTest::ui().tableWidget->width(), 260);
    // The R.A.B.C. table has no header items.
    QVERIFY(!FormTest::ui().tableWidget->horizontalHeaderItem(0));
}

void TestFormTabs::historicalSelector() {
    // The selector buttons lie over the list rows and take the presses on them;
    // the rest of a row reaches the list.
    QWidget *page = FormTest::ui().tab_4;
    QListWidget *list = FormTest::ui().listWidget_2;
    // Row 3 lies at y = 329 + 28·2 = 385. Its number button covers x 10 to 25 and y 385 to 400, so
    // these points are one inside point and two opposite corners.
    QCOMPARE(page->childAt(17, 392), FormTest::ui().label_list_widget_3_num);
    QCOMPARE(page->childAt(10, 385), FormTest::ui().label_list_widget_3_num);
    QCOMPARE(page->childAt(25, 400), FormTest::ui().label_list_widget_3_num);
    // The text button of row 3 covers x 60 to 260 and y 385 to 407. Both probed points are its
    // corners.
    QCOMPARE(page->childAt(60, 385), FormTest::ui().label_list_widget_3);
    QCOMPARE(page->childAt(260, 407), FormTest::ui().label_list_widget_3);
    // x 40 falls between the two buttons and inside listWidget_2 (5,325,287,144). childAt returns
    // the deepest widget, which may be a child of the list, so either the list or one of its
    // descendants is accepted.
    QWidget *row = page->childAt(40, 392);
    QVERIFY(row);
    QVERIFY(row == list || list->isAncestorOf(row));
    // Same geometry rule for all five rows. Row n sits at y = 329 + 28(n − 1), e.g. 441 for row 5.
    for (int n = 1; n <= 5; ++n) {
        const int y = 329 + 28 * (n - 1);
        QCOMPARE(aspect(QStringLiteral("label_list_widget_%1").arg(n), QStringLiteral("geometry")),
                 QStringLiteral("60,%1,201,23").arg(y));
        QCOMPARE(
            aspect(QStringLiteral("label_list_widget_%1_num").arg(n), QStringLiteral("geometry")),
            QStringLiteral("10,%1,16,16").arg(y));
        // Number texts run "01" to "05". The format prepends a single 0, so this holds only for
        // single-digit row numbers.
        QCOMPARE(textOf(QStringLiteral("label_list_widget_%1_num").arg(n)),
                 QStringLiteral("0%1").arg(n));
        QCOMPARE(aspect(QStringLiteral("label_list_widget_%1").arg(n), QStringLiteral("flags")),
                 QStringLiteral("flat,checkable,checked"));
        QCOMPARE(aspect(QStringLiteral("label_list_widget_%1_num").arg(n), QStringLiteral("flags")),
                 QStringLiteral("flat,checkable,checked"));
        // The list items carry neither text nor icon.
        QCOMPARE(list->item(n - 1)->text(), QString());
        QVERIFY(list->item(n - 1)->icon().isNull());
    }
}

void TestFormTabs::chartLayout() {
    QGridLayout *layout = FormTest::ui().gridLayout_10;
    // The layout must both be a child of the chart and be installed as the chart's layout.
    QCOMPARE(layout->parent(), FormTest::ui().chart);
    QCOMPARE(FormTest::ui().chart->layout(), layout);
    QCOMPARE(layout->objectName(), QStringLiteral("gridLayout_10"));
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->contentsMargins(), QMargins(11, 11, 11, 11));
    // The layout holds no items and the QCustomPlot starts with no graphs.
    QCOMPARE(layout->count(), 0);
    QCOMPARE(FormTest::ui().chart->graphCount(), 0);
}

void TestFormTabs::pricePlanFields() {
    MainWindowForm &ui = FormTest::ui();
    // Typing an out-of-range number is refused keystroke by keystroke.
    ui.label_plan_start_day->selectAll();
    // selectAll makes the typed text replace the current value. "3" is accepted, but "32" exceeds
    // the maximum of 31, so that keystroke is rejected and the value stays 3.
    QTest::keyClicks(ui.label_plan_start_day, QStringLiteral("32"));
    QCOMPARE(ui.label_plan_start_day->value(), 3);
    ui.label_plan_start_hour->selectAll();
    // Likewise, "24" exceeds the 0..23 range and the hour stays 2.
    QTest::keyClicks(ui.label_plan_start_hour, QStringLiteral("24"));
    QCOMPARE(ui.label_plan_start_hour->value(), 2);
    // Resets both spin boxes for the later slots.
    ui.label_plan_start_day->setValue(1);
    ui.label_plan_start_hour->setValue(0);

    QCOMPARE(ui.label_plan_price->value(), 0.0);
    // 999.5 plus the 0.5 step would be 1000.0, so the spin box clamps to its maximum, 999.99.
    ui.label_plan_price->setValue(999.5);
    ui.label_plan_price->stepUp();
    QCOMPARE(ui.label_plan_price->value(), 999.99);
    // Resets the price to its starting value of 0, as checked above.
    ui.label_plan_price->setValue(0);

    // The minute fields accept free text: there is no validator and no input mask, and 32767 is
    // QLineEdit's default maximum length.
    for (QLineEdit *minute : {ui.label_plan_start_minute, ui.label_plan_end_minute}) {
        QVERIFY(!minute->validator());
        QVERIFY(minute->inputMask().isEmpty());
        QCOMPARE(minute->maxLength(), 32767);
    }
    // Setup values: the year starts at its minimum of 0 and the end month at 1.
    QCOMPARE(ui.label_plan_start_year->value(), 0);
    QCOMPARE(ui.label_plan_end_month->value(), 1);
}

void TestFormTabs::currencyButtonsDoNotToggle() {
    // The currency buttons are not checkable, so a click leaves them unchecked.
    QPushButton *eur = FormTest::ui().config_button_currency_eur;
    eur->click();
    QVERIFY(!eur->isChecked());
    // label_list_widget_1 is checkable and starts checked (see historicalSelector). The first
    // click unchecks it, and the second click checks it again, leaving it as it was found.
    QPushButton *label = FormTest::ui().label_list_widget_1;
    label->click();
    QVERIFY(!label->isChecked());
    label->click();
    QVERIFY(label->isChecked());
}

QTEST_MAIN(TestFormTabs)
#include "tst_form_tabs.moc"
