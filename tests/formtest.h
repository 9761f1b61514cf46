// Shared helpers of the form tests: one window with the form built on it per
// test executable, lookup by object name, and canonical descriptions of the
// properties that the data tables compare.
#pragma once

#include "mainwindowform.h"
#include "velmoraresources.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaEnum>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace FormTest {

struct Form
{
    QMainWindow window;
    MainWindowForm ui;
    qint64 setupNanoseconds = 0;
    QStringList setupWarnings; // e.g. a picture that a style sheet names but is missing
};

namespace Detail {
inline QStringList *capturedWarnings = nullptr;
inline void captureWarning(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg && capturedWarnings)
        capturedWarnings->append(message);
}
} // namespace Detail

// Built on first use, with the resource tree registered, and kept until the
// test executable ends.
inline Form &form() {
    static std::unique_ptr<Form> built;
    if (!built) {
        Velmora::initResources();
        built.reset(new Form);
        Detail::capturedWarnings = &built->setupWarnings;
        const QtMessageHandler previous = qInstallMessageHandler(Detail::captureWarning);
        QElapsedTimer timer;
        timer.start();
        built->ui.setupUi(&built->window);
        built->setupNanoseconds = timer.nsecsElapsed();
        qInstallMessageHandler(previous);
        Detail::capturedWarnings = nullptr;
    }
    return *built;
}

inline MainWindowForm &ui() {
    return form().ui;
}

// Every descendant of the window (actions included) with this object name.
inline QList<QObject *> allNamed(const QString &name) {
    QList<QObject *> found = form().window.findChildren<QObject *>(name);
    if (form().window.objectName() == name)
        found.prepend(&form().window);
    return found;
}

// The one object with this name, or nullptr when there is none or several.
inline QObject *object(const QString &name) {
    const QList<QObject *> found = allNamed(name);
    return found.size() == 1 ? found.first() : nullptr;
}

inline QWidget *widget(const QString &name) {
    return qobject_cast<QWidget *>(object(name));
}

// The parent as the form describes it: a tab page's parent is the tab widget
// (not the stack inside it), the window's children name "MainWindow".
inline QString parentName(const QObject *o) {
    const QObject *p = o->parent();
    if (qobject_cast<const QStackedWidget *>(p) && qobject_cast<QTabWidget *>(p->parent()))
        p = p->parent();
    if (!p)
        return QString();
    return p->objectName();
}

inline QString enumKey(const QMetaObject &meta, const char *enumName, int value) {
    const QMetaEnum e = meta.enumerator(meta.indexOfEnumerator(enumName));
    return QString::fromLatin1(e.valueToKey(value));
}

inline QString sizeText(const QSize &s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Font as "<points>[ bold][ italic]", or "inherited" when the widget has no
// font of its own.
inline QString fontText(const QWidget *w) {
    if (!w->testAttribute(Qt::WA_SetFont))
        return QStringLiteral("inherited");
    const QFont f = w->font();
    QString s = QString::number(f.pointSize());
    if (f.bold())
        s += f.weight() == 75 ? QStringLiteral(" bold") : QStringLiteral(" bold?");
    if (f.italic())
        s += QStringLiteral(" italic");
    return s;
}

// Canonical text of one aspect of a named object, for data-driven checks:
// class, parent, geometry "x,y,w,h", styleSheet, font, sizePolicy "H/V",
// minimumSize / maximumSize "WxH", frame "Shape/Shadow", flags (the set ones of
// flat, checkable, checked), text, range "min..max/step[/decimals]", value,
// dragDropMode, or any other Qt property by name.
inline QString aspect(const QString &name, const QString &what) {
    QObject *o = object(name);
    if (!o)
        return QStringLiteral("<%1 objects named %2>").arg(allNamed(name).size()).arg(name);
    QWidget *w = qobject_cast<QWidget *>(o);
    if (what == QLatin1String("class"))
        return QString::fromLatin1(o->metaObject()->className());
    if (what == QLatin1String("parent"))
        return parentName(o);
    if (what == QLatin1String("flags")) {
        QStringList set;
        if (auto *a = qobject_cast<QAction *>(o)) {
            if (a->isCheckable())
                set << QStringLiteral("checkable");
            if (a->isChecked())
                set << QStringLiteral("checked");
            if (!a->isEnabled())
                set << QStringLiteral("disabled");
            return set.join(QLatin1Char(','));
        }
        if (auto *pb = qobject_cast<QPushButton *>(o); pb && pb->isFlat())
            set << QStringLiteral("flat");
        if (auto *b = qobject_cast<QAbstractButton *>(o)) {
            if (b->isCheckable())
                set << QStringLiteral("checkable");
            if (b->isChecked())
                set << QStringLiteral("checked");
        }
        return set.join(QLatin1Char(','));
    }
    if (what == QLatin1String("text")) {
        if (auto *a = qobject_cast<QAction *>(o))
            return a->text();
        if (auto *l = qobject_cast<QLabel *>(o))
            return l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(o))
            return b->text();
        if (auto *e = qobject_cast<QLineEdit *>(o))
            return e->text();
        if (auto *t = qobject_cast<QTextEdit *>(o))
            return t->toPlainText();
    }
    if (!w)
        return o->property(what.toLatin1().constData()).toString();
    if (what == QLatin1String("geometry")) {
        const QRect r = w->geometry();
        return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    if (what == QLatin1String("font"))
        return fontText(w);
    if (what == QLatin1String("sizePolicy")) {
        const QSizePolicy p = w->sizePolicy();
        const QMetaObject &m = QSizePolicy::staticMetaObject;
        QString s = enumKey(m, "Policy", p.horizontalPolicy()) + QLatin1Char('/')
            + enumKey(m, "Policy", p.verticalPolicy());
        if (p.horizontalStretch() || p.verticalStretch())
            s += QStringLiteral(" stretch");
        return s;
    }
    if (what == QLatin1String("minimumSize"))
        return sizeText(w->minimumSize());
    if (what == QLatin1String("maximumSize"))
        return sizeText(w->maximumSize());
    if (what == QLatin1String("frame")) {
        auto *f = qobject_cast<QFrame *>(w);
        if (!f)
            return QStringLiteral("<not a frame>");
        const QMetaObject &m = QFrame::staticMetaObject;
        return enumKey(m, "Shape", f->frameShape()) + QLatin1Char('/')
            + enumKey(m, "Shadow", f->frameShadow());
    }
    if (what == QLatin1String("range")) {
        if (auto *s = qobject_cast<QSpinBox *>(w))
            return QStringLiteral("%1..%2/%3")
                .arg(s->minimum())
                .arg(s->maximum())
                .arg(s->singleStep());
        if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
            return QStringLiteral("%1..%2/%3/%4")
                .arg(d->minimum())
                .arg(d->maximum())
                .arg(d->singleStep())
                .arg(d->decimals());
        return QStringLiteral("<not a spin box>");
    }
    if (what == QLatin1String("dragDropMode")) {
        auto *v = qobject_cast<QAbstractItemView *>(w);
        if (!v)
            return QStringLiteral("<not an item view>");
        return enumKey(QAbstractItemView::staticMetaObject, "DragDropMode", v->dragDropMode());
    }
    return w->property(what.toLatin1().constData()).toString();
}

// Names of parent's direct child widgets from bottom to top, keeping only
// those in `names` (children() is in stacking order: raise() moves to the end).
inline QStringList stackOrder(const QWidget *parent, const QStringList &names) {
    QStringList order;
    for (const QObject *c : parent->children()) {
        if (c->isWidgetType() && names.contains(c->objectName()))
            order << c->objectName();
    }
    return order;
}

// All direct child widgets of parent, bottom to top.
inline QStringList stackOrder(const QWidget *parent) {
    QStringList order;
    for (const QObject *c : parent->children()) {
        if (c->isWidgetType())
            order << c->objectName();
    }
    return order;
}

// The window's focus chain, which the toolkit builds in creation order and
// raising leaves alone, kept to the given names.
inline QStringList creationOrder(const QStringList &names) {
    const QSet<QString> wanted(names.begin(), names.end());
    QStringList order;
    QWidget *start = &form().window;
    QWidget *w = start;
    do {
        if (wanted.contains(w->objectName()))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != start);
    return order;
}

// Position of a member in MainWindowForm; the declaration order is the member
// order, so offsets rise along it. Use: FORM_MEMBER_OFFSET(buttonSettings).
#define FORM_MEMBER_OFFSET(member)                                                                 \
    (reinterpret_cast<const char *>(&FormTest::ui().member)                                        \
     - reinterpret_cast<const char *>(&FormTest::ui()))

} // namespace FormTest

#include "formtest_frame.h"
