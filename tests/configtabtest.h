// What the Config tab's tests share: the elements of a written file, the tab's buttons and
// their looks, the page shown and the page list.
#pragma once

#include "../machine/configlooks.h"
#include "windowtest.h"

#include <QListWidget>
#include <QMap>
#include <QRegularExpression>

namespace ConfigTabTest {

inline QString element(const QByteArray &file, const QString &name) {
    const QRegularExpression pattern(QStringLiteral("<%1>(.*)</%1>").arg(name));
    return pattern.match(QString::fromUtf8(file)).captured(1);
}

inline bool looksSelected(const QPushButton *button) {
    return button->styleSheet().contains(QLatin1String("_2.png"));
}

inline QPushButton *button(MainWindowForm &ui, const QString &name) {
    auto *found = ui.tab_5->findChild<QPushButton *>(name);
    if (!found)
        qFatal("no button %s", qPrintable(name));
    return found;
}

// The style sheet of every value button, by object name.
inline QMap<QString, QString> buttonLooks(MainWindowForm &ui) {
    QMap<QString, QString> looks;
    for (const ConfigLooks::Button &row : ConfigLooks::buttons) {
        QPushButton *b = ui.*row.button;
        looks.insert(b->objectName(), b->styleSheet());
    }
    return looks;
}

// The tab's page frames that show, the pop-ups included.
inline QStringList visiblePages(MainWindowForm &ui) {
    QStringList names;
    for (QFrame *frame : ui.tab_5->findChildren<QFrame *>()) {
        if (frame->objectName().endsWith(QLatin1String("_frame"))
            && frame->parentWidget() == ui.tab_5 && frame->isVisibleTo(ui.tab_5))
            names << frame->objectName();
    }
    return names;
}

// The window on the Config tab, shown, so that the page list lays out its rows.
inline void showConfigTab(WindowFixture &fixture) {
    fixture.makeWindow();
    fixture.ui().tabWidget->setCurrentWidget(fixture.ui().tab_5);
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
}

inline void pressRow(MainWindowForm &ui, int row) {
    QListWidget *list = ui.listWidget_Config_Washer;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

} // namespace ConfigTabTest
