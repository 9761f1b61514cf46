#pragma once

#include <QString>
#include <QWidget>

// The pictures behind the tabs: the window background (background_frame) and the panel picture
// (background_frame_2), each set as a control's whole style sheet.
namespace TabBackgrounds {

QString programs();
QString spinPanel();
QString washingPanel();
QString phases();
QString newPhasePopup();
QString rabc();
QString historical();
QString historicalPage3();
QString config();
// Behind the Config tab's identifier and welcome-text pop-ups, and their panel pictures.
QString configPopup();
QString configIdPopup();
QString configWelcomeTextPopup();
QString pricePlanLoaded();
QString pricePlanEmpty();

// The panel picture of a page of the configuration's page list; empty for a row with no page.
// mode is the configuration's operation mode, which picks the picture of row 8.
QString configPage(int row, int mode);

} // namespace TabBackgrounds

// Sets a style sheet unless the widget has it already. A new style sheet repolishes the widget
// and all it holds: for the window background that is the whole window.
inline void restyle(QWidget *widget, const QString &styleSheet) {
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}
