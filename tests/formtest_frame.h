// The object names of the frame, the settings panel, the Programs and Phases
// tabs and their phase panels, in creation order, with their classes and
// parents; shared by the form tests (frameExpected() for whole-form counts).
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVector>

namespace FormTest {
namespace FrameParts {

// One expected object: its object name, its class name, and the object name of its parent as
// parentName reports it. So a tab page's parent is "tabWidget" and the window's direct children
// have "MainWindow".
struct Named
{
    QString name;
    QString className;
    QString parent;
};
using ExpectedList = QVector<Named>;

// Appends one entry per name, all sharing this parent and class, in the order given. The lists
// built with it are compared in creation order, so the order of calls is the expected order. An
// empty name list adds nothing.
inline void add(ExpectedList &list, const QString &parent, const char *className,
                const QStringList &names) {
    for (const QString &name : names)
        list.append({name, QString::fromLatin1(className), parent});
}

inline QStringList numbered(const QString &pattern, int from, int to) {
    // Formats the pattern once for each n from `from` to `to` inclusive. For example,
    // ("doseButtonActive%1", 2, 14) gives the 13 names doseButtonActive2 to doseButtonActive14.
    // When `from` is greater than `to`, the list is empty.
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << pattern.arg(n);
    return names;
}

// The currency codes in the order their buttons are created, which is not alphabetical. The string
// is split on single spaces, so codes must be separated by exactly one space with none at either
// end; otherwise an empty name would be expected.
inline QStringList currencyCreationOrder() {
    return QStringLiteral(
               "uyu ars eur zar tnd azn bam crc hkd krw bgn sek aed gel chf aud rub pab gtq "
               "dkk irr bhd nzd mad kwd gbp dzd lkr brl idr cad twd thb kes bob xpf uah qar "
               "huf mxn omr czk usd dop myr egp kyd kzt cop pen cny ghs clp mkd pln tok ugx "
               "pyg rsd svc gyd sgd bmd bdt nok ils sar fjd hrk inr isk jpy try eek vef php "
               "ron etb")
        .split(QLatin1Char(' '));
}

// Puts the prefix before each name. With an empty prefix, as spinningNames uses it, the list comes
// back unchanged.
inline QStringList prefixed(const QString &prefix, const QStringList &names) {
    QStringList out;
    for (const QString &n : names)
        out << prefix + n;
    return out;
}

// The start of the central area: centralWidget under the window, background_frame inside it, then
// frame_4 and tabWidget inside background_frame.
inline ExpectedList frameNames() {
    ExpectedList l;
    const QString w = QStringLiteral("MainWindow");
    l.append({QStringLiteral("centralWidget"), QStringLiteral("QWidget"), w});
    add(l, QStringLiteral("centralWidget"), "QFrame", {QStringLiteral("background_frame")});
    add(l, QStringLiteral("background_frame"), "QFrame", {QStringLiteral("frame_4")});
    add(l, QStringLiteral("background_frame"), "QTabWidget", {QStringLiteral("tabWidget")});
    return l;
}

// Children of background_frame that are created after both tabs' contents. frameExpected therefore
// places them after the tabs, even though their parent appears at the start.
inline ExpectedList frameTailNames() {
    ExpectedList l;
    add(l, QStringLiteral("background_frame"), "QFrame", {QStringLiteral("background_frame_2")});
    add(l, QStringLiteral("background_frame"), "QPushButton", {QStringLiteral("buttonSettings")});
    add(l, QStringLiteral("background_frame"), "QFrame", {QStringLiteral("settings_frame")});
    return l;
}

// The settings panel: three sub-frames, each followed directly by its own labels and value buttons
// before the next frame begins. The panel's five buttons come last.
inline ExpectedList settingsNames() {
    ExpectedList l;
    const QString panel = QStringLiteral("settings_frame");
    const QString lang = QStringLiteral("frame_language");
    const QString temp = QStringLiteral("frame_temperature");
    const QString cur = QStringLiteral("frame_currency");
    add(l, panel, "QFrame", {lang});
    add(l, lang, "QLabel", {QStringLiteral("label_2"), QStringLiteral("label_3")});
    add(l, lang, "QPushButton",
        prefixed(QStringLiteral("settings_button_lang_"),
                 {QStringLiteral("esp"), QStringLiteral("de"), QStringLiteral("eng"),
                  QStringLiteral("it"), QStringLiteral("ru"), QStringLiteral("fr"),
                  QStringLiteral("por")}));
    add(l, panel, "QFrame", {temp});
    add(l, temp, "QLabel", {QStringLiteral("label_15"), QStringLiteral("label_16")});
    add(l, temp, "QPushButton",
        {QStringLiteral("settings_button_temp_c"), QStringLiteral("settings_button_temp_f")});
    add(l, panel, "QFrame", {cur});
    add(l, cur, "QLabel", {QStringLiteral("label_17"), QStringLiteral("label_23")});
    add(l, cur, "QPushButton",
        prefixed(QStringLiteral("settings_button_currency_"), currencyCreationOrder()));
    add(l, panel, "QPushButton",
        {QStringLiteral("button_language"), QStringLiteral("button_temperature"),
         QStringLiteral("button_currency"), QStringLiteral("button_settings_ok"),
         QStringLiteral("button_settings_cancel")});
    return l;
}

// The spinning panel. When twin is false, it is frame_spinning on the Programs tab. When twin is
// true, it is the Phases-tab copy under frame_spinning_phases, and the shared names get "_phases"
// appended, so buttonSpeed_2 becomes buttonSpeed_2_phases.
inline ExpectedList spinningNames(bool twin) {
    ExpectedList l;
    // Empty for the Programs copy, so appending s there leaves names unchanged.
    const QString s = twin ? QStringLiteral("_phases") : QString();
    const QString p
        = twin ? QStringLiteral("frame_spinning_phases") : QStringLiteral("frame_spinning");
    add(l, p, "QPushButton",
        prefixed(QString(),
                 {QStringLiteral("buttonLoosenClumps") + s,
                  QStringLiteral("buttonOptimalDistribution") + s,
                  QStringLiteral("buttonStopProgramSpinning") + s,
                  QStringLiteral("buttonSpeed_2") + s}));
    add(l, p, "QLabel", {QStringLiteral("labelSpeed_2") + s});
    // The captions have unrelated numbered names in the two copies, and only the Programs copy has
    // a phase-number label (labelNumPhase2). So the Phases copy has four labels here and the
    // Programs copy has five.
    if (twin) {
        add(l, p, "QLabel",
            {QStringLiteral("label_203"), QStringLiteral("label_phaseName_phases_2"),
             QStringLiteral("label_205"), QStringLiteral("label_206")});
    } else {
        add(l, p, "QLabel",
            {QStringLiteral("label_197"), QStringLiteral("labelPhaseName2"),
             QStringLiteral("label_199"), QStringLiteral("label_200"),
             QStringLiteral("labelNumPhase2")});
    }
    add(l, p, "QSpinBox", {QStringLiteral("labelTime2") + s});
    return l;
}

// The washing panel in creation order, built with the same twin switch as spinningNames. Captions
// are numbered independently in each copy, so they are given as pairs rather than derived with the
// suffix.
inline ExpectedList washingNames(bool twin) {
    ExpectedList l;
    const QString s = twin ? QStringLiteral("_phases") : QString();
    const QString p
        = twin ? QStringLiteral("frame_washing_phases") : QStringLiteral("frame_washing");
    auto cap = [&](const char *programs, const char *phases) {
        add(l, p, "QLabel", {QString::fromLatin1(twin ? phases : programs)});
    };
    auto buttons
        = [&](const QStringList &names) { add(l, p, "QPushButton", prefixed(QString(), names)); };
    // Takes the list by value and appends s to each name, for the names the two copies share.
    auto withSuffix = [&](QStringList names) {
        for (QString &n : names)
            n += s;
        return names;
    };
    cap("labelPhaseName", "label_phaseName_phases");
    cap("label_36", "label_208");
    cap("label_43", "label_209");
    cap("label_63", "label_210");
    buttons(withSuffix(
        {QStringLiteral("buttonCoolTemperatureOff"), QStringLiteral("buttonCoolTemperatureOn")}));
    cap("label_57", "label_211");
    buttons(withSuffix({QStringLiteral("buttonSpeed"), QStringLiteral("buttonLevel")}));
    cap("label_62", "label_212");
    cap("label_51", "label_213");
    cap("label_59", "label_214");
    cap("label_70", "label_215");
    cap("label_71", "label_216");
    buttons(
        withSuffix({QStringLiteral("buttonFillMovement"), QStringLiteral("buttonDrainMovement"),
                    QStringLiteral("buttonThermalShutdown"), QStringLiteral("buttonStopProgram")}));
    cap("label_41", "label_217");
    cap("label_45", "label_218");
    cap("label_44", "label_219");
    buttons(withSuffix(
        {QStringLiteral("buttonWaterInputAux"), QStringLiteral("buttonWaterInputHot"),
         QStringLiteral("buttonWaterInputCold"), QStringLiteral("buttonWaterInputRegulation"),
         QStringLiteral("buttonWaterInputT1"), QStringLiteral("buttonWaterInputT2"),
         QStringLiteral("buttonWaterInputT3")}));
    // The first water-output button is named differently from the others in each copy. Outputs 2
    // to 6 are created later, after the dose buttons.
    buttons({twin ? QStringLiteral("buttonWaterOutput_phases_1")
                  : QStringLiteral("buttonWaterOutput")});
    // Dose 1's active and start buttons come as a pair. Then the active buttons 2 to 14 all come
    // before the start buttons 2 to 14.
    buttons({QStringLiteral("doseButtonActive1") + s, QStringLiteral("doseButtonStart1") + s});
    buttons(withSuffix(numbered(QStringLiteral("doseButtonActive%1"), 2, 14)));
    buttons(withSuffix(numbered(QStringLiteral("doseButtonStart%1"), 2, 14)));
    buttons(numbered(twin ? QStringLiteral("buttonWaterOutput_phases_%1")
                          : QStringLiteral("buttonWaterOutput_%1"),
                     2, 6));
    add(l, p, "QLabel", withSuffix({QStringLiteral("labelSpeed"), QStringLiteral("labelLevel")}));
    cap("label_61", "label_64");
    if (twin) {
        // The Phases copy creates its dosage buttons in this mixed order, while the Programs copy
        // creates them in order 1 to 14. Both are added as QPushButton through buttons.
        for (int n : {13, 1, 12, 2, 7, 5, 9, 11, 6, 3, 4, 8, 14, 10})
            buttons({QStringLiteral("label_dosage_phases_%1").arg(n)});
    } else {
        // The phase-number label exists only in the Programs copy.
        cap("labelNumPhase", nullptr);
        buttons(numbered(QStringLiteral("label_dosage_%1"), 1, 14));
    }
    add(l, p, "QSpinBox", {QStringLiteral("labelTime") + s});
    if (!twin)
        add(l, p, "QSpinBox", {QStringLiteral("labelTimeD1")});
    add(l, p, "QSpinBox",
        withSuffix({QStringLiteral("labelTemperature"), QStringLiteral("labelCoolTemperature"),
                    QStringLiteral("labelWashingRateMove"),
                    QStringLiteral("labelWashingRateStop")}));
    if (twin)
        add(l, p, "QSpinBox", {QStringLiteral("labelTimeD1_phases")});
    add(l, p, "QSpinBox", withSuffix(numbered(QStringLiteral("labelTimeD%1"), 2, 14)));
    add(l, p, "QSpinBox", withSuffix(numbered(QStringLiteral("labelDelayD%1"), 1, 14)));
    cap("icon_cold_programs", "icon_cold_phases");
    return l;
}

// tab_1 under tabWidget, then its children. Each panel's contents are spliced in right after its
// frame entry, so the list follows the depth-first order in which the form creates them.
inline ExpectedList programsTabNames() {
    ExpectedList l;
    const QString t = QStringLiteral("tab_1");
    add(l, QStringLiteral("tabWidget"), "QWidget", {t});
    add(l, t, "QPushButton", {QStringLiteral("buttonSaveProgram")});
    add(l, t, "QFrame", {QStringLiteral("frame_spinning")});
    l += spinningNames(false);
    add(l, t, "QPushButton", {QStringLiteral("buttonSaveProgramAs")});
    add(l, t, "QListWidget", {QStringLiteral("listWidget")});
    add(l, t, "QPushButton",
        {QStringLiteral("buttonOpenProgram"), QStringLiteral("buttonPhaseUp"),
         QStringLiteral("buttonCreateNewProgram"), QStringLiteral("buttonAddPhase"),
         QStringLiteral("buttonDeleteSelectedPhase")});
    add(l, t, "QLabel", {QStringLiteral("label")});
    add(l, t, "QLineEdit", {QStringLiteral("label_program_name")});
    add(l, t, "QTextEdit", {QStringLiteral("commentsPrograms")});
    add(l, t, "QPushButton", {QStringLiteral("buttonPrintProgram")});
    add(l, t, "QFrame", {QStringLiteral("frame_washing")});
    l += washingNames(false);
    add(l, t, "QPushButton", {QStringLiteral("buttonPhaseDown")});
    add(l, t, "QLabel", {QStringLiteral("label_53"), QStringLiteral("label_currency_symbol")});
    add(l, t, "QDoubleSpinBox", {QStringLiteral("label_program_price")});
    return l;
}

// tab_2 and its children in the same depth-first order. The frame_create_new pop-up comes last,
// with its labels and buttons interleaved as they are created.
inline ExpectedList phasesTabNames() {
    ExpectedList l;
    const QString t = QStringLiteral("tab_2");
    const QString pop = QStringLiteral("frame_create_new");
    add(l, QStringLiteral("tabWidget"), "QWidget", {t});
    add(l, t, "QPushButton",
        {QStringLiteral("buttonCreatePhase"), QStringLiteral("buttonDeletePhase")});
    add(l, t, "QLineEdit", {QStringLiteral("label_phase_name")});
    add(l, t, "QPushButton", {QStringLiteral("buttonPhaseUp_phases")});
    add(l, t, "QTextEdit", {QStringLiteral("commentsPhases")});
    add(l, t, "QLabel", {QStringLiteral("label_201")});
    add(l, t, "QPushButton", {QStringLiteral("buttonPhaseDown_phases")});
    add(l, t, "QListWidget", {QStringLiteral("listWidgetPhaseLibrary")});
    add(l, t, "QLabel", {QStringLiteral("label_202")});
    add(l, t, "QPushButton", numbered(QStringLiteral("pushButtonPhaseType%1"), 1, 5));
    add(l, t, "QFrame", {QStringLiteral("frame_spinning_phases")});
    l += spinningNames(true);
    add(l, t, "QFrame", {QStringLiteral("frame_washing_phases")});
    l += washingNames(true);
    add(l, t, "QPushButton",
        {QStringLiteral("buttonSavePhaseAs"), QStringLiteral("buttonSavePhase")});
    add(l, t, "QFrame", {pop});
    add(l, pop, "QLabel", {QStringLiteral("label_273"), QStringLiteral("label_274")});
    add(l, pop, "QPushButton",
        {QStringLiteral("button_new_rinse_phase"), QStringLiteral("button_new_spinning_phase")});
    add(l, pop, "QLabel", {QStringLiteral("label_4"), QStringLiteral("label_22")});
    add(l, pop, "QPushButton",
        {QStringLiteral("button_create_new_phase_ok"),
         QStringLiteral("button_create_new_phase_cancel")});
    add(l, pop, "QLabel", {QStringLiteral("label_12")});
    add(l, pop, "QPushButton", {QStringLiteral("button_new_washing_phase")});
    add(l, pop, "QLabel", {QStringLiteral("label_13")});
    add(l, pop, "QPushButton", {QStringLiteral("button_new_pre_washing_I_phase")});
    add(l, pop, "QLabel", {QStringLiteral("label_14")});
    add(l, pop, "QPushButton", {QStringLiteral("button_new_soaking_phase")});
    return l;
}

// Just the object names in list order, for comparing with stackOrder or creationOrder results.
inline QStringList names(const ExpectedList &list) {
    QStringList out;
    for (const Named &e : list)
        out << e.name;
    return out;
}

// The window's 53 actions in creation order, all parented to MainWindow. Names that differ only in
// case, such as actionAdd_Phase and actionAdd_phase, are distinct objects.
inline ExpectedList actionNames() {
    ExpectedList l;
    add(l, QStringLiteral("MainWindow"), "QAction",
        {QStringLiteral("actionClose"),
         QStringLiteral("actionSpanish"),
         QStringLiteral("actionEnglish"),
         QStringLiteral("actionFrench"),
         QStringLiteral("actionGerman"),
         QStringLiteral("actionItalian"),
         QStringLiteral("actionRussian"),
         QStringLiteral("actionPortuguese"),
         QStringLiteral("actionCelsius_C"),
         QStringLiteral("actionFahrenheit"),
         QStringLiteral("actionAdd_Phase"),
         QStringLiteral("actionDelete_active_phase"),
         QStringLiteral("actionCreate_new_program"),
         QStringLiteral("actionOpen_existing_program"),
         QStringLiteral("actionSave_actual_program"),
         QStringLiteral("actionSave_actual_program_as"),
         QStringLiteral("actionPrint_actual_program"),
         QStringLiteral("actionOpen_RABC_file"),
         QStringLiteral("actionSave_actual_RABC_file"),
         QStringLiteral("actionSave_actual_RABC_file_as"),
         QStringLiteral("actionPrint_actual_RABC_table"),
         QStringLiteral("actionPrint_actual_RABC_graph"),
         QStringLiteral("actionOpen_new_historical_file"),
         QStringLiteral("actionSave_active_file"),
         QStringLiteral("actionSave_active_file_as"),
         QStringLiteral("actionPrint_active_historical_data"),
         QStringLiteral("actionAdd_Phase_2"),
         QStringLiteral("actionDelete_Active_Phase"),
         QStringLiteral("actionCreate_new_configuration_file"),
         QStringLiteral("actionOpen_existing_configuration_file"),
         QStringLiteral("actionSave_actual_configuration"),
         QStringLiteral("actionSave_actual_configuration_as"),
         QStringLiteral("actionCreate_new_price_plan"),
         QStringLiteral("actionOpen_existing_price_plans"),
         QStringLiteral("actionSave_price_plans"),
         QStringLiteral("actionSave_price_plans_as"),
         QStringLiteral("actionUS_Dollar"),
         QStringLiteral("actionEuro"),
         QStringLiteral("actionAdd_new_price_plan"),
         QStringLiteral("actionDelete_selected_price_plan"),
         QStringLiteral("actionOpen_existing_errors_file"),
         QStringLiteral("actionNew"),
         QStringLiteral("actionOpen"),
         QStringLiteral("actionSave"),
         QStringLiteral("actionSave_as"),
         QStringLiteral("actionPrint_program"),
         QStringLiteral("actionPrint_table"),
         QStringLiteral("actionPrint_chart"),
         QStringLiteral("actionPrint_data"),
         QStringLiteral("actionAdd_phase"),
         QStringLiteral("actionDelete_phase"),
         QStringLiteral("actionAdd_price_plan"),
         QStringLiteral("actionDelete_price_plan")});
    return l;
}

} // namespace FrameParts

// The byte-array form of Named, with the class first, for tests that compare against class and
// object names as Latin-1 bytes.
struct Expected
{
    QByteArray cls;
    QByteArray name;
    QByteArray parent;
};

// Every action, layout and widget of these parts: 53 actions, gridLayout, and
// the widgets in creation order.
inline QVector<Expected> frameExpected() {
    using namespace FrameParts;
    // Actions come first, then the central grid layout, then the widgets. gridLayout is the only
    // layout entry.
    ExpectedList all = actionNames();
    all.append({QStringLiteral("gridLayout"), QStringLiteral("QGridLayout"),
                QStringLiteral("centralWidget")});
    // Widget parts are concatenated in creation order, not grouped by parent: the Programs and
    // Phases tabs come between the start of background_frame and its later children.
    all += frameNames() + programsTabNames() + phasesTabNames() + frameTailNames()
        + settingsNames();
    QVector<Expected> out;
    // Every name listed here is plain ASCII, so the Latin-1 conversion loses nothing.
    for (const Named &n : all)
        out.append({n.className.toLatin1(), n.name.toLatin1(), n.parent.toLatin1()});
    return out;
}

} // namespace FormTest

#define FORMTEST_FRAME_EXPECTED
