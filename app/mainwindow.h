#pragma once

#include <QDateTime>
#include <QMainWindow>
#include <QModelIndex>
#include <QString>

#include <array>
#include <memory>

class CustomListWidget;
class Dialogs;
enum class ConfigGroup;
class FileManager;
class HistoricalRecord;
class MachineConfig;
class MainWindowForm;
class Phase;
class PhaseLibrary;
class PricePlan;
class QFrame;
class Program;
class QListWidget;
class QLineEdit;
class QPushButton;
class QTextDocument;
class QTextEdit;
class QTranslator;
class RabcRecord;
class Settings;
enum class DocumentKind;
struct PhasePanel;
struct PhaseStep;
struct PhaseSwitch;
struct PhaseKind;

// What the window remembers outside its documents.
struct WindowState
{
    bool programModified = false;
    bool configModified = false;
    bool pricePlanModified = false;
    bool phaseLibraryModified = false;
    bool settingsPanelOpen = false;
    // 1 Programs, 2 Phases, 3 R.A.B.C., 4 Historical, 5 Config, 6 Price Plan.
    int currentTab = 1;
    // 1 to 5.
    int historicalPage = 1;
    bool levelGraphVisible = true;
    bool temperatureGraphVisible = true;
    // Start condition (1 to 3) shown in each dosage column; entry n - 1 for dosage n. Every
    // display of a washing phase sets them before a start button can be reached.
    std::array<int, 14> doseStartStates {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, 14> doseStartStates_phases {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // 1 language, 2 temperature, 3 currency.
    int settingsPage = 1;
    int configListRow = 0;
    // The phase kind filter button that is on, 0 for none.
    int phaseTypeFilter = 0;
    int lastEditedLibraryRow = 0;
    QString lastWelcomeText;
    int welcomeCharactersLeft = 0;
    int hudIdEditValue = 0;
};

// The eight slots of dosage column n, on both phase tabs. moc expands the macro, so the slots
// are real ones with the names that connection by name looks for.
#define VELMORA_DOSAGE_COLUMN_SLOTS(n)                                                             \
    void on_doseButtonActive##n##_clicked();                                                       \
    void on_doseButtonActive##n##_phases_clicked();                                                \
    void on_doseButtonStart##n##_clicked();                                                        \
    void on_doseButtonStart##n##_phases_clicked();                                                 \
    void on_labelTimeD##n##_valueChanged(int value);                                               \
    void on_labelTimeD##n##_phases_valueChanged(int value);                                        \
    void on_labelDelayD##n##_valueChanged(int value);                                              \
    void on_labelDelayD##n##_phases_valueChanged(int value);

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // answerer takes every modal question; without one the window shows the real dialogs. A
    // given one stays the caller's and must outlive the window.
    explicit MainWindow(QWidget *parent = nullptr, Dialogs *answerer = nullptr);
    ~MainWindow() override;

    const WindowState &windowState() const { return state; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Window services, shared by the tabs.
    double getTemp(int celsius);
    int readTemp(double value);
    double getCurrency(double pulses);
    double getPulses(double money);
    QString parseTextForDegreeSymbol(QString text);
    QString parseTextForWrittingDegreeSymbol(QString text);
    void createDirectory(QString path);
    bool checkDatesCorrect(QDateTime first, QDateTime second);
    void setPricesStepsProperly();

    // Settings.
    void applySettingsLanguage();
    void applySettingsCurrency();
    void applySettingsTemp();
    void paintSettingsButtons();
    void reset_settings_buttons_currency();
    void on_buttonSettings_pressed();
    void on_button_language_clicked();
    void on_button_temperature_clicked();
    void on_button_currency_clicked();
    void on_button_language_toggled(bool);
    void on_button_temperature_toggled(bool);
    void on_button_currency_toggled(bool);
    void on_settings_button_lang_esp_clicked();
    void on_settings_button_lang_eng_clicked();
    void on_settings_button_lang_fr_clicked();
    void on_settings_button_lang_de_clicked();
    void on_settings_button_lang_it_clicked();
    void on_settings_button_lang_por_clicked();
    void on_settings_button_lang_ru_clicked();
    void on_settings_button_temp_c_clicked();
    void on_settings_button_temp_f_clicked();
    void on_settings_button_currency_tok_clicked();
    void on_settings_button_currency_kwd_clicked();
    void on_settings_button_currency_omr_clicked();
    void on_settings_button_currency_azn_clicked();
    void on_settings_button_currency_bgn_clicked();
    void on_settings_button_currency_bhd_clicked();
    void on_settings_button_currency_cny_clicked();
    void on_settings_button_currency_fjd_clicked();
    void on_settings_button_currency_myr_clicked();
    void on_settings_button_currency_pab_clicked();
    void on_settings_button_currency_sgd_clicked();
    void on_settings_button_currency_ars_clicked();
    void on_settings_button_currency_bmd_clicked();
    void on_settings_button_currency_brl_clicked();
    void on_settings_button_currency_cad_clicked();
    void on_settings_button_currency_egp_clicked();
    void on_settings_button_currency_etb_clicked();
    void on_settings_button_currency_gtq_clicked();
    void on_settings_button_currency_kyd_clicked();
    void on_settings_button_currency_sar_clicked();
    void on_settings_button_currency_svc_clicked();
    void on_settings_button_currency_try_clicked();
    void on_settings_button_currency_usd_clicked();
    void on_settings_button_currency_aed_clicked();
    void on_settings_button_currency_bob_clicked();
    void on_settings_button_currency_eek_clicked();
    void on_settings_button_currency_eur_clicked();
    void on_settings_button_currency_gbp_clicked();
    void on_settings_button_currency_gel_clicked();
    void on_settings_button_currency_ghs_clicked();
    void on_settings_button_currency_hrk_clicked();
    void on_settings_button_currency_nzd_clicked();
    void on_settings_button_currency_qar_clicked();
    void on_settings_button_currency_uah_clicked();
    void on_settings_button_currency_bam_clicked();
    void on_settings_button_currency_bdt_clicked();
    void on_settings_button_currency_chf_clicked();
    void on_settings_button_currency_dop_clicked();
    void on_settings_button_currency_hkd_clicked();
    void on_settings_button_currency_ils_clicked();
    void on_settings_button_currency_inr_clicked();
    void on_settings_button_currency_lkr_clicked();
    void on_settings_button_currency_mad_clicked();
    void on_settings_button_currency_mkd_clicked();
    void on_settings_button_currency_pen_clicked();
    void on_settings_button_currency_php_clicked();
    void on_settings_button_currency_pln_clicked();
    void on_settings_button_currency_rub_clicked();
    void on_settings_button_currency_sek_clicked();
    void on_settings_button_currency_thb_clicked();
    void on_settings_button_currency_tnd_clicked();
    void on_settings_button_currency_uyu_clicked();
    void on_settings_button_currency_rsd_clicked();
    void on_settings_button_currency_zar_clicked();
    void on_settings_button_currency_aud_clicked();
    void on_settings_button_currency_czk_clicked();
    void on_settings_button_currency_dkk_clicked();
    void on_settings_button_currency_kes_clicked();
    void on_settings_button_currency_mxn_clicked();
    void on_settings_button_currency_nok_clicked();
    void on_settings_button_currency_ron_clicked();
    void on_settings_button_currency_dzd_clicked();
    void on_settings_button_currency_gyd_clicked();
    void on_settings_button_currency_huf_clicked();
    void on_settings_button_currency_isk_clicked();
    void on_settings_button_currency_kzt_clicked();
    void on_settings_button_currency_twd_clicked();
    void on_settings_button_currency_clp_clicked();
    void on_settings_button_currency_crc_clicked();
    void on_settings_button_currency_irr_clicked();
    void on_settings_button_currency_pyg_clicked();
    void on_settings_button_currency_xpf_clicked();
    void on_settings_button_currency_cop_clicked();
    void on_settings_button_currency_idr_clicked();
    void on_settings_button_currency_jpy_clicked();
    void on_settings_button_currency_krw_clicked();
    void on_settings_button_currency_ugx_clicked();
    void on_settings_button_currency_vef_clicked();
    void on_button_settings_ok_clicked();
    void on_button_settings_cancel_clicked();

    // Tab switching.
    void programTabsClicked(int index);

    // Programs tab.
    void on_buttonOpenProgram_clicked();
    void on_buttonCreateNewProgram_clicked();
    void on_buttonSaveProgram_clicked();
    void on_buttonSaveProgramAs_clicked();
    void on_buttonAddPhase_clicked();
    void on_buttonDeleteSelectedPhase_clicked();
    void on_buttonPhaseUp_clicked();
    void on_buttonPhaseDown_clicked();
    void on_label_program_name_textChanged(const QString &text);
    void on_commentsPrograms_textChanged();
    void on_label_program_price_valueChanged(double value);
    void on_listWidget_currentRowChanged(int currentRow);
    void on_listWidget_pressed(const QModelIndex &index);
    void setProgramTabInfoFromProgramInMemory();
    void displayPhaseOfProgram(Phase *phase, int numPhase);
    void on_buttonPrintProgram_clicked();

    // Phases tab.
    void paint_phase(Phase *phase);
    void paint_phase_tab();
    void on_listWidgetPhaseLibrary_currentRowChanged(int currentRow);
    void on_listWidgetPhaseLibrary_pressed(const QModelIndex &index);
    void on_label_phase_name_textChanged(const QString &text);
    void on_commentsPhases_textChanged();
    void on_buttonSavePhase_clicked();
    void on_buttonSavePhaseAs_clicked();
    // Writes every library phase, asking a file name for each new one. False when a phase
    // stayed unsaved (a cancelled dialog or a failed write): the library then stays modified,
    // with lastEditedLibraryRow on the first such phase.
    bool saveChangesInAllPhaseLibrary();
    void reReadAllPhaseLibrary();
    void on_buttonDeletePhase_clicked();
    void on_pushButtonPhaseType1_clicked();
    void on_pushButtonPhaseType2_clicked();
    void on_pushButtonPhaseType3_clicked();
    void on_pushButtonPhaseType4_clicked();
    void on_pushButtonPhaseType5_clicked();
    void filterPhaseLibrary(int button);
    void disableFilterPhaseLibrary();
    void on_buttonCreatePhase_clicked();
    void on_button_new_soaking_phase_clicked(bool on);
    void on_button_new_pre_washing_I_phase_clicked(bool on);
    void on_button_new_washing_phase_clicked(bool on);
    void on_button_new_rinse_phase_clicked(bool on);
    void on_button_new_spinning_phase_clicked(bool on);
    void on_button_create_new_phase_cancel_clicked();
    void on_button_create_new_phase_ok_clicked();

    // Phase editing, on both phase tabs.
    // Value fields.
    void on_labelTemperature_valueChanged(int value);
    void on_labelTemperature_phases_valueChanged(int value);
    void on_labelCoolTemperature_valueChanged(int value);
    void on_labelCoolTemperature_phases_valueChanged(int value);
    void on_labelWashingRateMove_valueChanged(int value);
    void on_labelWashingRateMove_phases_valueChanged(int value);
    void on_labelWashingRateStop_valueChanged(int value);
    void on_labelWashingRateStop_phases_valueChanged(int value);
    void on_labelTime_valueChanged(int value);
    void on_labelTime_phases_valueChanged(int value);
    void on_labelTime2_valueChanged(int value);
    void on_labelTime2_phases_valueChanged(int value);
    // Parameter buttons; the Programs tab's slots named after their button answer released().
    void buttonSpeed();
    void on_buttonSpeed_phases_clicked();
    void buttonLevel();
    void on_buttonLevel_phases_clicked();
    void on_buttonSpeed_2_clicked();
    void on_buttonSpeed_2_phases_clicked();
    void buttonWaterOutput();
    void on_buttonWaterOutput_phases_1_clicked();
    void on_buttonWaterOutput_2_clicked();
    void on_buttonWaterOutput_phases_2_clicked();
    void on_buttonWaterOutput_3_clicked();
    void on_buttonWaterOutput_phases_3_clicked();
    void on_buttonWaterOutput_4_clicked();
    void on_buttonWaterOutput_phases_4_clicked();
    void on_buttonWaterOutput_5_clicked();
    void on_buttonWaterOutput_phases_5_clicked();
    void on_buttonWaterOutput_6_clicked();
    void on_buttonWaterOutput_phases_6_clicked();
    void buttonWaterInputRegulation();
    void on_buttonWaterInputRegulation_phases_clicked();
    void buttonWaterInputCold();
    void on_buttonWaterInputCold_phases_clicked();
    void buttonWaterInputHot();
    void on_buttonWaterInputHot_phases_clicked();
    void buttonWaterInputAux();
    void on_buttonWaterInputAux_phases_clicked();
    void buttonWaterInputT1();
    void on_buttonWaterInputT1_phases_clicked();
    void buttonWaterInputT2();
    void on_buttonWaterInputT2_phases_clicked();
    void buttonWaterInputT3();
    void on_buttonWaterInputT3_phases_clicked();
    void buttonFillMovement();
    void on_buttonFillMovement_phases_clicked();
    void buttonDrainMovement();
    void on_buttonDrainMovement_phases_clicked();
    void buttonThermalShutdown();
    void on_buttonThermalShutdown_phases_clicked();
    void buttonStopProgram();
    void on_buttonStopProgram_phases_clicked();
    void on_buttonStopProgramSpinning_clicked();
    void on_buttonStopProgramSpinning_phases_clicked();
    void buttonOptimalDistribution();
    void on_buttonOptimalDistribution_phases_clicked();
    void buttonLoosenClumps();
    void on_buttonLoosenClumps_phases_clicked();
    void on_buttonCoolTemperatureOn_clicked();
    void on_buttonCoolTemperatureOn_phases_clicked();
    void on_buttonCoolTemperatureOff_clicked();
    void on_buttonCoolTemperatureOff_phases_clicked();
    // Dosage columns 1 to 14: the switch (also run by the column's number button), the start
    // condition, the time and the delay.
    VELMORA_DOSAGE_COLUMN_SLOTS(1)
    VELMORA_DOSAGE_COLUMN_SLOTS(2)
    VELMORA_DOSAGE_COLUMN_SLOTS(3)
    VELMORA_DOSAGE_COLUMN_SLOTS(4)
    VELMORA_DOSAGE_COLUMN_SLOTS(5)
    VELMORA_DOSAGE_COLUMN_SLOTS(6)
    VELMORA_DOSAGE_COLUMN_SLOTS(7)
    VELMORA_DOSAGE_COLUMN_SLOTS(8)
    VELMORA_DOSAGE_COLUMN_SLOTS(9)
    VELMORA_DOSAGE_COLUMN_SLOTS(10)
    VELMORA_DOSAGE_COLUMN_SLOTS(11)
    VELMORA_DOSAGE_COLUMN_SLOTS(12)
    VELMORA_DOSAGE_COLUMN_SLOTS(13)
    VELMORA_DOSAGE_COLUMN_SLOTS(14)
    // Each present dosage's delay box gets the longest delay that fits in the phase.
    void updateMaxValuesDosageDelays();
    void updateMaxValuesDosageDelay_phases();

    // R.A.B.C. tab.
    void on_buttonOpenRABC_clicked();
    void on_buttonSaveRABC_clicked();
    void on_buttonSaveRABCAs_clicked();
    void on_commentsRABC_textChanged();
    void graphLevelButton();
    void graphTempButton();
    void paint_RABC_data();
    void on_buttonPrintRABCTable_clicked();
    void on_buttonPrintRABCGraph_clicked();

    // Historical tab.
    void paint_Historical_data();
    void on_buttonOpenHistorical_clicked();
    void on_buttonSaveHistorical_clicked();
    void on_buttonSaveHistoricalAs_clicked();
    void on_buttonPrintHistorical_clicked();
    void on_commentsHistorics_textChanged();
    void on_listWidget_2_pressed(const QModelIndex &index);
    void label1_listWidget2_clicked();
    void label2_listWidget2_clicked();
    void label3_listWidget2_clicked();
    void label4_listWidget2_clicked();
    void label5_listWidget2_clicked();
    void labels_listWidget2_released();

    // Config tab.
    void on_buttonOpenConfig_clicked();
    void on_buttonCreateNewConfig_clicked();
    void on_buttonSaveConfig_clicked();
    void on_buttonSaveConfigAs_clicked();
    void on_commentsConfig_textChanged();
    void on_listWidget_Config_Washer_pressed(const QModelIndex &index);
    void paint_Config_file();
    void cleanConfigPaints();
    void on_config_button_opl_pressed();
    void on_config_button_auto_pressed();
    void on_config_button_electricity_pressed();
    void on_config_button_warm_water_pressed();
    void on_config_button_steam_pressed();
    void on_config_button_date_d_m_y_pressed();
    void on_config_button_date_y_m_d_pressed();
    void on_config_button_date_m_d_y_pressed();
    void on_config_button_time_24_pressed();
    void on_config_button_time_12_pressed();
    void on_config_button_temp_c_pressed();
    void on_config_button_temp_f_pressed();
    void on_config_button_weight_kg_pressed();
    void on_config_button_weight_lb_pressed();
    void on_config_button_mm_pressed();
    void on_config_button_inch_pressed();
    void on_config_button_coins_clicked();
    void on_config_button_credit_card_clicked();
    void on_config_button_central_payment_clicked();
    void on_config_button_water_save_min_clicked();
    void on_config_button_water_save_med_clicked();
    void on_config_button_water_save_max_clicked();
    void on_config_button_thermal_shutdown_off_clicked();
    void on_config_button_thermal_shutdown_on_clicked();
    void on_config_button_buzzer_off_clicked();
    void on_config_button_buzzer_on_clicked();
    void on_config_button_hud_id_off_pressed();
    void on_config_button_hud_id_on_pressed();
    void on_config_button_hud_logo_off_pressed();
    void on_config_button_hud_logo_on_pressed();
    void on_config_button_hud_text_off_pressed();
    void on_config_button_hud_text_on_pressed();
    void on_config_button_hud_date_off_pressed();
    void on_config_button_hud_date_on_pressed();
    void on_config_button_hud_time_main_off_pressed();
    void on_config_button_hud_time_main_on_pressed();
    void on_config_button_hud_load_off_pressed();
    void on_config_button_hud_load_on_pressed();
    void on_config_button_hud_config_off_pressed();
    void on_config_button_hud_config_on_pressed();
    void on_config_button_hud_time_execution_off_pressed();
    void on_config_button_hud_time_execution_on_pressed();
    void on_config_button_hud_remaining_time_off_pressed();
    void on_config_button_hud_remaining_time_on_pressed();
    void on_config_button_hud_stop_off_pressed();
    void on_config_button_hud_stop_on_pressed();
    void on_config_button_hud_pause_off_pressed();
    void on_config_button_hud_pause_on_pressed();
    void on_config_button_hud_submenu_off_pressed();
    void on_config_button_hud_submenu_on_pressed();
    void on_config_button_hud_controls_off_pressed();
    void on_config_button_hud_controls_on_pressed();
    void on_config_button_hud_auto_off_id_off_pressed();
    void on_config_button_hud_auto_off_id_on_pressed();
    void on_config_button_hud_auto_logo_off_pressed();
    void on_config_button_hud_auto_logo_on_pressed();
    void on_config_button_hud_auto_text_off_pressed();
    void on_config_button_hud_auto_text_on_pressed();
    void on_config_button_hud_auto_date_off_pressed();
    void on_config_button_hud_auto_date_on_pressed();
    void on_config_button_hud_auto_main_time_off_pressed();
    void on_config_button_hud_auto_main_time_on_pressed();
    void on_config_button_hud_auto_main_id_off_pressed();
    void on_config_button_hud_auto_main_id_on_pressed();
    void on_config_button_hud_auto_execution_time_off_pressed();
    void on_config_button_hud_auto_execution_time_on_pressed();
    void on_config_button_hud_auto_execution_remaining_time_off_pressed();
    void on_config_button_hud_auto_execution_remaining_time_on_pressed();
    void on_config_button_hud_auto_execution_stop_off_pressed();
    void on_config_button_hud_auto_execution_stop_on_pressed();
    void on_config_button_hud_auto_execution_id_off_pressed();
    void on_config_button_hud_auto_execution_id_on_pressed();
    void on_config_button_hud_automatic_shutdown_pressed();
    void on_config_button_hud_power_saving_pressed();
    void on_config_button_hud_id_edit_pressed();
    void on_config_button_hud_auto_off_id_edit_pressed();
    void on_config_id_edit_ok_clicked();
    void on_config_id_edit_cancel_clicked();
    void on_config_button_hud_text_edit_pressed();
    void on_config_button_hud_auto_text_edit_pressed();
    void on_config_text_edit_ok_clicked();
    void on_config_text_edit_cancel_clicked();
    void on_config_text_edit_input_textChanged();

    // Price Plan tab.
    void on_buttonOpenPricePlan_clicked();
    void on_buttonCreateNewPricePlan_clicked();
    void on_buttonSavePricePlan_clicked();
    void on_buttonSavePricePlanAs_clicked();
    void on_commentsPricePlan_textChanged();
    void paint_Price_plan();
    void on_label_plan_start_day_valueChanged(int day);
    void on_label_plan_start_month_valueChanged(int month);
    void on_label_plan_start_year_valueChanged(int year);
    void on_label_plan_end_day_valueChanged(int day);
    void on_label_plan_end_month_valueChanged(int month);
    void on_label_plan_end_year_valueChanged(int year);
    void on_label_plan_start_hour_valueChanged(int hour);
    void on_label_plan_end_hour_valueChanged(int hour);
    void on_label_plan_start_minute_textChanged(const QString &text);
    void on_label_plan_end_minute_textChanged(const QString &text);
    void on_label_plan_price_valueChanged(double price);
    void on_buttonPrice_clicked();
    void on_buttonDelta_clicked();
    void on_buttonSelectProgram1_released();
    void on_buttonSelectProgram2_released();
    void on_buttonSelectProgram3_released();
    void on_buttonSelectProgram4_released();
    void on_buttonSelectProgram5_released();
    void on_buttonSelectProgram6_released();
    void on_buttonRepeatMonday_released();
    void on_buttonRepeatTuesday_released();
    void on_buttonRepeatWednesday_released();
    void on_buttonRepeatThursday_released();
    void on_buttonRepeatFriday_released();
    void on_buttonRepeatSaturday_released();
    void on_buttonRepeatSunday_released();

private:
    // Filling controls from a document is not an edit: every fill holds a FillGuard, and every
    // change handler returns at once while filling() is true.
    class FillGuard
    {
    public:
        explicit FillGuard(MainWindow *window)
            : window(window) {
            ++window->fillDepth;
        }
        ~FillGuard() { --window->fillDepth; }
        FillGuard(const FillGuard &) = delete;
        FillGuard &operator=(const FillGuard &) = delete;

    private:
        MainWindow *window;
    };
    bool filling() const { return fillDepth > 0; }

    bool askYesNoQuestion(const QString &title, const QString &text);
    // The warnings every tab gives when a file could not be written, or read in full.
    void warnSaveFailed();
    void warnFileNotRead();
    // Make the kind's folder when it is missing and ask for a file there: to read (with the
    // kind's caption) or to save under ("Save as..."). Empty when the dialog is cancelled.
    QString chooseFileToOpen(DocumentKind kind, const QString &caption, const QString &filter);
    QString chooseFileToSave(DocumentKind kind, const QString &filter);

    // Both pictures behind the tab in currentTab. A tab switch also hides a library phase's
    // controls when no library row is chosen; closing the settings panel leaves them.
    void setTabBackgrounds(bool tabSwitched);

    // Start-up steps.
    void setUpApplicationLook();
    void hideDocumentControls();
    void fixWindowSize();
    void setUpSpinBoxes();

    // Settings panel.
    QPushButton *languageButton(int index) const;
    QPushButton *currencyButton(int index) const;
    void showSettingsPage(int page);
    void selectSettingsLanguage(int index);
    void selectSettingsTemperature(bool celsius);
    void selectSettingsCurrency(QPushButton *button);
    void closeSettingsPanel();

    // Programs tab.
    // The printed listing of the program in memory.
    void writeProgramListing(QTextDocument *document);
    bool mayDiscardProgram();
    // Puts program in the place of the current one, which is deleted with its phases.
    void replaceProgram(Program *replacement);
    // After a refill: makes row the current one and shows its phase.
    void selectProgramPhase(int row);
    // Swaps the current phase with the one step rows away (-1 up, 1 down).
    void moveProgramPhase(int step);
    // Shows the stored comments again after a refused edit, the cursor where it was typed.
    static void putBackComments(QTextEdit *editor, const QString &stored);

    // The phase panels and phase lists of both phase tabs.
    PhasePanel programPhasePanel();
    PhasePanel libraryPhasePanel();
    // Fills a panel from phase: the frame of its kind with its background, the header (number
    // may be empty) and every value. Holds the fill guard.
    void showPhaseOnPanel(const PhasePanel &panel, const Phase &phase, const QString &number,
                          const QString &title);
    // The caption of the program's phase at index, in the window's language.
    QString programPhaseCaption(int index) const;
    // Appends a row for phase (number is 1-based) to list, refreshed and unselected.
    CustomListWidget *appendPhaseRow(QListWidget *list, const Phase &phase, int number,
                                     const QString &name);
    // Gives a row the temperature, time, level and speed of phase; refresh() shows them.
    void setPhaseRowValues(CustomListWidget *row, const Phase &phase);
    static CustomListWidget *phaseRow(const QListWidget *list, int row);
    // Gives row currentRow of list the selected look and every other row the plain one.
    static void markCurrentPhaseRow(const QListWidget *list, int currentRow);

    // Phases tab.
    // The selected library phase and its row: the library list's current row, when it names a
    // phase. No current row, or one at or past the number of phases, gives null and -1; every
    // handler that acts on the selected phase does nothing then.
    Phase *selectedLibraryPhase() const;
    int selectedLibraryRow() const;
    // An edit of the selected library phase: the library is modified, at the current row.
    void libraryPhaseEdited();
    // The library has nothing left to save, unless it still holds a phase that has no file or
    // whose last write failed: then it stays modified at that phase's row, so that no such edit
    // is dropped unasked.
    void clearLibraryModified();
    // Asks where to save a library phase; empty when cancelled.
    QString choosePhaseFileName();
    // Writes phase to its own file, keeping count of a failed write.
    bool writeLibraryPhase(const Phase *phase);
    // Writes phase to file under the file's name; a failed write leaves path and name as they
    // were.
    bool writeLibraryPhaseTo(Phase *phase, const QString &file);
    // A phase saved over the file of another library phase takes its place: the other one has no
    // file of its own any more, and writing it again would undo the save.
    void dropPhasesSavedOver(Phase *saved);
    // Save As of the selected phase, which the save of a new phase is as well.
    void saveSelectedLibraryPhaseAs(Phase *phase);
    void rebuildLibraryRows();
    // Shows the current name and values of the library phase in row on that row.
    void refreshLibraryRow(int row);
    // No library phase selected: nothing of a phase stays on screen or editable.
    void hideLibraryPhase();
    void togglePhaseTypeFilter(int button);
    void applyPhaseTypeFilter();
    void showPhaseTypeFilterButtons();
    void closeNewPhasePopup();
    void chooseNewPhaseKind(int number);
    const PhaseKind &chosenNewPhaseKind() const;
    // Library phases whose last write failed: their edits are in no file.
    QList<const Phase *> libraryPhasesNotWritten;

    // Phase editing, on both phase tabs. Every behaviour is written once and given the tab
    // whose phase, controls and flags it works on.
    enum class PhaseTab { Programs, Library };
    PhasePanel phasePanel(PhaseTab tab);
    QListWidget *phaseList(PhaseTab tab) const;
    // The phase at the current row of the tab's list, with that row; null without one and
    // while a fill runs, when there is nothing to edit.
    Phase *phaseToEdit(PhaseTab tab, int *row) const;
    // A Programs-tab edit marks the program; a library edit marks the library and its row.
    void markPhaseEdited(PhaseTab tab);
    void editPhaseTemperature(PhaseTab tab, int value);
    void editCoolTemperature(PhaseTab tab, int value);
    void editWashingRate(PhaseTab tab, bool move, int value);
    void editPhaseTime(PhaseTab tab, bool washingFrame, int value);
    void stepPhaseValue(PhaseTab tab, const PhaseStep &step);
    void chooseWaterOutput(PhaseTab tab, int output);
    void toggleWaterInput(PhaseTab tab, int input);
    void toggleWaterRegulation(PhaseTab tab);
    void togglePhaseSwitch(PhaseTab tab, const PhaseSwitch &phaseSwitch);
    void switchCoolingOn(PhaseTab tab);
    void switchCoolingOff(PhaseTab tab);
    // Stores no cooling and pins the cool field to 0; the caller marks the edit.
    void showCoolingOff(const PhasePanel &panel, Phase *phase);
    void switchDosage(PhaseTab tab, int number);
    void cycleDosageStart(PhaseTab tab, int number);
    // The time (or else the delay) box of dosage column number.
    void editDosageBox(PhaseTab tab, int number, bool time, int value);
    void updateDosageDelayMaxima(PhaseTab tab);

    // R.A.B.C. tab.
    // The printed documents of the tab as it stands: count rows of the sample table from row
    // first (one printed page), and the chart as one inline picture.
    std::unique_ptr<QTextDocument> rabcTableDocument(int first, int count);
    std::unique_ptr<QTextDocument> rabcChartDocument();
    // Flips one graph of the chart with its toggle button.
    void toggleRabcGraph(int graph, bool &visible, QPushButton *button, const QString &picture);
    // The record was read only in part: Save asks for a new name so that it cannot overwrite
    // the file it came from.
    bool rabcReadInPart = false;

    // Historical tab.
    // The frame, list row, background and button looks of page 1 to 5.
    void showHistoricalPage(int page);
    // A button over the page list: pressing it shows its page and selects the row beneath.
    void selectHistoricalPage(int page);
    // The ten buttons over the page list, text then number button of each page.
    std::array<QPushButton *, 10> historicalPageButtons() const;
    // Writes the statistics under a name that the user chooses; false when cancelled or failed.
    bool saveHistoricalUnderNewName();
    // The printed statistics, in the installed language.
    void composeHistoricalPrint(QTextDocument *document);
    // Statistics read only in part are never saved over: Save asks for a new name.
    bool historicalReadInPart = false;

    // Config tab.
    // Open and New ask first while the configuration has unsaved changes; false to keep it.
    bool mayReplaceConfig();
    // Asks for a file name and writes the configuration there; the path stays as it was when
    // the dialog is cancelled or the write fails.
    void saveConfigUnderNewName();
    // Shows one page of the tab (or pop-up) with its panel picture, and hides every other.
    void showConfigPage(QFrame *page, const QString &panelBackground);
    // The page and panel picture of a row of the page list, in the configuration's mode.
    QFrame *configPage(int row) const;
    QString configPageBackground(int row) const;
    // The window and panel pictures of the page or pop-up that the tab shows, for a return to
    // the tab; the panel stays empty while no page shows.
    void configTabBackgrounds(QString *window, QString *panel) const;
    // Selects the buttons of the group that stand for value and unselects the others.
    void setConfigGroupLook(ConfigGroup group, int value);
    void unselectConfigGroup(ConfigGroup group);
    void reset_config_buttons_language();
    void reset_config_buttons_currency();
    // A setting button: its group's look, the value stored, the configuration changed.
    void chooseConfigValue(ConfigGroup group, void (MachineConfig::*set)(int), int value);
    void chooseConfigValue(ConfigGroup group, void (MachineConfig::*set)(bool), bool value);
    void showWelcomeCharactersLeft();
    // The configuration came from a file read only in part: it must not be written over that
    // file, so Save asks for a name.
    bool configReadInPart = false;
    // The language and currency buttons: one handler each, the index taken from the look table.
    void connectConfigIndexButtons();
    // The welcome text's pair: off empties the text, on stores nothing.
    void chooseWelcomeTextItem(ConfigGroup group, bool on);
    // The identifier and welcome-text pop-ups take the place of the screen-items page.
    void openConfigPopup(QFrame *page, QFrame *popup, const QString &panelBackground);
    void closeConfigPopup();
    // The welcome-text editor and its counter from the configuration; not an edit.
    void fillWelcomeTextEditor();

    // Price Plan tab.
    enum class PlanEnd { Start, End };
    enum class DatePart { Day, Month, Year };
    // Shows the plan's price in the settings currency; not an edit. Also for a currency change.
    void showPlanPrice();
    void showPlanMode();
    void showPlanDate(PlanEnd end);
    void showPlanProgram(int program, bool selected);
    void showPlanDay(int day, bool selected);
    // The start before the end, as the file keeps them; warns and is false otherwise.
    bool planDatesAccepted();
    // Asks for a file name and writes the plan there.
    void savePricePlanToChosenFile();
    void editPlanDate(PlanEnd end, DatePart part, int value);
    void editPlanHour(PlanEnd end, int hour);
    void editPlanMinute(PlanEnd end, QLineEdit *field, const QString &text);
    void setPlanAbsolutePrice(bool absolute);
    void togglePlanProgram(int program);
    void togglePlanDay(int day);
    // The plan came from a file read only in part: Save asks for a new name rather than
    // overwrite what could not be read.
    bool pricePlanReadInPart = false;

    std::unique_ptr<MainWindowForm> ui;
    std::unique_ptr<Program> program;
    std::unique_ptr<RabcRecord> rabc;
    std::unique_ptr<HistoricalRecord> historical;
    std::unique_ptr<MachineConfig> config;
    std::unique_ptr<PricePlan> pricePlan;
    std::unique_ptr<FileManager> fileManager;
    std::unique_ptr<PhaseLibrary> phaseLibrary;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<QTranslator> translator;

    WindowState state;
    int fillDepth = 0;

    std::unique_ptr<Dialogs> ownDialogs;
    Dialogs *dialogs;

    friend class TestMainWindow;
    friend class WindowTest;
};

#undef VELMORA_DOSAGE_COLUMN_SLOTS
