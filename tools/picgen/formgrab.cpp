// Builds the window's form offscreen with the generated pictures and saves one PNG per tab,
// panel, Config page, pop-up and settings page, with the backgrounds the window gives each
// of them, to check that field boxes lie under their controls, and, given a catalogue name
// such as velmora_de, that the translated texts fit their controls. Not run by the build.
//   velmora_form_grab <output folder> [catalogue]
#include "mainwindowform.h"
#include "velmoraresources.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTextStream>
#include <QTranslator>
#include <functional>

namespace {

// An empty path gives an empty style sheet, which clears any background the frame had.
QString sheet(const QString &path) {
    return path.isEmpty() ? QString() : QStringLiteral("background-image: url(:/%1);").arg(path);
}

// One screenshot: the tab to show, the picture for background_frame, the picture for
// background_frame_2, and an optional step that shows and hides frames.
struct Scene
{
    QString name;
    int tab; // -1: the settings panel
    QString background;
    QString panel;
    // May be null, as for the rabc scene, and grab then skips it. The form is reused across
    // scenes, so visibility that a step sets stays in force for later scenes unless another step
    // changes it.
    std::function<void(MainWindowForm &)> arrange;
};

void hideAll(const QList<QWidget *> &widgets) {
    for (QWidget *w : widgets)
        w->hide();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Exit code 2 means a usage or catalogue error, and exit code 1 means a grab could not be
    // saved.
    if (argc < 2) {
        QTextStream(stderr) << "usage: velmora_form_grab <output folder> [catalogue]\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the output folder itself, including any missing parents.
    out.mkpath(QStringLiteral("."));

    // The resources must be registered before the translator loads from :/Languages and before the
    // fonts and background pictures are read from the resource paths.
    Velmora::initResources();
    // Installed before the form is built: setupUi sets the texts in the installed language.
    QTranslator translator;
    if (argc > 2) {
        const QString catalogue = QString::fromLocal8Bit(argv[2]);
        // For a name such as velmora_de, the translator loads that catalogue from the :/Languages
        // resource folder.
        if (!translator.load(catalogue, QStringLiteral(":/Languages"))) {
            QTextStream(stderr) << "no catalogue " << catalogue << " in :/Languages\n";
            return 2;
        }
        QApplication::installTranslator(&translator);
    }

    // The look the window sets up: Plastique, Roboto Black 8, a transparent palette.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Plastique")))
        QApplication::setStyle(style);
    // The fonts are registered from resources before the application font is set, so the Roboto
    // Black family can be resolved.
    const QString fonts = QStringLiteral(":/General/00_General/Roboto_Font/");
    for (const QString &file : QDir(fonts).entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fonts + file);
    QApplication::setFont(QFont(QStringLiteral("Roboto Black"), 8));
    // The palette is built from a fully transparent colour, and Highlight is made transparent in
    // all three colour groups, so selections paint nothing over the pictures.
    QPalette palette(QColor(0, 0, 0, 0));
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Highlight, QBrush(QColor(0, 0, 0, 0)));
    QApplication::setPalette(palette);

    QMainWindow window;
    MainWindowForm ui;
    ui.setupUi(&window);
    window.setFixedSize(1024, 768);
    // The sheet's type selector names the editor's window class; this window is a plain one.
    window.setStyleSheet(
        window.styleSheet().replace(QStringLiteral("MainWindow{"), QStringLiteral("QMainWindow{")));
    // Sample values fill the name and text fields, so each grab shows how text of a realistic
    // length fits its control.
    ui.label_program_name->setText(QStringLiteral("Cotton 60"));
    ui.label_phase_name->setText(QStringLiteral("Prewash 30"));
    ui.label_rabc_name->setText(QStringLiteral("run_17.rabc"));
    ui.label_historical_name->setText(QStringLiteral("machine_4.sts"));
    ui.label_config_name->setText(QStringLiteral("laundry.cfg"));
    ui.label_plan_name->setText(QStringLiteral("weekend.plan"));
    ui.commentsPrograms->setPlainText(QStringLiteral("Comments of the program"));
    ui.label_plan_start_minute->setText(QStringLiteral("30"));
    ui.config_text_edit_input->setPlainText(QStringLiteral("Welcome"));

    // Every Config page frame. Each Config scene hides all of them and then shows its own page.
    const QList<QWidget *> configPages = {ui.operation_mode_frame,    ui.heating_type_frame,
                                          ui.language_frame,          ui.date_time_format_frame,
                                          ui.measurement_units_frame, ui.currency_frame,
                                          ui.pay_mode_frame,          ui.water_saving_frame,
                                          ui.thermal_shutdown_frame,  ui.hud_frame,
                                          ui.hud_auto_frame,          ui.hud_id_edit_frame,
                                          ui.hud_text_edit_frame,     ui.buzzer_frame};
    const QList<QWidget *> historicPages
        = {ui.frame_errors, ui.individual_output_frame, ui.num_errors_frame, ui.working_times_frame,
           ui.max_values_frame};
    // Builds a scene step that shows only the given page. The page is captured by value and the
    // page list by reference, and that list lives until main returns, as long as the scenes do.
    const auto configPage = [&](QWidget *page) {
        return [&, page](MainWindowForm &) {
            hideAll(configPages);
            page->show();
        };
    };
    const QString c = QStringLiteral("Config/05Config/");
    // The order matters. The compact pass at the end reuses scenes.at(1), programs-washing, and
    // the last scene, settings-currency.
    const QVector<Scene> scenes = {
        {QStringLiteral("programs-empty"),
         0,
         QStringLiteral("Programs/01_Programas/fondoProgramas.png"),
         {},
         [](MainWindowForm &f) {
             // Both parameter frames are hidden, and the scene has no panel picture, so the bare
             // tab is grabbed.
             hideAll({f.frame_washing, f.frame_spinning});
         }},
        {QStringLiteral("programs-washing"), 0,
         QStringLiteral("Programs/01_Programas/fondoProgramas.png"),
         QStringLiteral("Programs/01_Programas/ParametrosLAVADO/fondoLavado.png"),
         [](MainWindowForm &f) {
             f.frame_spinning->hide();
             f.frame_washing->show();
         }},
        {QStringLiteral("programs-spinning"), 0,
         QStringLiteral("Programs/01_Programas/fondoProgramas.png"),
         QStringLiteral("Programs/01_Programas/ParametrosCENTRIFUGADO/fondoCentrifugado.png"),
         [](MainWindowForm &f) {
             f.frame_washing->hide();
             f.frame_spinning->show();
         }},
        {QStringLiteral("phases-washing"), 1, QStringLiteral("Phases/02_Fases/fondoFases.png"),
         QStringLiteral("Programs/01_Programas/ParametrosLAVADO/fondoLavado.png"),
         [](MainWindowForm &f) {
             // Only the other two frames are hidden. The washing phases frame keeps the visibility
             // it had, and this scene comes before phases-new hides it.
             hideAll({f.frame_spinning_phases, f.frame_create_new});
         }},
        {QStringLiteral("phases-new"), 1, QStringLiteral("Phases/02_Fases/fondoFases.png"),
         QStringLiteral("Phases/02_Fases/NUEVA_SELECCION_FASE/FondoPopup.png"),
         [](MainWindowForm &f) {
             // The save buttons are hidden along with the lists, and the new-phase frame is shown.
             hideAll({f.frame_washing_phases, f.frame_spinning_phases, f.buttonSavePhase,
                      f.buttonSavePhaseAs});
             f.frame_create_new->show();
         }},
        {QStringLiteral("rabc"), 2, QStringLiteral("RABC/03RABC/fondoRABC.png"), {}, nullptr},
        {QStringLiteral("historic"),
         3,
         QStringLiteral("Historic/04Historico/fondoHistorico.png"),
         {},
         [&](MainWindowForm &f) {
             // Shows only the first historic page.
             hideAll(historicPages);
             f.frame_errors->show();
         }},
        {QStringLiteral("historic-page3"),
         3,
         QStringLiteral("Historic/04Historico/fondoHistorico03.png"),
         {},
         [&](MainWindowForm &f) {
             // Shows the number-of-errors page over the third historic background.
             hideAll(historicPages);
             f.num_errors_frame->show();
         }},
        {QStringLiteral("config-empty"),
         4,
         c + QStringLiteral("fondoConfiguracion.png"),
         {},
         [&](MainWindowForm &) { hideAll(configPages); }},
        {QStringLiteral("config-01"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("01/fondoConfiguracion01.png"), configPage(ui.operation_mode_frame)},
        {QStringLiteral("config-02"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("02/fondoConfiguracion02.png"), configPage(ui.heating_type_frame)},
        {QStringLiteral("config-03"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("03/fondoConfig03.png"), configPage(ui.language_frame)},
        {QStringLiteral("config-04"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("04/fondoConfig04.png"), configPage(ui.date_time_format_frame)},
        {QStringLiteral("config-05"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("05/fondoConfig05.png"), configPage(ui.measurement_units_frame)},
        {QStringLiteral("config-06"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("06/fondoConfig06.png"), configPage(ui.currency_frame)},
        {QStringLiteral("config-07"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("07/fondoConfig07.png"), configPage(ui.pay_mode_frame)},
        {QStringLiteral("config-08"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("08/fondoConfig08.png"), configPage(ui.water_saving_frame)},
        {QStringLiteral("config-09"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("09/fondoConfig09.png"), configPage(ui.thermal_shutdown_frame)},
        {QStringLiteral("config-10-opl"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("10/fondoConfig10OPL.png"), configPage(ui.hud_frame)},
        {QStringLiteral("config-10-auto"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("10/fondoConfig10auto.png"), configPage(ui.hud_auto_frame)},
        {QStringLiteral("config-10-id"), 4, c + QStringLiteral("fondoConfiguracion2.png"),
         c + QStringLiteral("10/fondoConfig10popupID.png"), configPage(ui.hud_id_edit_frame)},
        {QStringLiteral("config-10-welcome"), 4, c + QStringLiteral("fondoConfiguracion2.png"),
         c + QStringLiteral("10/fondoConfig10popupBienvenida.png"),
         configPage(ui.hud_text_edit_frame)},
        {QStringLiteral("config-11"), 4, c + QStringLiteral("fondoConfiguracion.png"),
         c + QStringLiteral("11/fondoConfig11.png"), configPage(ui.buzzer_frame)},
        {QStringLiteral("prices"),
         5,
         QStringLiteral("PricePlan/06Precios/fondoPrecios.png"),
         {},
         [](MainWindowForm &f) { f.frame_plan->show(); }},
        {QStringLiteral("prices-empty"),
         5,
         QStringLiteral("PricePlan/06Precios/fondoPrecios2.png"),
         {},
         [](MainWindowForm &f) { f.frame_plan->hide(); }},
        {QStringLiteral("settings-language"),
         -1,
         {},
         QStringLiteral("Settings/07_Settings/Idioma/fondoIdiomas.png"),
         [](MainWindowForm &f) {
             hideAll({f.frame_temperature, f.frame_currency});
             f.frame_language->show();
         }},
        {QStringLiteral("settings-temperature"),
         -1,
         {},
         QStringLiteral("Settings/07_Settings/Temperatura/fondoTemperatura.png"),
         [](MainWindowForm &f) {
             hideAll({f.frame_language, f.frame_currency});
             f.frame_temperature->show();
         }},
        {QStringLiteral("settings-currency"),
         -1,
         {},
         QStringLiteral("Settings/07_Settings/Moneda/fondoMoneda.png"),
         [](MainWindowForm &f) {
             hideAll({f.frame_language, f.frame_temperature});
             f.frame_currency->show();
         }},
    };

    // Switches between the tab widget and the settings frame, selects the tab, sets both frame
    // backgrounds, runs the scene's step and processes pending events so the style sheets and
    // layout are applied before the window is rendered. It prints the file path and returns
    // whether the image was saved.
    const auto grab = [&](const Scene &scene, const QString &prefix) {
        const bool settings = scene.tab < 0;
        ui.tabWidget->setVisible(!settings);
        ui.settings_frame->setVisible(settings);
        if (!settings)
            ui.tabWidget->setCurrentIndex(scene.tab);
        // Both frames get a new style sheet for every scene, so no background carries over from
        // the previous scene.
        ui.background_frame->setStyleSheet(sheet(scene.background));
        ui.background_frame_2->setStyleSheet(sheet(scene.panel));
        if (scene.arrange)
            scene.arrange(ui);
        QApplication::processEvents();
        const QString file = out.filePath(prefix + scene.name + QStringLiteral(".png"));
        QTextStream(stdout) << file << '\n';
        return window.grab().save(file);
    };

    // The window is shown before any grab so its widgets are laid out and polished.
    window.show();
    for (const Scene &scene : scenes) {
        if (!grab(scene, QString()))
            return 1;
    }

    // The compact window of small screens: its own background, contents 42 pixels higher.
    window.setStyleSheet(window.styleSheet().replace(QStringLiteral("fondoAplicacion.png"),
                                                     QStringLiteral("fondoAplicacion2.png")));
    // A negative top margin lifts the contents by 42 pixels. The height drops to 692.
    window.setContentsMargins(0, -42, 0, 0);
    window.setFixedSize(1024, 692);
    // Placed by hand at the right edge: 964 + 60 = 1024.
    ui.buttonSettings->setGeometry(964, 47, 60, 30);
    // Applies the margin now, so background_frame's position can be checked on the next line.
    window.layout()->activate();
    if (ui.background_frame->y() == 0) {
        // The negative window margin did not move the contents offscreen: place them by hand
        // to see the pictures as the compact window shows them.
        QTextStream(stdout) << "note: the window's contents margin did not shift the contents\n";
        // The grid layout is turned off so a later layout pass does not undo the hand placement.
        // The frame is 692 + 42 = 734 tall, so it still reaches the window's bottom edge after
        // being lifted.
        ui.gridLayout->setEnabled(false);
        ui.background_frame->setGeometry(0, -42, 1024, 734);
    }
    // Writes files such as compact-programs-washing.png next to the full-size grabs.
    for (const Scene &scene : {scenes.at(1), scenes.last()}) {
        if (!grab(scene, QStringLiteral("compact-")))
            return 1;
    }
    return 0;
}
