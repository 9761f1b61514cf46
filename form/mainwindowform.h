#pragma once

// Members and declarations only; setupUi's body is compiled in mainwindowform.cpp.
#include "ui_mainwindow.h"

class MainWindowForm : public Ui_MainWindow
{
};
