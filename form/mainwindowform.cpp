// The one translation unit that compiles the generated setupUi and retranslateUi.
#include "mainwindowform.h"

#include "ui_mainwindow_body.h"
