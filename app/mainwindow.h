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
    void paintSettingsButtons();

    // Programs tab.

    // Phases tab.

    // Phase editing, on both phase tabs.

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

    // Config tab.

    // Price Plan tab.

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

    // Start-up steps.
    void setUpApplicationLook();
    void hideDocumentControls();
    void fixWindowSize();
    void setUpSpinBoxes();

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

    QPushButton *languageButton(int index) const;
    QPushButton *currencyButton(int index) const;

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
