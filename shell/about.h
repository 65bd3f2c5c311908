// The About dialog: the OpenGL and GLU implementation strings and the
// pending OpenGL errors.
#pragma once

#include "shell/host.h"

// Controls of dialog 102 that the dialog procedure writes.
const int idVendorText = 1000;
const int idRendererText = 1001;
const int idVersionText = 1002;
const int idExtensionsText = 1003;
const int idGluVersionText = 1005;
const int idGluExtensionsText = 1006;
const int idFirstErrorLine = 1007;
const int aboutErrorLines = 6;

intptr_t AboutDialogProc(DialogHandle dialog, unsigned message, WParam wParam, LParam lParam);
