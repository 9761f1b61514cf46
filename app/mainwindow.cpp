#include "mainwindow.h"

#include "dialogs.h"
#include "mainwindowform.h"
#include "singleclickfilter.h"
#include "tabbackgrounds.h"
#include "typedvalue.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <historicalrecord.h>
#include <machineconfig.h>
#include <phaselibrary.h>
#include <priceplan.h>
#include <program.h>
#include <rabcrecord.h>
#include <settings.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>
#include <utility>

namespace {

const char *const robotoFonts[] = {
    "Roboto-Black.ttf",       "Roboto-BlackItalic.ttf", "Roboto-Bold.ttf",
    "Roboto-BoldItalic.ttf",  "Roboto-Italic.ttf",      "Roboto-Light.ttf",
    "Roboto-LightItalic.ttf", "Roboto-Medium.ttf",      "Roboto-MediumItalic.ttf",
    "Roboto-Regular.ttf",     "Roboto-Thin.ttf",        "Roboto-ThinItalic.ttf",
};

// The form's window style sheet with the background of the shorter window.
const char compactWindowStyleSheet[]
    = "MainWindow{background-image: url(:/General/00_General/fondoAplicacion2.png);}"
      "QTabBar::tab{width: 144px;height: 45px;}"
      "QTabBar::tab:selected {background-image: url(:/General/00_General/tab_2.png);}"
      "QTabBar::tab:!selected {background-image: url(:/General/00_General/tab_1.png);}"
      "QTabBar::tab:last{border-top-right-radius: 8px;}"
      "QPushButton{border:0px;}";

} // namespace

MainWindow::MainWindow(QWidget *parent, Dialogs *answerer)
    : QMainWindow(parent)
    , ui(new MainWindowForm)
    , ownDialogs(answerer ? nullptr : new Dialogs)
    , dialogs(answerer ? answerer : ownDialogs.get()) {
    // Nothing the constructor puts into a control is an edit.
    const FillGuard guard(this);

    if (QStyle *plastique = QStyleFactory::create(QStringLiteral("Plastique"))) {
        QApplication::setStyle(plastique);
    } else {
        std::fputs("Plastique style not available, using Fusion\n", stdout);
        std::fflush(stdout);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    const QString settingsPath = DocumentFolders::settingsFilePath();
    settings.reset(FileManager().readSettings(settingsPath));
    settings->setPath(settingsPath);

    // Installed before the form is built, so that the form comes up in the stored language.
    translator = std::make_unique<QTranslator>();
    applySettingsLanguage();

    // The font and palette come before the form: Qt 5 fixes the font of every widget with a
    // style sheet when the form is built, so a later application font would not reach them.
    setUpApplicationLook();

    ui->setupUi(this);

    program = std::make_unique<Program>();
    rabc = std::make_unique<RabcRecord>();
    historical = std::make_unique<HistoricalRecord>();
    config = std::make_unique<MachineConfig>();
    pricePlan = std::make_unique<PricePlan>();
    phaseLibrary = std::make_unique<PhaseLibrary>();
    fileManager = std::make_unique<FileManager>();

    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::programTabsClicked);
    connectConfigIndexButtons();

    ui->frame_washing->hide();
    ui->frame_spinning->hide();
    ui->frame_washing_phases->hide();
    ui->frame_spinning_phases->hide();
    ui->frame_create_new->hide();

    // R.A.B.C. tab: the graph toggles carry the names of their slots, not the by-name pattern.
    connect(ui->graphLevelButton, &QPushButton::clicked, this, &MainWindow::graphLevelButton);
    connect(ui->graphTempButton, &QPushButton::clicked, this, &MainWindow::graphTempButton);

    // The Programs tab's parameter buttons act when the finger leaves them.
    using Slot = void (MainWindow::*)();
    const std::pair<QPushButton *, Slot> releasedButtons[] = {
        {ui->buttonSpeed, &MainWindow::buttonSpeed},
        {ui->buttonLevel, &MainWindow::buttonLevel},
        {ui->buttonWaterOutput, &MainWindow::buttonWaterOutput},
        {ui->buttonWaterInputRegulation, &MainWindow::buttonWaterInputRegulation},
        {ui->buttonWaterInputCold, &MainWindow::buttonWaterInputCold},
        {ui->buttonWaterInputHot, &MainWindow::buttonWaterInputHot},
        {ui->buttonWaterInputAux, &MainWindow::buttonWaterInputAux},
        {ui->buttonWaterInputT1, &MainWindow::buttonWaterInputT1},
        {ui->buttonWaterInputT2, &MainWindow::buttonWaterInputT2},
        {ui->buttonWaterInputT3, &MainWindow::buttonWaterInputT3},
        {ui->buttonFillMovement, &MainWindow::buttonFillMovement},
        {ui->buttonDrainMovement, &MainWindow::buttonDrainMovement},
        {ui->buttonLoosenClumps, &MainWindow::buttonLoosenClumps},
        {ui->buttonThermalShutdown, &MainWindow::buttonThermalShutdown},
        {ui->buttonStopProgram, &MainWindow::buttonStopProgram},
        {ui->buttonOptimalDistribution, &MainWindow::buttonOptimalDistribution},
    };
    for (const auto &[button, slot] : releasedButtons)
        connect(button, &QPushButton::released, this, slot);

    // The settings panel starts closed, on its language page, showing the stored settings.
    ui->settings_frame->hide();
    ui->settings_frame->setEnabled(false);
    ui->frame_language->show();
    ui->frame_temperature->hide();
    ui->frame_currency->hide();
    paintSettingsButtons();
    applySettingsCurrency();

    phaseLibrary->setDirectory(DocumentFolders::folderPath(DocumentKind::Phase));
    phaseLibrary->reload(fileManager.get());
    paint_phase_tab();

    hideDocumentControls();

    // A dosage column's number switches its dosage as the switch beside it does.
    const std::pair<QPushButton *, Slot> dosageNumbers[] = {
        {ui->label_dosage_1, &MainWindow::on_doseButtonActive1_clicked},
        {ui->label_dosage_2, &MainWindow::on_doseButtonActive2_clicked},
        {ui->label_dosage_3, &MainWindow::on_doseButtonActive3_clicked},
        {ui->label_dosage_4, &MainWindow::on_doseButtonActive4_clicked},
        {ui->label_dosage_5, &MainWindow::on_doseButtonActive5_clicked},
        {ui->label_dosage_6, &MainWindow::on_doseButtonActive6_clicked},
        {ui->label_dosage_7, &MainWindow::on_doseButtonActive7_clicked},
        {ui->label_dosage_8, &MainWindow::on_doseButtonActive8_clicked},
        {ui->label_dosage_9, &MainWindow::on_doseButtonActive9_clicked},
        {ui->label_dosage_10, &MainWindow::on_doseButtonActive10_clicked},
        {ui->label_dosage_11, &MainWindow::on_doseButtonActive11_clicked},
        {ui->label_dosage_12, &MainWindow::on_doseButtonActive12_clicked},
        {ui->label_dosage_13, &MainWindow::on_doseButtonActive13_clicked},
        {ui->label_dosage_14, &MainWindow::on_doseButtonActive14_clicked},
        {ui->label_dosage_phases_1, &MainWindow::on_doseButtonActive1_phases_clicked},
        {ui->label_dosage_phases_2, &MainWindow::on_doseButtonActive2_phases_clicked},
        {ui->label_dosage_phases_3, &MainWindow::on_doseButtonActive3_phases_clicked},
        {ui->label_dosage_phases_4, &MainWindow::on_doseButtonActive4_phases_clicked},
        {ui->label_dosage_phases_5, &MainWindow::on_doseButtonActive5_phases_clicked},
        {ui->label_dosage_phases_6, &MainWindow::on_doseButtonActive6_phases_clicked},
        {ui->label_dosage_phases_7, &MainWindow::on_doseButtonActive7_phases_clicked},
        {ui->label_dosage_phases_8, &MainWindow::on_doseButtonActive8_phases_clicked},
        {ui->label_dosage_phases_9, &MainWindow::on_doseButtonActive9_phases_clicked},
        {ui->label_dosage_phases_10, &MainWindow::on_doseButtonActive10_phases_clicked},
        {ui->label_dosage_phases_11, &MainWindow::on_doseButtonActive11_phases_clicked},
        {ui->label_dosage_phases_12, &MainWindow::on_doseButtonActive12_phases_clicked},
        {ui->label_dosage_phases_13, &MainWindow::on_doseButtonActive13_phases_clicked},
        {ui->label_dosage_phases_14, &MainWindow::on_doseButtonActive14_phases_clicked},
    };
    for (const auto &[button, slot] : dosageNumbers)
        connect(button, &QPushButton::clicked, this, slot);

    // Both buttons over a row of the Historical page list choose its page; a release checks
    // them all again.
    const std::array<QPushButton *, 10> pageButtons = historicalPageButtons();
    const std::array<void (MainWindow::*)(), 5> pageSlots
        = {&MainWindow::label1_listWidget2_clicked, &MainWindow::label2_listWidget2_clicked,
           &MainWindow::label3_listWidget2_clicked, &MainWindow::label4_listWidget2_clicked,
           &MainWindow::label5_listWidget2_clicked};
    for (int i = 0; i < 10; ++i)
        connect(pageButtons[i], &QPushButton::pressed, this, pageSlots[i / 2]);
    for (QPushButton *button : pageButtons)
        connect(button, &QPushButton::released, this, &MainWindow::labels_listWidget2_released);

    // The Programs tab without a program: no panel picture.
    ui->background_frame->setStyleSheet(TabBackgrounds::programs());

    // Names change only by opening or saving; comments only once a document is there.
    ui->label_program_name->setReadOnly(true);
    ui->label_phase_name->setReadOnly(true);
    ui->label_program_price->hide();
    ui->label_currency_symbol->hide();
    ui->label_rabc_name->setReadOnly(true);
    ui->label_historical_name->setReadOnly(true);
    ui->label_config_name->setReadOnly(true);
    ui->label_plan_name->setReadOnly(true);
    ui->commentsPrograms->setEnabled(false);
    ui->commentsPhases->setEnabled(false);
    ui->commentsRABC->setEnabled(false);
    ui->commentsHistorics->setEnabled(false);
    ui->commentsConfig->setEnabled(false);
    ui->commentsPricePlan->setEnabled(false);

    // Phases move with the up and down buttons only.
    ui->listWidget->setDragEnabled(false);
    ui->listWidgetPhaseLibrary->setDragEnabled(false);
    ui->tabWidget->setMovable(false);

    fixWindowSize();
    setWindowIcon(QIcon(QStringLiteral(":/General/00_General/icon.png")));

    ui->buttonPhaseUp_phases->hide();
    ui->buttonPhaseDown_phases->hide();

    setUpSpinBoxes();

    if (!settings->tempCelsius()) {
        ui->labelTemperature->setMinimum(67);
        ui->labelTemperature_phases->setMinimum(67);
        ui->labelTemperature->setMaximum(194);
        ui->labelTemperature_phases->setMaximum(194);
    }
    setPricesStepsProperly();

    // Prices and temperatures change by stepping only, so that every value is a valid one.
    for (QAbstractSpinBox *box : std::initializer_list<QAbstractSpinBox *> {
             ui->label_program_price, ui->label_plan_price, ui->labelTemperature,
             ui->labelTemperature_phases, ui->labelCoolTemperature,
             ui->labelCoolTemperature_phases}) {
        if (QLineEdit *field = box->findChild<QLineEdit *>())
            field->setReadOnly(true);
    }

    ui->icon_cold_programs->hide();
    ui->icon_cold_phases->hide();

    // The window starts with nothing to save, whatever the fills above did.
    state.phaseLibraryModified = false;
}

MainWindow::~MainWindow() = default;

void MainWindow::setUpApplicationLook() {
    for (const char *file : robotoFonts)
        QFontDatabase::addApplicationFont(QStringLiteral(":/General/00_General/Roboto_Font/")
                                          + QLatin1String(file));
    QApplication::setFont(QFont(QStringLiteral("Roboto Black"), 8, QFont::Normal, false));

    // Transparent window and buttons, white text on black; selections show no colour.
    QPalette palette(QColor(Qt::transparent));
    palette.setBrush(QPalette::All, QPalette::Highlight,
                     QBrush(QColor(Qt::transparent), Qt::SolidPattern));
    QApplication::setPalette(palette);
}

void MainWindow::hideDocumentControls() {
    for (QWidget *widget : std::initializer_list<QWidget *> {
             ui->chart,
             ui->label_rabc_serial_number,
             ui->label_rabc_model,
             ui->label_rabc_date,
             ui->label_rabc_time,
             ui->label_rabc_program,
             ui->label_rabc_weight,
             ui->label_rabc_warming_type,
             ui->label_rabc_operation_mode,
             ui->frame_errors,
             ui->individual_output_frame,
             ui->num_errors_frame,
             ui->working_times_frame,
             ui->max_values_frame,
             ui->label_historic_serial_number,
             ui->label_historic_model,
             ui->label_historic_date,
             ui->label_historic_time,
             ui->label_historic_warming_type,
             ui->label_historic_operation_mode,
             ui->label_historic_sw_version,
             ui->label_historic_start_date,
             ui->operation_mode_frame,
             ui->heating_type_frame,
             ui->language_frame,
             ui->date_time_format_frame,
             ui->measurement_units_frame,
             ui->currency_frame,
             ui->pay_mode_frame,
             ui->water_saving_frame,
             ui->thermal_shutdown_frame,
             ui->hud_frame,
             ui->hud_auto_frame,
             ui->hud_id_edit_frame,
             ui->hud_text_edit_frame,
             ui->buzzer_frame,
             ui->frame_plan,
         })
        widget->hide();
}

void MainWindow::fixWindowSize() {
    if (dialogs->availableHeight() > 768) {
        setFixedSize(1024, 768);
        return;
    }
    // A short screen: the same window without the strip above the tabs.
    setStyleSheet(QLatin1String(compactWindowStyleSheet));
    // Qt 5 lets a window's safe area override negative margins; a desktop has none.
    setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
    setContentsMargins(0, -42, 0, 0);
    setFixedSize(1024, 692);
    ui->buttonSettings->setGeometry(964, 47, 60, 30);
}

void MainWindow::setUpSpinBoxes() {
    // Times, rates and dosages are typed in; their arrows would cover the digits.
    const std::initializer_list<QAbstractSpinBox *> withoutButtons = {
        ui->labelTime,
        ui->labelWashingRateMove,
        ui->labelWashingRateStop,
        ui->labelTimeD1,
        ui->labelTimeD2,
        ui->labelTimeD3,
        ui->labelTimeD4,
        ui->labelTimeD5,
        ui->labelTimeD6,
        ui->labelTimeD7,
        ui->labelTimeD8,
        ui->labelTimeD9,
        ui->labelTimeD10,
        ui->labelTimeD11,
        ui->labelTimeD12,
        ui->labelTimeD13,
        ui->labelTimeD14,
        ui->labelDelayD1,
        ui->labelDelayD2,
        ui->labelDelayD3,
        ui->labelDelayD4,
        ui->labelDelayD5,
        ui->labelDelayD6,
        ui->labelDelayD7,
        ui->labelDelayD8,
        ui->labelDelayD9,
        ui->labelDelayD10,
        ui->labelDelayD11,
        ui->labelDelayD12,
        ui->labelDelayD13,
        ui->labelDelayD14,
        ui->labelTime2,
        ui->labelTime_phases,
        ui->labelWashingRateMove_phases,
        ui->labelWashingRateStop_phases,
        ui->labelTimeD1_phases,
        ui->labelTimeD2_phases,
        ui->labelTimeD3_phases,
        ui->labelTimeD4_phases,
        ui->labelTimeD5_phases,
        ui->labelTimeD6_phases,
        ui->labelTimeD7_phases,
        ui->labelTimeD8_phases,
        ui->labelTimeD9_phases,
        ui->labelTimeD10_phases,
        ui->labelTimeD11_phases,
        ui->labelTimeD12_phases,
        ui->labelTimeD13_phases,
        ui->labelTimeD14_phases,
        ui->labelDelayD1_phases,
        ui->labelDelayD2_phases,
        ui->labelDelayD3_phases,
        ui->labelDelayD4_phases,
        ui->labelDelayD5_phases,
        ui->labelDelayD6_phases,
        ui->labelDelayD7_phases,
        ui->labelDelayD8_phases,
        ui->labelDelayD9_phases,
        ui->labelDelayD10_phases,
        ui->labelDelayD11_phases,
        ui->labelDelayD12_phases,
        ui->labelDelayD13_phases,
        ui->labelDelayD14_phases,
        ui->labelTime2_phases,
        ui->config_id_edit_input,
        ui->label_plan_start_day,
        ui->label_plan_start_month,
        ui->label_plan_start_year,
        ui->label_plan_start_hour,
    };
    for (QAbstractSpinBox *box : withoutButtons)
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ui->label_plan_start_minute->setInputMask(QStringLiteral("00"));
    for (QAbstractSpinBox *box : std::initializer_list<QAbstractSpinBox *> {
             ui->label_plan_end_day, ui->label_plan_end_month, ui->label_plan_end_year,
             ui->label_plan_end_hour})
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ui->label_plan_end_minute->setInputMask(QStringLiteral("00"));

    // Lists and tables are driven by the mouse; a focus frame would only mark them.
    for (QWidget *widget : std::initializer_list<QWidget *> {
             ui->listWidget, ui->listWidgetPhaseLibrary, ui->tableWidget, ui->listWidget_2,
             ui->listWidget_Config_Washer, ui->errorsTable, ui->individual_output_Table,
             ui->max_values_table, ui->num_errors_table, ui->working_times_table})
        widget->setFocusPolicy(Qt::NoFocus);

    // A phase time counts once typed in full: each digit on its way would cut the dosage delays
    // down to a shorter phase for good. So a press on a phase list commits what was typed first.
    ui->labelTime->setKeyboardTracking(false);
    ui->labelTime_phases->setKeyboardTracking(false);
    auto *committer = new TypedValueCommitter(this);
    ui->listWidget->viewport()->installEventFilter(committer);
    ui->listWidgetPhaseLibrary->viewport()->installEventFilter(committer);

    // Deleting a phase asks nothing: a double click or a quick burst of clicks deletes one phase,
    // not the next ones too.
    auto *singleClick = new SingleClickFilter(this);
    ui->buttonDeletePhase->installEventFilter(singleClick);
    ui->buttonDeleteSelectedPhase->installEventFilter(singleClick);
}

void MainWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    commitTypedValue(focusWidget());
    // Unsaved programs, configurations and price plans are never saved on exit.
    if (state.programModified || state.configModified || state.pricePlanModified) {
        if (!askYesNoQuestion(tr("Warning"),
                              tr("There are unsaved changes, do you wish to exit?"))) {
            event->ignore();
            return;
        }
    }
    if (state.phaseLibraryModified
        && askYesNoQuestion(tr("Warning"),
                            tr("There are unsaved changes in phase library, do you wish to save "
                               "them?"))) {
        // The user asked to keep the edits: a phase left unsaved keeps the window open.
        if (!saveChangesInAllPhaseLibrary()) {
            event->ignore();
            return;
        }
        state.phaseLibraryModified = false;
    }
    event->accept();
}
