/*
 * Builds the style sheets for the pictures behind the tabs and their panels from fixed resource
 * paths. Each accessor passes one path to picture, which wraps it in a single background-image
 * declaration, so every result is meant to be a control's whole style sheet. configPage picks a
 * picture by row of the configuration's page list, with row 8 chosen by operation mode. Rows
 * outside the list give an empty string, which clears a style sheet when set.
 */
#include "tabbackgrounds.h"

#include <iterator>

namespace {

// For example, ":/Phases/02_Fases/fondoFases.png" becomes "background-image:
// url(:/Phases/02_Fases/fondoFases.png);". restyle compares exactly this text with the widget's
// current sheet.
QString picture(const char *path) {
    return QStringLiteral("background-image: url(%1);").arg(QLatin1String(path));
}

} // namespace

namespace TabBackgrounds {

QString programs() {
    return picture(":/Programs/01_Programas/fondoProgramas.png");
}

QString spinPanel() {
    return picture(":/Programs/01_Programas/ParametrosCENTRIFUGADO/fondoCentrifugado.png");
}

QString washingPanel() {
    return picture(":/Programs/01_Programas/ParametrosLAVADO/fondoLavado.png");
}

QString phases() {
    return picture(":/Phases/02_Fases/fondoFases.png");
}

QString newPhasePopup() {
    return picture(":/Phases/02_Fases/NUEVA_SELECCION_FASE/FondoPopup.png");
}

QString rabc() {
    return picture(":/RABC/03RABC/fondoRABC.png");
}

QString historical() {
    return picture(":/Historic/04Historico/fondoHistorico.png");
}

QString historicalPage3() {
    return picture(":/Historic/04Historico/fondoHistorico03.png");
}

QString config() {
    return picture(":/Config/05Config/fondoConfiguracion.png");
}

QString configPopup() {
    return picture(":/Config/05Config/fondoConfiguracion2.png");
}

QString configIdPopup() {
    return picture(":/Config/05Config/10/fondoConfig10popupID.png");
}

QString configWelcomeTextPopup() {
    return picture(":/Config/05Config/10/fondoConfig10popupBienvenida.png");
}

QString pricePlanLoaded() {
    return picture(":/PricePlan/06Precios/fondoPrecios.png");
}

QString pricePlanEmpty() {
    return picture(":/PricePlan/06Precios/fondoPrecios2.png");
}

// Row 0 is the folder 01 picture and row 1 the folder 03 picture. The table's slot for row 8 is
// never read, since that row returns earlier.
QString configPage(int row, int mode) {
    // The picture folders skip 02; row 8 has one picture per operation mode.
    static const char *const pages[] = {
        ":/Config/05Config/01/fondoConfiguracion01.png",
        ":/Config/05Config/03/fondoConfig03.png",
        ":/Config/05Config/04/fondoConfig04.png",
        ":/Config/05Config/05/fondoConfig05.png",
        ":/Config/05Config/06/fondoConfig06.png",
        ":/Config/05Config/07/fondoConfig07.png",
        ":/Config/05Config/08/fondoConfig08.png",
        ":/Config/05Config/09/fondoConfig09.png",
        nullptr,
        ":/Config/05Config/11/fondoConfig11.png",
    };
    // Mode 1 picks the OPL picture, and every other mode picks the auto one.
    if (row == 8)
        return picture(mode == 1 ? ":/Config/05Config/10/fondoConfig10OPL.png"
                                 : ":/Config/05Config/10/fondoConfig10auto.png");
    // Rows below 0 or past row 9 give an empty string; for example, row 10 clears the panel
    // picture.
    if (row < 0 || row >= int(std::size(pages)))
        return QString();
    return picture(pages[row]);
}

} // namespace TabBackgrounds
