#include "shell/about.h"

#include <GL/glu.h>

// An implementation may answer null; the field then shows nothing.
static const char* Text(const GLubyte* string) {
    return string ? reinterpret_cast<const char*>(string) : "";
}

static void ShowImplementationStrings(DialogHandle dialog) {
    HostSetDlgItemText(dialog, idVendorText, Text(glGetString(GL_VENDOR)));
    HostSetDlgItemText(dialog, idRendererText, Text(glGetString(GL_RENDERER)));
    HostSetDlgItemText(dialog, idVersionText, Text(glGetString(GL_VERSION)));
    HostSetDlgItemText(dialog, idExtensionsText, Text(glGetString(GL_EXTENSIONS)));
    HostSetDlgItemText(dialog, idGluVersionText, Text(gluGetString(GLU_VERSION)));
    HostSetDlgItemText(dialog, idGluExtensionsText, Text(gluGetString(GLU_EXTENSIONS)));
}

// One line per pending error, oldest first, and one "no error" line after
// the last when there is room. Errors past the sixth stay pending.
static void ShowPendingErrors(DialogHandle dialog) {
    for (int line = 0; line < aboutErrorLines; ++line) {
        GLenum error = glGetError();
        HostSetDlgItemText(dialog, idFirstErrorLine + line, Text(gluErrorString(error)));
        if (error == GL_NO_ERROR)
            break;
    }
}

intptr_t AboutDialogProc(DialogHandle dialog, unsigned message, WParam wParam, LParam) {
    switch (message) {
    case wmInitDialog:
        ShowImplementationStrings(dialog);
        ShowPendingErrors(dialog);
        return 1; // the dialog manager focuses the default button
    case wmCommand:
        // OK or Enter; Escape's cancel command is not taken.
        if (LowWord(wParam) == idOk)
            HostEndDialog(dialog, 1);
        return 0;
    case wmClose:
        HostEndDialog(dialog, 1);
        return 0;
    }
    return 0;
}
