#pragma once

#include <QHash>
#include <QSize>
#include <QString>
#include <QVector>

// One picture of resources/pictures.manifest.
struct PictureEntry
{
    QString path; // resource path under ":/"
    QSize size;
    QString family;
    int state = 0; // 1 normal, 2 selected, 0 stateless
    QHash<QString, QString> params;
    int line = 0;

    QString param(const QString &key, const QString &fallback = QString()) const {
        return params.value(key, fallback);
    }
    int intParam(const QString &key, int fallback = 0) const;
};

// Reads the manifest; on a malformed line returns false and describes it in *error.
bool readPictureManifest(const QString &fileName, QVector<PictureEntry> *entries, QString *error);
