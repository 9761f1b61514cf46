#include "dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

Dialogs::~Dialogs() = default;

bool Dialogs::question(QWidget *parent, const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The buttons follow the application's catalogue, in the window's context.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MainWindow", "Yes"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MainWindow", "No"));
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void Dialogs::warning(QWidget *parent, const QString &title, const QString &text) {
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

QString Dialogs::openFile(QWidget *parent, const QString &caption, const QString &folder,
                          const QString &filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString Dialogs::saveFile(QWidget *parent, const QString &caption, const QString &folder,
                          const QString &filter) {
    const QString extension = filterExtension(filter);
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the dialog add the extension before it asks about overwriting an existing file.
    dialog.setDefaultSuffix(extension);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    QString file = dialog.selectedFiles().value(0);
    // A native dialog may ignore the default suffix.
    if (!file.isEmpty() && !extension.isEmpty() && QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + extension;
    return file;
}

bool Dialogs::print(QWidget *parent, const QString &title,
                    const std::function<void(QPrinter *)> &render) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    render(&printer);
    return true;
}

int Dialogs::availableHeight() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 0;
}

QString Dialogs::filterExtension(const QString &filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}
