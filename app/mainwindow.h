#pragma once

#include <QDateTime>
#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>

class Dialogs;
class FileManager;
class HistoricalRecord;
class MachineConfig;
class MainWindowForm;
class PhaseLibrary;
class PricePlan;
class Program;
class QLineEdit;
class QPushButton;
class QTextDocument;
class QTranslator;
class RabcRecord;
class Settings;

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
    void on_buttonPrintProgram_clicked();

    // Phases tab.

    // Phase editing, on both phase tabs.

    // R.A.B.C. tab.

    // Historical tab.

    // Config tab.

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

    // Phase library: writes every phase, asking a file name for each new one. False when a
    // phase stayed unsaved (a cancelled dialog or a failed write).
    bool saveChangesInAllPhaseLibrary();
    // Asks where to save a library phase; empty when cancelled.
    QString choosePhaseFileName();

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
