#include "dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

// A window that a dialog opens itself (the file dialog's question before it replaces a file)
// does not inherit the dialog's palette: it is given it when polished.
class ChildWindowPalette : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::ChildPolished) {
            auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
            if (child && child->isWindow())
                child->setPalette(static_cast<QWidget *>(watched)->palette());
        }
        return false;
    }
};

// The window's style sheet and its see-through application palette would reach a dialog that
// is its child: the dialog would show no background, no list header, no selected file and no
// button frames. So each dialog is made without parent, with the style's own palette (every
// role set, none left to the application's), and kept above the window as its transient.
void standApart(QDialog *dialog, QWidget *parent) {
    const QPalette standard = dialog->style()->standardPalette();
    QPalette palette;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = QPalette::ColorRole(role);
            palette.setBrush(group, colorRole, standard.brush(group, colorRole));
        }
    }
    dialog->setPalette(palette);
    dialog->installEventFilter(new ChildWindowPalette(dialog));
    if (parent && parent->window()->windowHandle()) {
        dialog->winId();
        dialog->windowHandle()->setTransientParent(parent->window()->windowHandle());
    }
}

} // namespace

Dialogs::~Dialogs() = default;

bool Dialogs::question(QWidget *parent, const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, nullptr,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    standApart(&box, parent);
    // The buttons follow the application's catalogue, in the window's context.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MainWindow", "Yes"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MainWindow", "No"));
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void Dialogs::warning(QWidget *parent, const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    standApart(&box, parent);
    box.exec();
}

QString Dialogs::openFile(QWidget *parent, const QString &caption, const QString &folder,
                          const QString &filter) {
    QFileDialog dialog(nullptr, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    standApart(&dialog, parent);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString Dialogs::saveFile(QWidget *parent, const QString &caption, const QString &folder,
                          const QString &filter) {
    const QString extension = filterExtension(filter);
    QFileDialog dialog(nullptr, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    standApart(&dialog, parent);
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
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(title);
    standApart(&dialog, parent);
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
