#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class CustomListWidgetForm;
class Settings;

// One phase as a row of a phase list: its number, caption or name, temperature (or the cold
// icon), time, level and speed. It shows copies of the values it is given and never touches a
// phase; the setters store only, refresh() puts everything on screen.
class CustomListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CustomListWidget(QWidget *parent = nullptr);
    ~CustomListWidget() override;

    void setNumber(int number) { this->number = number; }
    void setName(const QString &name) { this->name = name; }
    // Already in the display unit.
    void setTemperature(double temperature) { this->temperature = temperature; }
    void setTime(int time) { this->time = time; }
    void setLevel(int level) { this->level = level; }
    void setSpeed(int speed) { this->speed = speed; }

    void refresh(const Settings &settings);
    // The row's background is the only sign of the selected row: the lists draw no highlight.
    void setSelected(bool selected);

    // A phase number as the rows and the phase panels show it: two digits at least.
    static QString numberText(int number);

private:
    std::unique_ptr<CustomListWidgetForm> form;
    int number = 1;
    QString name;
    double temperature = 0;
    int time = 0;
    int level = 1;
    int speed = 1;
};
